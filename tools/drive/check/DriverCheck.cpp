// The layout check: what a player would see as cut, shifted or overlapping on the screen showing.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/common/Modal.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/Clip.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "engine/ui/Widget.h"
#include "tools/drive/Driver.h"
#include "tools/drive/DriverState.h"
#include "tools/drive/samples/ScreenCatalogue.h"

namespace drive {
namespace {

// Points by which one box may pass another before it counts: rounding of positions and glyph extents.
constexpr float kTolerance = 2;

struct Seen {
    eng::Node* node = nullptr;
    eng::Rect box;  // world, cut to the clipping ancestors; for a label, its shown text
    bool clipped = false;
    std::size_t order = 0;  // in drawing order
};

std::optional<eng::Rect> intersection(const eng::Rect& a, const eng::Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), x1 = std::min(a.maxX(), b.maxX());
    const float y0 = std::max(a.minY(), b.minY()), y1 = std::min(a.maxY(), b.maxY());
    if (x1 - x0 <= kTolerance || y1 - y0 <= kTolerance) return std::nullopt;
    return eng::Rect{{x0, y0}, {x1 - x0, y1 - y0}};
}

bool within(const eng::Rect& inner, const eng::Rect& outer) {
    return inner.minX() >= outer.minX() - kTolerance && inner.maxX() <= outer.maxX() + kTolerance &&
           inner.minY() >= outer.minY() - kTolerance && inner.maxY() <= outer.maxY() + kTolerance;
}

bool empty(const eng::Rect& r) {
    return r.size.width <= 0 || r.size.height <= 0;
}

std::string boxText(const eng::Rect& r) {
    return fmt::format("[{:.0f},{:.0f},{:.0f},{:.0f}]", r.minX(), r.minY(), r.size.width, r.size.height);
}

// A text on one line, cut short: enough to find it on the screen.
std::string quoted(std::string text) {
    constexpr std::size_t kShown = 48;
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (text.size() > kShown) {
        std::size_t cut = kShown;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = text.substr(0, cut) + "...";
    }
    return "\"" + text + "\"";
}

// The names from the scene down, so that a finding leads to the code that made the node.
std::string pathOf(const eng::Node& node) {
    std::vector<std::string> names;
    for (const eng::Node* up = &node; up; up = up->parent()) {
        if (!up->name().empty()) names.push_back(up->name());
    }
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) path += (path.empty() ? "" : "/") + *name;
    return path.empty() ? node.describe().kind : path;
}

std::string what(const eng::Node& node) {
    auto said = node.describe();
    std::string line = said.kind;
    if (!said.text.empty()) line += " " + quoted(said.text);
    if (!said.picture.empty()) line += " \"" + said.picture + "\"";
    return line + " (" + pathOf(node) + ")";
}

bool isControl(const eng::Node& node) {
    return dynamic_cast<const eng::Button*>(&node) || dynamic_cast<const eng::CheckBox*>(&node) ||
           dynamic_cast<const eng::Slider*>(&node) || dynamic_cast<const eng::EditBox*>(&node) ||
           dynamic_cast<const eng::Switch*>(&node);
}

// A card, an icon or a chip: a picture that shows, far smaller than the screen, which the screen's edge must not cut
// (a backdrop or a felt may reach past it).
bool isSmallPicture(const eng::Node& node, const eng::Rect& view) {
    constexpr float kSmallShare = 0.02f;  // of the visible area
    const std::string kind = node.describe().kind;
    if (kind != "sprite" || node.displayedOpacity() == 0) return false;
    const eng::Rect box = node.worldBox();
    return box.size.width * box.size.height < kSmallShare * view.size.width * view.size.height;
}

const eng::Label* readableLabel(const eng::Node& node) {
    const auto* label = dynamic_cast<const eng::Label*>(&node);
    if (!label || label->text().find_first_not_of(" \t\n") == std::string::npos) return nullptr;
    return label->displayedOpacity() > 0 ? label : nullptr;
}

// The world rectangle to which the clipping ancestors of node cut it; none when it is clipped away. cutter, when
// given, is the nearest ancestor that cut it.
std::optional<eng::Rect> clippedTo(const eng::Node& node, eng::Rect box, bool& clipped,
                                   const eng::Node** cutter = nullptr) {
    clipped = false;
    for (const eng::Node* up = node.parent(); up; up = up->parent()) {
        auto area = up->clipArea();
        if (!area) continue;
        if (!within(box, *area)) {
            if (cutter && !clipped) *cutter = up;
            clipped = true;
        }
        auto cut = intersection(box, *area);
        if (!cut) return std::nullopt;
        box = *cut;
    }
    return box;
}

// Whether touches reach node's listeners: none of its ancestors has paused them.
bool listening(const eng::Node& node) {
    for (const eng::Node* up = &node; up; up = up->parent())
        if (up->listenersPaused()) return false;
    return true;
}

// A control whose own touch is switched off: a picture on a button-like widget, whose taps go to what lies beneath.
bool takesNoTouch(const eng::Node& node) {
    const auto* widget = dynamic_cast<const eng::Widget*>(&node);
    return widget && !widget->isTouchEnabled();
}

// The list holding node that the screen has switched off for touches: it lies out of play under a panel laid over
// it, and its rows are neither read nor tapped there.
const eng::ScrollView* listSwitchedOff(const eng::Node& node) {
    for (const eng::Node* up = node.parent(); up; up = up->parent()) {
        const auto* list = dynamic_cast<const eng::ScrollView*>(up);
        if (list && !list->isTouchEnabled()) return list;
    }
    return nullptr;
}

// Whether the first touch anywhere closes node, a panel tapped away.
bool dismisses(const eng::Node& node) {
    return std::any_of(node.touchListeners().begin(), node.touchListeners().end(),
                       [](const auto& listener) { return listener->enabled && listener->dismisses; });
}

bool isModal(const eng::Node& node) {
    if (!listening(node)) return false;
    return std::any_of(node.touchListeners().begin(), node.touchListeners().end(),
                       [](const auto& listener) { return listener->enabled && listener->everywhere; });
}

// Where node draws, in world points: a colour layer may spread its colour past its box.
eng::Rect drawnBox(const eng::Node& node) {
    const auto* layer = dynamic_cast<const eng::ColorLayer*>(&node);
    return layer ? layer->worldTransform().applyToRect(layer->drawnRect()) : node.worldBox();
}

enum class Side { Left, Right, Bottom, Top };

float sideOf(const eng::Rect& box, Side side) {
    switch (side) {
        case Side::Left:
            return box.minX();
        case Side::Right:
            return box.maxX();
        case Side::Bottom:
            return box.minY();
        case Side::Top:
            return box.maxY();
    }
    return 0;
}

