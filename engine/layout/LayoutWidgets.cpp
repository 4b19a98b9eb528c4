/*
 * Builds the interactive kinds: buttons, check boxes, sliders, loading bars, edit boxes, and
 * scrolling views, lists and pages. buildWidgetKind hands the fields to one builder per kind,
 * which creates the widget from its required fields and then applies the optional ones. Most
 * optional setters run only when their field is present, so the widget's own defaults survive
 * otherwise. The three scrolling kinds share applyScrolling and differ in where nested children
 * go: into the inner container, or through an adopt function as items or pages.
 */
#include "engine/layout/LayoutReader.h"
#include "engine/render/NineSlice.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace eng::layout {

namespace {

/// [left, top, right, bottom] in picture pixels.
Insets capInsets(const Json& v) {
    // Anything but an array of four gives zero insets, and the callers still turn the nine-patch
    // on with them.
    if (!v.isArray() || v.size() != 4) return {};
    auto at = [&](std::size_t i) { return static_cast<float>(v.at(i).number()); };
    return {at(0), at(1), at(2), at(3)};
}

Built button(const Json& f) {
    auto* b = Button::create(f["normal"].text(), f["pressed"].text(), f["disabled"].text());
    // The presence of insets is what turns the button into a nine-patch; there is no separate
    // switch for it.
    if (f.has("insets")) b->setNinePatch(true, capInsets(f["insets"]));
    if (f.has("title")) b->setTitleText(f["title"].text());
    if (f.has("title_font")) b->setTitleFont(f["title_font"].text());
    if (f.has("title_size")) b->setTitleFontSize(static_cast<float>(f["title_size"].number(24)));
    if (f.has("title_colour")) b->setTitleColor(colour(f["title_colour"]));
    if (f.has("zoom")) b->setPressedZoom(static_cast<float>(f["zoom"].number()));
    // The fallback of true means that a value which is present but not a boolean leaves the button
    // enabled.
    if (f.has("enabled")) b->setEnabled(f["enabled"].boolean(true));
    return {b, nullptr};
}

Built checkBox(const Json& f) {
    auto* c = CheckBox::create(f["background"].text(), f["mark"].text());
    // Set without a has() test: a missing field means not selected.
    c->setSelected(f["selected"].boolean());
    if (f.has("enabled")) c->setEnabled(f["enabled"].boolean(true));
    return {c, nullptr};
}

Built slider(const Json& f) {
    auto* s = Slider::create(f["track"].text(), f["fill"].text(), f["thumb"].text());
    // The slider takes whole percents, whereas the loading bar below takes fractions as well.
    s->setPercent(static_cast<int>(f["percent"].integer()));
    return {s, nullptr};
}

Built loadingBar(Reader& reader, const Json& f, std::string_view path) {
    const std::string d = f["direction"].text("left");
    // The direction names the side the bar starts from: "left" fills left to right. Any word other
    // than "right" also ends up there, after the report.
    if (d != "left" && d != "right") reader.fault(path, "a loading bar's direction is left or right");
    auto* bar =
        LoadingBar::create(f["picture"].text(), static_cast<float>(f["percent"].number()),
                           d == "right" ? LoadingBar::Direction::RightToLeft : LoadingBar::Direction::LeftToRight);
    return {bar, nullptr};
}

Built editBox(const Json& f) {
    auto* box = EditBox::create(size(f["size"]), f["picture"].text(), f["font"].text("Roboto-Regular.ttf"),
                                static_cast<float>(f["font_size"].number(30)));
    if (f.has("insets")) box->setBackgroundNinePatch(true, capInsets(f["insets"]));
    if (f.has("placeholder")) box->setPlaceholder(f["placeholder"].text());
    if (f.has("placeholder_colour")) box->setPlaceholderColor(colour(f["placeholder_colour"]));
    if (f.has("text_colour")) box->setFontColor(colour(f["text_colour"]));
    if (f.has("max_length")) box->setMaxLength(static_cast<int>(f["max_length"].integer()));
    // The flag is only ever added: false and a missing field both leave the input flags untouched.
    if (f["password"].boolean()) box->setInputFlag(EditBox::InputFlag::Password);
    if (f.has("multiline")) box->setMultiline(f["multiline"].boolean());
    // The text goes in last, so the length limit, password flag and line mode are already in place
    // when it arrives.
    if (f.has("text")) box->setText(f["text"].text());
    return {box, nullptr};
}

ScrollView::Direction scrollDirection(Reader& reader, const Json& d, ScrollView::Direction fallback,
                                      std::string_view path) {
    // A missing direction is normal and takes the caller's fallback silently; a word that matches
    // none of the three takes the same fallback but is reported. The fallback differs by caller:
    // vertical for scroll views and lists, horizontal for pages.
    if (!d.exists()) return fallback;
    const std::string s = d.text();
    if (s == "vertical") return ScrollView::Direction::Vertical;
    if (s == "horizontal") return ScrollView::Direction::Horizontal;
    if (s == "both") return ScrollView::Direction::Both;
    reader.fault(path, "a scroll direction is vertical, horizontal or both");
    return fallback;
}

/// What scroll views, lists and pages share.
void applyScrolling(ScrollView* view, const Json& f) {
    // Each setting is applied only when given. If the value is there but unreadable, clipping and
    // the scroll bar count as on, since both pass true as the fallback, while bounce passes none.
    if (f.has("inner_size")) view->setInnerContainerSize(size(f["inner_size"]));
    if (f.has("bounce")) view->setBounceEnabled(f["bounce"].boolean());
    if (f.has("clip")) view->setClippingEnabled(f["clip"].boolean(true));
    if (f.has("scroll_bar")) view->setScrollBarEnabled(f["scroll_bar"].boolean(true));
}

Built scrollView(Reader& reader, const Json& f, std::string_view path) {
    auto* view = ScrollView::create(size(f["size"]),
                                    scrollDirection(reader, f["direction"], ScrollView::Direction::Vertical, path));
    applyScrolling(view, f);
    // The file's children are the scrolled content.
    return {view, view->innerContainer()};
}

ListView::Gravity gravity(Reader& reader, const std::string& g, bool vertical, std::string_view path) {
    if (g == "left") return ListView::Gravity::Left;
    if (g == "right") return ListView::Gravity::Right;
    if (g == "top") return ListView::Gravity::Top;
    if (g == "bottom") return ListView::Gravity::Bottom;
    // An empty word and "center" are both accepted as centred; other unknown words are reported
    // and then centred too.
    if (!g.empty() && g != "center") reader.fault(path, "gravity is left, right, top, bottom or center");
    // Centring works across the scrolling: a vertical list centres its items horizontally, a
    // horizontal one vertically.
    return vertical ? ListView::Gravity::CenterHorizontal : ListView::Gravity::CenterVertical;
}

Built listView(Reader& reader, const Json& f, std::string_view path) {
    // Kept in a variable because gravity below needs it as well; reading it twice would report a
    // wrong direction twice.
    const auto direction = scrollDirection(reader, f["direction"], ScrollView::Direction::Vertical, path);
    auto* list = ListView::create(size(f["size"]), direction);
    applyScrolling(list, f);
    if (f.has("spacing")) list->setItemsMargin(static_cast<float>(f["spacing"].number()));
    if (f.has("gravity")) {
        // A list that scrolls both ways counts as vertical here, so "center" gives it
        // CenterHorizontal.
        list->setGravity(gravity(reader, f["gravity"].text(), direction != ScrollView::Direction::Horizontal, path));
    }
    // The file's children are the list's items, in order.
    return {list, nullptr, [list](Node* item) { list->pushBackItem(item); }};
}

Built pageView(Reader& reader, const Json& f, std::string_view path) {
    auto* pages = PageView::create(size(f["size"]),
                                   scrollDirection(reader, f["direction"], ScrollView::Direction::Horizontal, path));
    applyScrolling(pages, f);
    if (f.has("indicator")) pages->setIndicatorEnabled(f["indicator"].boolean());
    // Pages join through addPage rather than as ordinary children; as with the list, the captured
    // pointer does not keep the view alive.
    return {pages, nullptr, [pages](Node* page) { pages->addPage(page); }};
}

}  // namespace

Built buildWidgetKind(Reader& reader, std::string_view kind, const Json& f, std::string_view path) {
    if (kind == "button") return button(f);
    if (kind == "check-box") return checkBox(f);
    if (kind == "slider") return slider(f);
    if (kind == "loading-bar") return loadingBar(reader, f, path);
    if (kind == "edit-box") return editBox(f);
    if (kind == "scroll-view") return scrollView(reader, f, path);
    if (kind == "list-view") return listView(reader, f, path);
    if (kind == "page-view") return pageView(reader, f, path);
    // An empty Built, with a null node, tells the caller that the kind belongs to another topic or
    // to none.
    return {};
}

}  // namespace eng::layout
