#pragma once
// The button of nearly every screen: three state pictures and a tap callback, with a press fade, a
// tick, and optionally a remote picture (downloaded once per address and kept in the texture cache
// under it), a frame that can blink, a label, a tab mode and a badge.

#include <functional>
#include <string>

#include "engine/io/Http.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
struct Download;

class CustomButton : public eng::Button {
public:
    using Callback = std::function<void(eng::Node* sender)>;

    /// pictureAddress may be empty (a plain button); frameImage too. With urgent the picture request
    /// goes ahead of the HTTP client's queue.
    static CustomButton* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                const std::string& pictureAddress, Callback callback, const std::string& frameImage,
                                bool urgent);
    bool initObject(const std::string& normal, const std::string& selected, const std::string& disabled,
                    const std::string& pictureAddress, Callback callback, const std::string& frameImage, bool urgent);

    /// Shows the picture at address: at once when it is cached, else after a download. Every call
    /// replaces the request still under way, and its loader.
    void loadImage(const std::string& address);
    void showImage(eng::Ref<eng::Texture> texture);
    void hideDownloadImage();
    [[nodiscard]] eng::Texture* getNormalImageTexture() const { return normalTexture(); }

    void setFrameIndex(int z);
    /// Scales the frame to the button's own box, for a frame picture made for a larger photo.
    void fitFrameToButton();
    void playBorderAnimtion();
    void stopBorderAnimation();

    void setTabButton(bool on) { tabMode = on; }
    void setTapSound(bool on) { tapSound = on; }
    void setAnimation(bool on) { pressAnimation = on; }
    /// A free text of the owner's (a join button keeps the inviter's session id in it); the button never reads it.
    void setExtraText(std::string text) { extraText = std::move(text); }
    [[nodiscard]] const std::string& getExtraText() const { return extraText; }
    /// Kept for the callers' sake; nothing reads it.
    void setIsRemoveDefaultImage(bool on) { removeDefaultImage = on; }

    void addLabel(const char* text, const char* font, float fontSize, eng::Vec2 position, eng::Color3 colour, int style,
                  bool outline, bool shadow, eng::Color4 outlineColour, eng::Color4 shadowColour);
    void setLabelText(const std::string& text);
    void setLabelAligment(eng::HAlign horizontal, eng::VAlign vertical);
    void setLabelDimension(float width, float height);
    [[nodiscard]] eng::Size getLabelSize() const;
    void setLabelPosition(eng::Vec2 position);
    void setLabelColor(eng::Color4 colour);
    void setLabelOpacity(std::uint8_t opacity);
    /// A badge with text near the upper right, replacing an earlier one.
    void addUpdateBottomLabelWithBg(const std::string& text);

    /// The latest picture request, 0 before any; the paged user strip cancels it when it closes.
    [[nodiscard]] eng::Http::RequestId pictureRequest() const { return request; }
    [[nodiscard]] bool isDownloading() const { return loader.get() != nullptr; }
    /// Whether the remote picture of the latest request shows: cached, or downloaded and decoded.
    [[nodiscard]] bool isImageShown() const { return imageShown; }
    /// Whether the latest picture request ended without a picture: refused, lost, not a picture or too large.
    [[nodiscard]] bool hasImageFailed() const { return imageFailed; }
    [[nodiscard]] eng::Sprite* pictureSprite() const { return picture.get(); }
    [[nodiscard]] const std::string& pictureAddress() const { return address; }

    /// The normal pictures that stand for a picture still to come.
    static bool isPlaceholderImage(const std::string& normal);

    static constexpr const char* kFlashName = "FLASH_IMAGE";
    static constexpr int kMaxTag = 99999;

private:
    void onRequestImgCompleted(const Download& download, std::optional<eng::Image> image, const std::string& address);
    void showLoader();
    void removeLoader();
    void forgetPendingRequest();
    void playFlash();
    void onTouchPhase(eng::TouchPhase phase);
    void fadeTo(std::uint8_t opacity);
    [[nodiscard]] static eng::Ref<eng::Texture> cachedPicture(const std::string& address);

    eng::Handle<eng::Sprite> picture;
    int downloadTag = -1;
    bool tabMode = false;
    bool pressAnimation = true;
    eng::Handle<eng::Sprite> badge;
    bool tapSound = true;
    eng::Handle<eng::Node> loader;  // a LoaderLayer
    bool removeDefaultImage = false;
    eng::Handle<eng::Sprite> frame;
    std::string address;
    std::string extraText;
    eng::Handle<eng::Label> label;
    eng::Http::RequestId request = 0;
    bool urgent = false;
    bool requested = false;
    bool imageShown = false;
    bool imageFailed = false;
};