// Whether the visible area reaches past the design's edge on that side.
bool passes(const eng::Rect& view, const eng::Rect& design, Side side) {
    const bool low = side == Side::Left || side == Side::Bottom;
    const float beyond = low ? sideOf(design, side) - sideOf(view, side) : sideOf(view, side) - sideOf(design, side);
    return beyond > kTolerance;
}

bool isAncestor(const eng::Node& above, const eng::Node& node) {
    for (const eng::Node* up = node.parent(); up; up = up->parent())
        if (up == &above) return true;
    return false;
}

// A picture drawn with a border inside it: its size and the area within the border, in pixels from the top left,
// as the asset builder wrote them beside the pictures.
struct InnerArea {
    eng::Size size;
    eng::Rect inner;
    float corner = 0;  // the radius of its rounded corners
};

// Within the border, in world points.
struct Border {
    eng::Rect inner;
    float corner = 0;
};

const std::map<std::string, InnerArea, std::less<>>& innerAreas() {
    static std::string root;
    static std::map<std::string, InnerArea, std::less<>> areas;
    const std::string now = eng::Files::get().assetRoot();
    if (now == root) return areas;
    root = now;
    areas.clear();
    const auto text = eng::Files::get().readText("pictures.json");
    const auto doc = text ? eng::Json::parse(*text) : std::nullopt;
    if (!doc) return areas;
    for (const auto& [name, value] : doc->members()) {
        const eng::Json size = value["size"], inner = value["inner"];
        if (size.size() != 2 || inner.size() != 4) continue;
        auto at = [](const eng::Json& list, std::size_t i) { return float(list.at(i).number()); };
        areas[std::string(name)] = {{at(size, 0), at(size, 1)},
                                    {{at(inner, 0), at(inner, 1)}, {at(inner, 2), at(inner, 3)}},
                                    float(value["corner"].number())};
    }
    return areas;
}

// The world rectangle within the border that picture draws, if it draws one. A nine-slice keeps its border's width
// as it stretches; a plain picture scales it with the rest.
std::optional<Border> innerOf(const eng::Node& picture) {
    const std::string file = picture.describe().picture;
    const auto& areas = innerAreas();
    const auto found = areas.find(file);
    if (found == areas.end()) return std::nullopt;
    const InnerArea& area = found->second;
    const eng::Size box = picture.contentSize();
    const float right = area.size.width - area.inner.maxX(), top = area.inner.minY();
    const float bottom = area.size.height - area.inner.maxY();
    eng::Rect local;
    float corner = area.corner;
    if (dynamic_cast<const eng::NineSlice*>(&picture)) {
        local = {{area.inner.minX(), bottom}, {box.width - area.inner.minX() - right, box.height - top - bottom}};
    } else {
        const float sx = box.width / area.size.width, sy = box.height / area.size.height;
        local = {{area.inner.minX() * sx, bottom * sy}, {area.inner.size.width * sx, area.inner.size.height * sy}};
        corner *= std::min(sx, sy);
    }
    if (empty(local)) return std::nullopt;
    const eng::Rect world = picture.worldTransform().applyToRect(local);
    return Border{world, corner * world.size.width / local.size.width};
}

// Whether box lies within the border: inside its rectangle, and off the bend of its rounded corners.
bool withinBorder(const eng::Rect& box, const Border& border) {
    if (!within(box, border.inner)) return false;
    const eng::Rect& in = border.inner;
    const float r = std::min({border.corner, in.size.width / 2, in.size.height / 2});
    for (const float x : {box.minX(), box.maxX()}) {
        for (const float y : {box.minY(), box.maxY()}) {
            const float cx = std::clamp(x, in.minX() + r, in.maxX() - r);
            const float cy = std::clamp(y, in.minY() + r, in.maxY() - r);
            if (std::hypot(x - cx, y - cy) > r + kTolerance) return false;
        }
    }
    return true;
}

// What a text reads where the record it shows lacked its key: the host's "NOT_FOUND", or an amount made of it.
bool readsMissingKey(const std::string& text) {
    return text.find("NOT_FOUND") != std::string::npos || text.find("$NOT") != std::string::npos;
}

// Every popup darkens the screen behind it alike, by the one dim: what shows through it, of the screen's brightness.
// A dim a few levels lighter (an alpha of 120 of 255) still reads as that one dim.
constexpr float kOneDim = 1 - float(kModalDim.a) / 255, kDimTolerance = 0.05f;

// The alpha with which a colour layer or a picture darkens what lies behind it, 0 to 255.
float dimmingOf(const eng::Node& node) {
    if (const auto* layer = dynamic_cast<const eng::ColorLayer*>(&node))
        return float(std::max(layer->fromColor().a, layer->toColor().a)) * float(layer->displayedOpacity()) / 255;
    const std::string kind = node.describe().kind;
    return kind == "sprite" || kind == "nine-slice" ? float(node.displayedOpacity()) : 0;
}

class Checker {
public:
    Checker(std::vector<std::string>& lines, bool missingKeys) : lines_(lines), missingKeys_(missingKeys) {
        auto& director = eng::Director::get();
        view_ = {director.visibleOrigin(), director.visibleSize()};
        design_ = {{0, 0}, director.designSize()};
        forEachShown([this](eng::Node& node) { look(node); });
    }

    void run() {
        for (const Seen& text : texts_) checkInBox(text);
        for (const Seen& shown : texts_) checkInView(shown, "text");
        for (const Seen& shown : controls_) checkInView(shown, "control");
        for (const Seen& shown : pictures_) checkInView(shown, "picture");
        for (const Seen& shown : controls_) checkOnPanel(shown, "control");
        for (const Seen& shown : pictures_) checkOnPanel(shown, "picture");
        for (const Seen& modal : modals_) checkCovers(modal);
        for (const Seen& modal : modals_) checkCentred(modal);
        for (const Seen& modal : modals_) checkDimsBehind(modal);
        for (const Seen& text : texts_) checkCutByClip(text);
        for (const Seen& text : texts_) checkWords(text);
        for (const Seen& text : texts_) checkInPanel(text);
        checkBands();
        checkDims();
        checkOverlaps();
        checkHidden();
        checkUnder();
        checkWrappedUnder();
        checkListsInBorder();
        checkCutByWindow();
    }

