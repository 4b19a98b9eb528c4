#pragma once
// A paragraph made of runs: texts each in their own colour, font, size and weight, pictures that flow
// with the text on its baseline, and line breaks, all wrapped to one width. Chat lines and popups.
// Like a label, it knows its size at once and makes pixels only for the part in view.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextTiles.h"

namespace eng {

class RichText : public Node {
public:
    /// width 0: no wrapping, as wide as the runs.
    static RichText* create(float width = 0);
    RichText();

    RichText* addText(std::string_view utf8, const TextStyle& style);
    RichText* addText(std::string_view utf8, Color4 color, const std::string& font = "Roboto-Regular.ttf",
                      float size = 24, bool bold = false);
    /// size 0 takes the picture's own. A missing picture adds nothing (the cache reports it).
    RichText* addImage(const std::string& file, Size size = {});
    RichText* addImage(Ref<Texture> texture, Size size = {});
    RichText* addLineBreak();
    /// Puts a text in place of the run at index (appends it when index is the run count).
    RichText* replaceRun(std::size_t index, std::string_view utf8, const TextStyle& style);
    void removeRun(std::size_t index);
    void clear();
    [[nodiscard]] std::size_t runCount() const { return runs_.size(); }

    void setWidth(float points);
    [[nodiscard]] float width() const { return frame_.box.width; }
    void setAlignment(HAlign h);
    void setMaxLines(int lines);
    void setBreakInsideWords(bool on);
    void enableOutline(Color4 c, float width);
    void enableShadow(Color4 c, Vec2 offset, float blur = 0);
    void disableEffects();

    [[nodiscard]] int lineCount() const { return metrics_.shownLines; }
    /// The texts of the runs, joined, as shown.
    [[nodiscard]] std::string plainText() const;
    /// Where each picture sits, in node space, in the order they were added.
    [[nodiscard]] std::vector<Rect> imageRects() const;
    /// The text's pixels (pictures are drawn apart), for tests and snapshots.
    [[nodiscard]] Image renderImage() const;

    [[nodiscard]] Description describe() const override { return {"richtext", plainText(), {}}; }
    void visit(Renderer& r, const Affine& parentWorld, bool parentDirty) override;
    void draw(Renderer& r, const Affine& world) override;

private:
    struct Element {
        TextRun run;
        Ref<Texture> picture;
    };
    [[nodiscard]] std::vector<TextRun> textRuns() const;
    void relayout();
    void repaint();
    const TextLayout& shaped() const;

    std::vector<Element> runs_;
    TextFrame frame_;
    TextEffects effects_;
    TextMetrics metrics_;
    mutable std::unique_ptr<TextLayout> shaped_;
    mutable std::vector<Rect> pictureRects_;  // of the shaped text
    TextTiles tiles_;
    bool drawnThisVisit_ = false;
};

}  // namespace eng