    /// The first node that target names and whether a modal layer that does not hold it lies in front.
    void checkShows(const Driver& app, const std::string& expected) {
        if (expected.empty()) {
            const eng::Node* front = modals_.empty() ? nullptr : modals_.back().node;
            const eng::Scene* scene = eng::Director::get().runningScene();
            lines_.push_back(
                fmt::format("sample: the catalogue does not say what it shows; scene \"{}\", in front: {}{}",
                            scene ? scene->name() : "", front ? what(*front) : "no modal layer",
                            firstTextIn(front ? front : scene)));
            return;
        }
        eng::Node* shown = app.find(Target::text(expected));
        if (!shown) {
            lines_.push_back(fmt::format("sample: {} is not on the screen", quoted(expected)));
            return;
        }
        const auto at = std::find_if(all_.begin(), all_.end(), [&](const Seen& s) { return s.node == shown; });
        for (const Seen& modal : modals_) {
            const bool inside = modal.node == shown || isAncestor(*shown, *modal.node);
            if (at != all_.end() && modal.order > at->order && !inside && !isAncestor(*modal.node, *shown))
                lines_.push_back(fmt::format("sample: {} lies under {}", quoted(expected), what(*modal.node)));
        }
    }

private:
    void look(eng::Node& node) {
        const std::size_t order = all_.size();
        all_.push_back({&node, node.worldBox(), false, order});
        // The scene is the whole screen, whatever its box: nothing lies beneath it to be left uncovered.
        if (isModal(node) && node.parent()) modals_.push_back({&node, node.worldBox(), false, order});
        const eng::Label* label = readableLabel(node);
        eng::Rect box = label ? node.worldTransform().applyToRect(label->textBox()) : node.worldBox();
        if (empty(box)) return;
        bool clipped = false;
        const eng::Node* cutter = nullptr;
        auto cut = clippedTo(node, box, clipped, &cutter);
        if (cut && label) {
            texts_.push_back({&node, *cut, clipped, order});
            cutters_.push_back(cutter);
        }
        // An invisible control (a tap area over a picture) shows nothing that could be cut.
        if (cut && isControl(node) && node.displayedOpacity() > 0) controls_.push_back({&node, *cut, clipped, order});
        if (cut && isSmallPicture(node, view_)) pictures_.push_back({&node, *cut, clipped, order});
        eng::Rect opaque = node.opaqueArea();
        if (!empty(opaque)) {
            bool opaqueClipped = false;
            if (auto cover = clippedTo(node, node.worldTransform().applyToRect(opaque), opaqueClipped))
                opaque_.push_back({&node, *cover, opaqueClipped, order});
        }
    }

    // ", holding \"TEXT\"" for the first text drawn in node, to help name what a sample shows.
    std::string firstTextIn(const eng::Node* node) const {
        for (const Seen& text : texts_) {
            if (node && isAncestor(*node, *text.node))
                return ", holding " + quoted(dynamic_cast<const eng::Label&>(*text.node).text());
        }
        return {};
    }

    void checkInBox(const Seen& text) {
        const auto& label = dynamic_cast<const eng::Label&>(*text.node);
        const eng::Rect own = label.worldBox();
        const eng::Rect shaped = label.worldTransform().applyToRect(label.textBox());
        const eng::Size box = label.dimensions();
        if ((box.width > 0 || box.height > 0) && !within(shaped, own)) {
            lines_.push_back(fmt::format("overflow: {} is {:.0f}x{:.0f} in its box {}", what(label), shaped.size.width,
                                         shaped.size.height, boxText(own)));
        }
        if (label.cutShort())
            lines_.push_back(fmt::format("cut: {} shows only {} of its lines", what(label), label.lineCount()));
        // A field's text longer than the field scrolls in it and shows only within it: what shows is what must lie
        // on the field's picture.
        const bool scrolledInField = dynamic_cast<const eng::EditBox*>(cutters_[std::size_t(&text - texts_.data())]);
        if (scrolledInField)
            checkInPicture(label, text.box, text.box.center());
        else
            checkInPicture(label, shaped, label.worldBox().center());
    }

    // A text on a picture (a count on a badge, a title on a button, a banner's words on its bubble laid before them
    // in the same node) stays on it. The picture under a label is the one under anchor, the middle of what it shows.
    void checkInPicture(const eng::Label& label, const eng::Rect& shaped, eng::Vec2 anchor) {
        const eng::Node* picture = label.parent();
        if (!picture) return;
        const auto isPicture = [](const eng::Node& node) {
            const std::string kind = node.describe().kind;
            return kind == "sprite" || kind == "nine-slice" || kind == "button";
        };
        if (!isPicture(*picture)) {
            picture = pictureUnder(label, isPicture, anchor);
            if (!picture) return;
        }
        const eng::Rect box = picture->worldBox();
        if (empty(box) || !intersection(shaped, box)) return;
        if (!within(shaped, box)) {
            lines_.push_back(
                fmt::format("overflow: {} {} runs off its picture {}", what(label), boxText(shaped), boxText(box)));
            return;
        }
        const auto border = innerOf(*picture);
        if (!border || withinBorder(shaped, *border)) return;
        lines_.push_back(fmt::format("overflow: {} {} crosses the border drawn in its picture {}, within {}",
                                     what(label), boxText(shaped), what(*picture), boxText(border->inner)));
    }

    // A text that reads a missing key.
    void checkWords(const Seen& text) {
        const auto& label = dynamic_cast<const eng::Label&>(*text.node);
        if (missingKeys_ && readsMissingKey(label.text()))
            lines_.push_back(fmt::format("placeholder: {} {} reads a missing key", what(label), boxText(text.box)));
    }

    // A text that a clip other than a list's cuts: a strip's or a frame's mask is meant to show its words whole. A
    // list cuts its rows as they scroll under its edge, but not the top row of a list at rest at its start.
    void checkCutByClip(const Seen& text) {
        const auto at = std::size_t(&text - texts_.data());
        const eng::Node* cutter = cutters_[at];
        if (!text.clipped || !cutter || dynamic_cast<const eng::EditBox*>(cutter)) return;
        const auto* list = dynamic_cast<const eng::ScrollView*>(cutter);
        if (list) {
            const auto* inner = list->innerContainer();
            const eng::Rect window = *list->clipArea();
            // At its start a list shows the top of its content: the container's bottom lies that far below.
            const float start = list->contentSize().height - list->innerContainerSize().height;
            const bool atStart = std::abs(list->innerContainerPosition().y - start) <= kTolerance;
            const eng::Rect shaped =
                text.node->worldTransform().applyToRect(dynamic_cast<const eng::Label&>(*text.node).textBox());
            const bool cutAtTop = shaped.maxY() > window.maxY() + kTolerance && shaped.minY() < window.maxY();
            if (!inner || !atStart || list->direction() != eng::ScrollView::Direction::Vertical || !cutAtTop ||
                list->innerContainerSize().height <= window.size.height + kTolerance)
                return;
            lines_.push_back(fmt::format("cut: {} {} is cut at the top of {} {} while the list is at its start",
                                         what(*text.node), boxText(shaped), what(*list), boxText(window)));
            return;
        }
        if (!dynamic_cast<const eng::Clip*>(cutter)) return;
        lines_.push_back(fmt::format("cut: {} {} is cut by the clip {} {}", what(*text.node), boxText(text.box),
                                     what(*cutter), boxText(*cutter->clipArea())));
    }

    // A modal layer that takes every touch over the whole visible area dims what it blocks: of it, of what holds
    // it or of its popup, a colour or a picture drawn over the visible area. Otherwise the screen behind looks as
    // live as before and does nothing.
    void checkDimsBehind(const Seen& modal) {
        constexpr float kDimAlpha = 40;                     // of 255: less reads as no dim at all
        if (!within(view_, drawnBox(*modal.node))) return;  // the modal check speaks of what it leaves uncovered
        auto dims = [&](const eng::Node& node) {
            return dimmingOf(node) >= kDimAlpha && within(view_, drawnBox(node));
        };
        // A control that a dim drawn after it already darkens (the screen under an earlier popup), or that an
        // opaque picture hides whole (that popup's button under this one's box), looks no more live than it did.
        auto looksLive = [&](const Seen& control) {
            const bool dimmed = std::any_of(all_.begin(), all_.end(), [&](const Seen& over) {
                return over.order > control.order && over.order < modal.order &&
                       !isAncestor(*control.node, *over.node) && dims(*over.node);
            });
            const bool hidden = std::any_of(opaque_.begin(), opaque_.end(), [&](const Seen& cover) {
                return cover.order > control.order && within(control.box, cover.box);
            });
            return !dimmed && !hidden;
        };
        // A screen's own layer over nothing that answers a touch blocks nothing.
        const bool blocks = std::any_of(controls_.begin(), controls_.end(), [&](const Seen& control) {
            return control.order < modal.order && !isAncestor(*modal.node, *control.node) && looksLive(control);
        });
        if (!blocks) return;
        // A panel that the first touch anywhere closes leaves the screen behind it live: it needs no dim.
        const auto& listeners = modal.node->touchListeners();
        if (std::any_of(listeners.begin(), listeners.end(),
                        [](const auto& listener) { return listener->enabled && listener->dismisses; }))
            return;
        // How far the screen behind is darkened: each dim over the visible area, of the layer, of what holds it
        // or of its popup, lets through a share of what lies beneath.
        const eng::Node* popup = modal.node->parent();
        float through = 1;
        std::vector<const eng::Node*> counted;
        auto count = [&](const eng::Node& node) {
            if (!dims(node) || std::find(counted.begin(), counted.end(), &node) != counted.end()) return;
            counted.push_back(&node);
            through *= 1 - dimmingOf(node) / 255;
        };
        for (const eng::Node* up = modal.node; up && up->parent(); up = up->parent()) count(*up);
        for (const Seen& seen : all_) {
            if (isAncestor(*modal.node, *seen.node) || (popup && popup->parent() && isAncestor(*popup, *seen.node)))
                count(*seen.node);
        }
        if (counted.empty()) {
            lines_.push_back(fmt::format("modal: {} {} takes every touch but dims nothing behind it", what(*modal.node),
                                         boxText(modal.box)));
        } else if (through > kOneDim + kDimTolerance) {
            lines_.push_back(
                fmt::format("modal: {} {} dims the screen behind it only to x{:.2f}, less than the one "
                            "dim of every popup, x{:.2f}",
                            what(*modal.node), boxText(modal.box), through, kOneDim));
        }
    }

    // A control or a small picture laid on a panel whose picture draws a border (a button on a popup, a portrait
    // on a row) stands within the panel: one that straddles the panel's edge crosses the border drawn there.
    void checkOnPanel(const Seen& shown, std::string_view kind) {
        const eng::Node* panel = shown.node->parent();
        if (!panel || isSmallPicture(*panel, view_)) return;
        const auto border = innerOf(*panel);
        if (!border) return;
        const eng::Rect box = panel->worldBox();
        const eng::Rect own = shown.node->worldBox();
        if (!intersection(own, border->inner) || within(own, box)) return;
        lines_.push_back(fmt::format("overflow: {} {} {} straddles the edge of the panel it lies on, {} {}", kind,
                                     what(*shown.node), boxText(own), what(*panel), boxText(box)));
    }

    // The picture drawn last before label among its siblings that holds the label's anchor: what shows it.
    template <typename IsPicture>
    const eng::Node* pictureUnder(const eng::Label& label, const IsPicture& isPicture, eng::Vec2 anchor) const {
        const eng::Node* under = nullptr;
        for (const Seen& seen : all_) {
            if (seen.node == &label) break;
            if (seen.node->parent() == label.parent() && seen.node->displayedOpacity() > 0 && isPicture(*seen.node) &&
                seen.box.contains(anchor) && !within(view_, seen.box))
                under = seen.node;
        }
        return under;
    }

    void checkInView(const Seen& shown, std::string_view kind) {
        if (!intersection(shown.box, view_) || within(shown.box, view_)) return;
        lines_.push_back(fmt::format("outside: {} {} {} reaches past the visible area {}", kind, what(*shown.node),
                                     boxText(shown.box), boxText(view_)));
    }

    // A modal layer covers what it or the colour layers inside it (its dim, a blocker, drawn before or after the
    // layer's own colour) cover.
    void checkCovers(const Seen& modal) {
        if (dismisses(*modal.node)) return;  // what it leaves uncovered is one tap from live, as it is beneath it
        eng::Rect cover = drawnBox(*modal.node);
        for (const Seen& inside : all_) {
            if (dynamic_cast<const eng::ColorLayer*>(inside.node) && isAncestor(*modal.node, *inside.node))
                cover = cover.unite(drawnBox(*inside.node));
        }
        if (within(view_, cover)) return;
        lines_.push_back(fmt::format("modal: {} takes every touch but covers {} of the visible area {}",
                                     what(*modal.node), boxText(cover), boxText(view_)));
    }

    // A modal layer as wide, or as high, as what the window shows, whose popup stands in its middle: standing
    // away from the middle of the visible area, as one of the design's size placed at the visible origin stands
    // at 16:9, it puts the popup beside the middle too. A layer whose content keeps to one side, or that shows
    // nothing but colour, is left alone.
    void checkCentred(const Seen& modal) {
        const eng::Rect& box = modal.box;
        // A panel that a touch anywhere closes stands where it slides in, at a side, over a screen left live.
        if (dismisses(*modal.node)) return;
        // Its content, or, for a blocker put first under its popup's content, what its parent draws after it.
        auto contentOf = [this](const eng::Node& holder, std::size_t after) {
            std::optional<eng::Rect> content;
            for (const Seen& inside : all_) {
                if (dynamic_cast<const eng::ColorLayer*>(inside.node) || inside.order <= after ||
                    !isAncestor(holder, *inside.node))
                    continue;
                content = content ? content->unite(inside.box) : inside.box;
            }
            return content;
        };
        std::optional<eng::Rect> content = contentOf(*modal.node, modal.order);
        if (!content && modal.node->parent()) content = contentOf(*modal.node->parent(), modal.order);
        if (!content) return;
        auto off = [](float a, float b) { return std::abs(a - b) > kTolerance; };
        const bool across = box.size.width >= view_.size.width - kTolerance && !off(content->midX(), box.midX()) &&
                            off(box.midX(), view_.midX());
        const bool up = box.size.height >= view_.size.height - kTolerance && !off(content->midY(), box.midY()) &&
                        off(box.midY(), view_.midY());
        if (!across && !up) return;
        lines_.push_back(fmt::format("modal: {} {} holds its popup off the middle of the visible area {}",
                                     what(*modal.node), boxText(box), boxText(view_)));
    }

    // A backdrop that stops at the design's edge where the window shows more: the band beyond it shows the clear
    // colour, or what lies below it (a popup's backdrop over the screen's), since nothing opaque of it or drawn
    // after it covers the band. Probed along each edge at which the visible area passes the design.
    void checkBands() {
        constexpr float kStep = 10;  // points between probes
        constexpr float kInset = kTolerance + 1;
        struct Edge {
            const char* name;
            Side side;
            eng::Vec2 visible, design;  // the first probe's point just inside each edge
            eng::Vec2 step;
            float length;
        };
        const float top = view_.maxY() - kInset, right = view_.maxX() - kInset;
        const Edge edges[] = {
            {"left",
             Side::Left,
             {view_.minX() + kInset, view_.minY() + kInset},
             {design_.minX() + kInset, view_.minY() + kInset},
             {0, kStep},
             view_.size.height - 2 * kInset},
            {"right",
             Side::Right,
             {right, view_.minY() + kInset},
             {design_.maxX() - kInset, view_.minY() + kInset},
             {0, kStep},
             view_.size.height - 2 * kInset},
            {"bottom",
             Side::Bottom,
             {view_.minX() + kInset, view_.minY() + kInset},
             {view_.minX() + kInset, design_.minY() + kInset},
             {kStep, 0},
             view_.size.width - 2 * kInset},
            {"top",
             Side::Top,
             {view_.minX() + kInset, top},
             {view_.minX() + kInset, design_.maxY() - kInset},
             {kStep, 0},
             view_.size.width - 2 * kInset},
        };
        std::string bareEdges;
        int bare = 0, probes = 0;
        for (const Edge& edge : edges) {
            if (!passes(view_, design_, edge.side)) continue;
            const int along = int(edge.length / kStep) + 1;
            const int before = bare;
            for (int i = 0; i < along; ++i) {
                const eng::Vec2 offset{edge.step.x * float(i), edge.step.y * float(i)};
                const eng::Vec2 in{edge.design.x + offset.x, edge.design.y + offset.y};
                const eng::Vec2 out{edge.visible.x + offset.x, edge.visible.y + offset.y};
                if (bandAt(in, out, edge.side)) ++bare;
            }
            probes += along;
            if (bare > before) bareEdges += std::string(bareEdges.empty() ? "" : ", ") + edge.name;
        }
        if (bare == 0) return;
        lines_.push_back(
            fmt::format("band: a backdrop stops at the design's edge ({}) and at {} of {} points along the "
                        "visible area's edges beyond it {} nothing of it or drawn over it shows",
                        bareEdges, bare, probes, boxText(view_)));
    }

    // A dim of the design's size where the window shows more: strips of what it dims stay bright beside it. A dim
    // that takes every touch itself is left to the modal check.
    void checkDims() {
        if (within(view_, design_)) return;
        for (const Seen& seen : all_) {
            const auto* layer = dynamic_cast<const eng::ColorLayer*>(seen.node);
            if (!layer || isModal(*layer) || layer->displayedOpacity() == 0 ||
                (layer->fromColor().a == 0 && layer->toColor().a == 0))
                continue;
            const eng::Rect drawn = drawnBox(*layer);
            if (!within(design_, drawn) || within(view_, drawn)) continue;
            lines_.push_back(fmt::format("band: {} dims {} and leaves the rest of the visible area {} undimmed",
                                         what(*layer), boxText(drawn), boxText(view_)));
        }
    }

    // Whether the topmost opaque picture at in ends at the design's edge there and nothing as high covers out.
    bool bandAt(eng::Vec2 in, eng::Vec2 out, Side side) const {
        const Seen* inside = topOpaqueAt(in);
        if (!inside || std::abs(sideOf(inside->box, side) - sideOf(design_, side)) > kTolerance) return false;
        const Seen* beyond = topOpaqueAt(out);
        return !beyond || beyond->order < inside->order;
    }

    const Seen* topOpaqueAt(eng::Vec2 point) const {
        const Seen* top = nullptr;
        for (const Seen& cover : opaque_)
            if (cover.box.contains(point) && (!top || cover.order > top->order)) top = &cover;
        return top;
    }

    // Whether two boxes meet where the window shows them: where they meet out of view (a panel slid away over
    // the top during the own turn, with what opened on it) nothing is seen, and nothing there takes a touch.
    bool meetInView(const eng::Rect& a, const eng::Rect& b) const {
        const auto met = intersection(a, b);
        return met && intersection(*met, view_);
    }

    void checkOverlaps() {
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            for (std::size_t j = i + 1; j < texts_.size(); ++j) {
                if (!meetInView(texts_[i].box, texts_[j].box) || popupOver(texts_[i], texts_[j]) ||
                    hiddenBetween(texts_[i], texts_[j]))
                    continue;
                lines_.push_back(fmt::format("overlap: {} {} and {} {}", what(*texts_[i].node), boxText(texts_[i].box),
                                             what(*texts_[j].node), boxText(texts_[j].box)));
            }
        }
        checkControlsApart();
    }

    // Two buttons or fields that run into each other: a finger meant for one may land on the other. A control laid
    // whole on a larger one (a close button in a card's corner) is a design, and one inside the other is its part.
    // A picture that is a control as large as a table or a card reaches past what it shows with its shadow and
    // its clear corners, so only controls of a finger's scale count. Its scale is that of its whole box: a table
    // that a list's edge cuts to a strip is no finger's control. A control whose touch is switched off is a
    // picture: the finger goes through it.
    void checkControlsApart() {
        constexpr float kFingerScale = 0.05f;  // of the visible area
        const float largest = kFingerScale * view_.size.width * view_.size.height;
        const auto small = [largest](const Seen& c) {
            const eng::Rect whole = c.node->worldBox();
            return whole.size.width * whole.size.height < largest;
        };
        for (std::size_t i = 0; i < controls_.size(); ++i) {
            for (std::size_t j = i + 1; j < controls_.size(); ++j) {
                const Seen& below = controls_[i];
                const Seen& above = controls_[j];
                // A finger's control partly under a larger one drawn after it: the part beneath answers for the
                // larger one.
                const bool under = small(below) && !small(above);
                if (!small(below) || (!small(above) && !under) || !meetInView(below.box, above.box) ||
                    within(below.box, above.box) || within(above.box, below.box) ||
                    isAncestor(*below.node, *above.node) || isAncestor(*above.node, *below.node) ||
                    takesNoTouch(*below.node) || takesNoTouch(*above.node) || popupOver(below, above))
                    continue;
                lines_.push_back(fmt::format("overlap: control {} {} {} control {} {}", what(*below.node),
                                             boxText(below.box), under ? "lies partly under" : "and", what(*above.node),
                                             boxText(above.box)));
            }
        }
    }

    // Whether an opaque picture drawn between the two texts hides the part of below that above meets (below
    // whole, or a row scrolled under a title bar in part): what is left to see there is the picture, with above
    // on it, not two texts that run into each other.
    bool hiddenBetween(const Seen& below, const Seen& above) const {
        const auto meet = intersection(below.box, above.box);
        return meet && std::any_of(opaque_.begin(), opaque_.end(), [&](const Seen& cover) {
                   return cover.order > below.order && cover.order < above.order && within(*meet, cover.box);
               });
    }

    // Whether above belongs to a modal layer drawn after below: a popup over the screen, which covers it by design.
    // A popup may also put its touch blocker first under its own content; then the popup is the blocker's parent
    // (its panel, when the blocker lies behind it), which must not hold below (a blocker on a screen leaves the
    // screen's own texts to be checked). A list that the screen switched off for touches lies under whatever is
    // drawn over it from outside, as under a popup (the search results under their filter panel).
    bool popupOver(const Seen& below, const Seen& above) const {
        if (const eng::ScrollView* list = listSwitchedOff(*below.node); list && !isAncestor(*list, *above.node))
            return true;
        return std::any_of(modals_.begin(), modals_.end(), [&](const Seen& modal) {
            if (modal.order <= below.order || modal.order > above.order) return false;
            if (modal.node == above.node || isAncestor(*modal.node, *above.node)) return true;
            const eng::Node* popup = modal.node->parent();
            return popup && (popup == above.node || isAncestor(*popup, *above.node)) &&
                   !isAncestor(*popup, *below.node);
        });
    }

    // The list holding shown that cover lies across as a bar over its top or bottom edge: a fixed header or
    // footer under which the rows pass as they would under the list's own edge. None when cover is no such bar.
    static const eng::ScrollView* edgeBarOf(const Seen& shown, const Seen& cover) {
        const eng::ScrollView* list = nullptr;
        for (const eng::Node* up = shown.node->parent(); up && !list; up = up->parent())
            list = dynamic_cast<const eng::ScrollView*>(up);
        if (!list || isAncestor(*list, *cover.node)) return nullptr;
        const eng::Rect view = list->worldBox();
        const eng::Rect& bar = cover.box;
        const bool across = bar.minX() <= view.minX() + kTolerance && bar.maxX() >= view.maxX() - kTolerance;
        const bool top = bar.maxY() >= view.maxY() - kTolerance && bar.minY() < view.maxY();
        const bool bottom = bar.minY() <= view.minY() + kTolerance && bar.maxY() > view.minY();
        return across && (top || bottom) ? list : nullptr;
    }

    static bool edgeOfList(const Seen& shown, const Seen& cover) { return edgeBarOf(shown, cover) != nullptr; }

    // Whether a vertical list stands at the end of its content that a bar over that edge would hide: its start
    // under a header, its end over a footer. A list that cannot scroll stands at both.
    static bool atThatEnd(const eng::ScrollView& list, bool top) {
        if (list.direction() != eng::ScrollView::Direction::Vertical) return false;
        const float start = list.contentSize().height - list.innerContainerSize().height;
        const float y = list.innerContainerPosition().y;
        if (start >= -kTolerance) return true;
        return top ? std::abs(y - start) <= kTolerance : std::abs(y) <= kTolerance;
    }

    // A text that an opaque picture drawn later covers, wholly or in part. Under a header or a footer laid over a
    // list's edge the rows pass as they scroll, but the first row of a list at its start shows whole, and so does
    // the last at its end: a row that no scroll brings out from under the bar is never read.
    void checkHidden() {
        for (const Seen& text : texts_) {
            if (onHiddenCard(text)) continue;
            for (const Seen& cover : opaque_) {
                if (cover.order <= text.order || !meetInView(text.box, cover.box) || popupOver(text, cover)) continue;
                if (const eng::ScrollView* list = edgeBarOf(text, cover)) {
                    const eng::Rect window = list->worldBox();
                    const bool header = cover.box.maxY() >= window.maxY() - kTolerance;
                    if (!atThatEnd(*list, header)) continue;
                    lines_.push_back(fmt::format("cut: {} {}, the {} row of {} at its {}, lies under its {} {} {}",
                                                 what(*text.node), boxText(text.box), header ? "first" : "last",
                                                 what(*list), header ? "start" : "end", header ? "header" : "footer",
                                                 what(*cover.node), boxText(cover.box)));
                    break;
                }
                lines_.push_back(fmt::format("covered: {} {} lies under {} {}", what(*text.node), boxText(text.box),
                                             what(*cover.node), boxText(cover.box)));
                break;
            }
        }
    }

    // Whether the text stands on an opaque picture that one drawn after the text hides whole: a card under another
    // in a stack, which shows nothing of itself, so that nothing on it can be cut.
    bool onHiddenCard(const Seen& text) const {
        return std::any_of(opaque_.begin(), opaque_.end(), [&](const Seen& card) {
            return isAncestor(*card.node, *text.node) &&
                   std::any_of(opaque_.begin(), opaque_.end(), [&](const Seen& cover) {
                       return cover.order > text.order && within(card.box, cover.box);
                   });
        });
    }

    // A text within a panel whose picture draws a border, further up than the picture it stands on (a button's
    // title, a row's name on the panel that holds the row): it keeps within that border too, or the border cuts
    // it as a player sees it. A list's rows stop at the list, whose window the list check holds to the border.
    void checkInPanel(const Seen& text) {
        const auto at = std::size_t(&text - texts_.data());
        if (text.box.size.width <= 0 || dynamic_cast<const eng::EditBox*>(cutters_[at])) return;
        const eng::Node* label = text.node;
        // A count on a badge belongs to the badge, which may lie across its button's corner.
        if (!label->parent() || isSmallPicture(*label->parent(), view_)) return;
        const eng::Node* below = label;
        for (const eng::Node* up = label->parent(); up && up->parent(); below = up, up = up->parent()) {
            if (dynamic_cast<const eng::ScrollView*>(up)) return;
            if (up == label->parent()) continue;  // the picture it stands on: the picture check's
            // What it stands on hangs off the panel (a bubble beside it): that part's own picture holds it.
            if (!within(below->worldBox(), up->worldBox())) return;
            const eng::Node* panel = up;
            auto border = innerOf(*up);
            if (!border || !up->worldBox().contains(text.box.center())) {
                // The panel may be drawn behind what holds the label, as an earlier child of the same parent: a
                // screen's background picture beside its column of buttons. What covers the window is a screen of
                // its own, laid over the pictures of the one below.
                if (within(view_, below->worldBox())) continue;
                panel = panelBehind(*up, *below, text.box.center());
                border = panel ? innerOf(*panel) : std::nullopt;
                if (!border) continue;
            }
            if (withinBorder(text.box, *border)) return;
            lines_.push_back(fmt::format("border: {} {} reaches the border drawn in its panel {}, within {}",
                                         what(*label), boxText(text.box), what(*panel), boxText(border->inner)));
            return;
        }
    }

    // The last shown picture with a border among parent's children drawn before child that holds point.
    static const eng::Node* panelBehind(const eng::Node& parent, const eng::Node& child, eng::Vec2 point) {
        const eng::Node* found = nullptr;
        for (const eng::Node* sibling : parent.sortedChildren()) {
            if (sibling == &child) return found;
            if (sibling->isVisible() && sibling->displayedOpacity() > 0 && sibling->worldBox().contains(point) &&
                innerOf(*sibling))
                found = sibling;
        }
        return nullptr;
    }

    // The part of box that the opaque picture cover hides, as a share of box.
    static float shareUnder(const eng::Rect& box, const eng::Rect& cover) {
        const auto met = intersection(box, cover);
        const float area = box.size.width * box.size.height;
        return met && area > 0 ? met->size.width * met->size.height / area : 0;
    }

    // A control, or a small picture that marks something (a chosen tab's arrow, a seat's icon), that an opaque
    // picture of the same screen drawn after it hides in part or whole: a panel, a card or a bar laid over it. A
    // player sees a sliver of it, or taps what seems to be it and reaches the picture. A small picture under
    // another small one is a stack (cards, chips) and is left alone; what a popup lays over the screen covers it
    // by design.
    void checkUnder() {
        constexpr float kHiddenShare = 0.2f, kWhole = 0.99f;
        auto under = [&](const Seen& shown, bool control) {
            if (shown.node->displayedOpacity() == 0 || (control && drawsNothing(*shown.node))) return;
            if (!control && cutAcross(shown)) return;
            for (const Seen& cover : opaque_) {
                if (cover.order <= shown.order || isAncestor(*shown.node, *cover.node) ||
                    isAncestor(*cover.node, *shown.node) || !meetInView(shown.box, cover.box) ||
                    popupOver(shown, cover) || edgeOfList(shown, cover) || within(cover.box, shown.box))
                    continue;
                const float share = shareUnder(shown.box, cover.box);
                // A picture hidden whole shows nothing; a control hidden whole still takes the tap meant for
                // the picture over it.
                const bool stack = isSmallPicture(*cover.node, view_) && !control;
                if (stack || share < kHiddenShare || (!control && share >= kWhole)) continue;
                lines_.push_back(fmt::format("under: {} {} {} lies under {} {}, which hides {:.0f}% of it",
                                             control ? "control" : "picture", what(*shown.node), boxText(shown.box),
                                             what(*cover.node), boxText(cover.box), 100 * share));
                return;
            }
        };
        for (const Seen& control : controls_)
            if (!takesNoTouch(*control.node)) under(control, true);
        // A button's own picture is the button: the control's line speaks for it.
        for (const Seen& picture : pictures_)
            if (!picture.node->parent() || !isControl(*picture.node->parent()) || takesNoTouch(*picture.node->parent()))
                under(picture, false);
    }

    // Whether a button or a sprite draws no picture of its own: a clear tap area over what shows, a spacer.
    static bool drawsNothing(const eng::Node& node) {
        const eng::Texture* texture = nullptr;
        if (const auto* button = dynamic_cast<const eng::Button*>(&node))
            texture = button->normalTexture();
        else if (const auto* sprite = dynamic_cast<const eng::Sprite*>(&node))
            texture = sprite->texture();
        else
            return false;
        return !texture || empty(texture->boundsAbove(12));
    }

    // A marker that the list holding it cuts across the way it scrolls (a chosen tab's arrow under a strip of
    // tabs cut at the strip's foot): no scroll ever brings the rest into view.
    bool cutAcross(const Seen& shown) {
        const eng::Node* cutter = nullptr;
        bool clipped = false;
        const eng::Rect whole = shown.node->worldBox();
        const auto visible = clippedTo(*shown.node, whole, clipped, &cutter);
        const auto* list = dynamic_cast<const eng::ScrollView*>(cutter);
        if (!clipped || !list || !visible) return false;
        const bool horizontal = list->direction() == eng::ScrollView::Direction::Horizontal;
        const float cut =
            horizontal ? whole.size.height - visible->size.height : whole.size.width - visible->size.width;
        const float side = horizontal ? whole.size.height : whole.size.width;
        if (cut <= kTolerance || cut < 0.2f * side) return false;
        lines_.push_back(fmt::format("under: picture {} {} is cut across its list {} {}, which shows {} of it",
                                     what(*shown.node), boxText(whole), what(*list), boxText(*list->clipArea()),
                                     boxText(*visible)));
        return true;
    }

    // A text of more than one line that a control drawn after it covers in part: its lower lines run under an
    // input bar or a button, and no opaque picture need be there to hide them.
    void checkWrappedUnder() {
        for (const Seen& text : texts_) {
            const auto* label = dynamic_cast<const eng::Label*>(text.node);
            if (label->lineCount() < 2) continue;
            for (const Seen& control : controls_) {
                if (control.order <= text.order || isAncestor(*control.node, *text.node) ||
                    !meetInView(text.box, control.box) || popupOver(text, control) || within(text.box, control.box))
                    continue;
                lines_.push_back(fmt::format("under: {} {} wraps to {} lines, which run under control {} {}",
                                             what(*text.node), boxText(text.box), label->lineCount(),
                                             what(*control.node), boxText(control.box)));
                break;
            }
        }
    }

    // A list laid on a panel whose picture draws a border, with content that shows past the border: its window
    // reaches over the border, and what scrolls there is cut flat on the border or beyond it.
    void checkListsInBorder() {
        for (const Seen& seen : all_) {
            const auto* list = dynamic_cast<const eng::ScrollView*>(seen.node);
            if (!list || !list->clipArea()) continue;
            bool clipped = false;
            const auto window = clippedTo(*list, *list->clipArea(), clipped);
            if (!window) continue;
            const eng::Node* panel = nullptr;
            std::optional<Border> border;
            for (const eng::Node* up = list->parent(); up && up->parent() && !border; up = up->parent()) {
                border = innerOf(*up);
                panel = up;
                if (border && !up->worldBox().contains(window->center())) border.reset();
            }
            if (!border) border = borderUnder(seen, panel, *window);
            // The panel may be drawn behind what holds the list, as an earlier child of the same parent: the
            // settings' panel picture before the tab that holds its list. What covers the window is a screen of
            // its own, laid over the pictures of the one below.
            for (const eng::Node* holder = list->parent(); !border && holder && holder->parent();
                 holder = holder->parent()) {
                if (within(view_, holder->worldBox())) break;
                panel = panelBehind(*holder->parent(), *holder, window->center());
                if (panel) border = innerOf(*panel);
            }
            if (!border || within(*window, border->inner)) continue;
            // What of the list's content shows outside the border.
            for (const Seen& inside : all_) {
                if (!isAncestor(*list, *inside.node) || inside.node->displayedOpacity() == 0) continue;
                const bool shows = readableLabel(*inside.node) || !empty(inside.node->opaqueArea());
                if (!shows) continue;
                bool cut = false;
                const eng::Rect own = readableLabel(*inside.node)
                                          ? inside.node->worldTransform().applyToRect(
                                                dynamic_cast<const eng::Label&>(*inside.node).textBox())
                                          : inside.node->worldBox();
                const auto visible = clippedTo(*inside.node, own, cut);
                if (!visible || withinBorder(*visible, *border)) continue;
                lines_.push_back(fmt::format(
                    "border: {} {} scrolls past the border of the panel {} that holds "
                    "its list {}, within {}",
                    what(*inside.node), boxText(*visible), what(*panel), boxText(*window), boxText(border->inner)));
                break;
            }
        }
    }

    // The border of the picture drawn before the list among its parent's children under the list's middle: the
    // panel the list is laid on. panel becomes that picture.
    std::optional<Border> borderUnder(const Seen& list, const eng::Node*& panel, const eng::Rect& window) const {
        std::optional<Border> border;
        for (const Seen& seen : all_) {
            if (seen.order >= list.order) break;
            if (seen.node->parent() != list.node->parent() || !seen.box.contains(window.center())) continue;
            if (auto found = innerOf(*seen.node)) {
                border = found;
                panel = seen.node;
            }
        }
        return border;
    }

    // A picture or a control that the window's edge cuts, through the list that holds it where the list runs to
    // the edge: a pack of a shop's row, an animation's frame, a raised card. What is as wide or as high as the
    // window (a backdrop, a bar, the felt) may reach past it; what shows past the edge the view check speaks of.
    // Whether a horizontal list holding node stands scrolled away from its start: a carousel turned to its middle.
    static bool scrolledOn(const eng::Node& node) {
        for (const eng::Node* up = node.parent(); up; up = up->parent()) {
            const auto* list = dynamic_cast<const eng::ScrollView*>(up);
            if (list && list->direction() == eng::ScrollView::Direction::Horizontal &&
                std::abs(list->innerContainerPosition().x) > kTolerance)
                return true;
        }
        return false;
    }

    void checkCutByWindow() {
        constexpr float kSpanShare = 0.9f;
        for (const Seen& seen : all_) {
            const std::string kind = seen.node->describe().kind;
            const bool control = isControl(*seen.node);
            if ((kind != "sprite" && kind != "nine-slice" && !control) || seen.node->displayedOpacity() == 0 ||
                drawsNothing(*seen.node))
                continue;
            const eng::Rect whole = seen.node->worldBox();
            if (whole.size.width >= kSpanShare * view_.size.width ||
                whole.size.height >= kSpanShare * view_.size.height || within(whole, view_))
                continue;
            bool clipped = false;
            const auto shown = clippedTo(*seen.node, whole, clipped);
            if (!shown || !intersection(*shown, view_)) continue;
            // What shows past the edge, the view check speaks of when it is small or a control.
            if (!within(*shown, view_) && (control || isSmallPicture(*seen.node, view_))) continue;
            // A full page scrolls under the window's top and foot; only the sides cut what stands still.
            const bool pastSide =
                shown->minX() < view_.minX() - kTolerance || shown->maxX() > view_.maxX() + kTolerance;
            if (!within(*shown, view_) && !pastSide) continue;
            // Cut where the window ends by the list that holds it: what a list cuts inside the window scrolls
            // under the list's edge, and so does what a row scrolled on from its start brings to the window's.
            const bool atSide = std::abs(shown->minX() - view_.minX()) <= kTolerance ||
                                std::abs(shown->maxX() - view_.maxX()) <= kTolerance;
            if (within(*shown, view_) && (!atSide || scrolledOn(*seen.node))) continue;
            lines_.push_back(fmt::format("outside: {} {} {} is cut by the window's edge {}",
                                         control ? "control" : "picture", what(*seen.node), boxText(*shown),
                                         boxText(view_)));
        }
    }

    std::vector<std::string>& lines_;
    bool missingKeys_;
    std::vector<const eng::Node*> cutters_;  // for each of texts_, the clipping ancestor that cuts it, if any
    eng::Rect view_, design_;
    std::vector<Seen> all_, texts_, controls_, pictures_, modals_, opaque_;
};

}  // namespace

std::vector<std::string> Driver::check() const {
    std::vector<std::string> lines;
    Checker checker(lines, s_->watch.missingKeys);
    checker.run();
    if (const ScreenSample* sample = s_->openedSample) {
        const eng::Scene* running = eng::Director::get().runningScene();
        if (s_->openedScene && s_->openedScene.get() == running) {
            checker.checkShows(*this, sample->shows);
        } else {
            lines.push_back(fmt::format("sample: the scene \"{}\" shows instead of the sample's own",
                                        running ? running->name() : ""));
        }
    }
    return lines;
}

}  // namespace drive
