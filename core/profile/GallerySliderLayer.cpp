/*
 * Shows a comma list of photo addresses as pages behind a loader and reveals them together.
 * Creation builds the loader and a hidden content node holding pages and controls, then a
 * repeating poll counts the photos that have settled and swaps the one for the other. The arrows
 * drive the page view, whose page-turn listener in turn sets the state of the arrows. Deletion
 * runs from a confirmation popup through a request for the current page's address to a reply that
 * passes the new photo lists to a hook and closes the viewer.
 */
#include "core/profile/GallerySliderLayer.h"

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/UpperHooks.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPageView.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/LoaderLayer.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Json.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace {

constexpr eng::Color4 kBackdrop{0, 0, 0, 200};
constexpr float kBackdropScale = 2.0f;
// Names the poll both when it is scheduled and when it is stopped, so the two calls have to use
// the same key.
constexpr const char* kPollKey = "gallery-poll";
constexpr const char* kPageSizePicture = "full_black_trans_bg.png";
constexpr const char* kPagePicture = "full_trans_bg.png";
constexpr const char* kLeft = "gallery-lft-arrow.png";
constexpr const char* kLeftOff = "Dis_gallery-lft-arrow.png";
constexpr const char* kRight = "gallery-rht-arrow.png";
constexpr const char* kRightOff = "Dis_gallery-rht-arrow.png";
constexpr const char* kClose = "close.png";

// One picture serves for all three button states, and the button's own animation is switched off.
CustomButton* pictureButton(const char* picture, CustomButton::Callback callback) {
    auto* button = CustomButton::create(picture, picture, picture, "", std::move(callback), "", false);
    button->setAnimation(false);
    return button;
}

}  // namespace

GallerySliderLayer* GallerySliderLayer::create(int startIndex, const std::string& images, bool firstFlag,
                                               bool secondFlag) {
    auto* viewer = make<GallerySliderLayer>();
    // The layer itself stays fully transparent; the dimming comes from the separate backdrop
    // child, at alpha 200 of 255, about 78 percent. Doubling the backdrop's scale lets it reach
    // past the layer's own canvas.
    viewer->setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    auto* backdrop = eng::ColorLayer::create(kBackdrop);
    backdrop->setScale(kBackdropScale);
    viewer->addChild(backdrop);
    viewer->setContentSize({Common::dimension_width, Common::dimension_height});
    Common::setScreenDimension(viewer);
    viewer->setName(kNodeName);
    consumeBackKey(viewer, [viewer] { viewer->removeLayer(nullptr); });
    claimAllTouches(viewer);
    // These fields have to be set before createComponents, which splits the images text into pages
    // and turns to startIndex.
    viewer->images = images;
    viewer->startIndex = startIndex;
    viewer->firstFlag = firstFlag;
    viewer->secondFlag = secondFlag;
    viewer->initializeVariables();
    viewer->createComponents();
    return viewer;
}

GallerySliderLayer* GallerySliderLayer::show(int startIndex, const std::string& images, bool firstFlag,
                                             bool secondFlag) {
    auto* viewer = create(startIndex, images, firstFlag, secondFlag);
    // Callers get null when the layer could not be put on a scene, so the result needs a check
    // before use.
    if (!Common::showLayerOnScene(viewer)) return nullptr;
    // Centred, whatever the window's shape: the viewer keeps the 16:9 canvas of full-screen layers.
    viewer->setAnchor({0.5f, 0.5f});
    viewer->setPlacedByCorner(false);
    const auto& director = eng::Director::get();
    const eng::Size visible = director.visibleSize();
    const eng::Vec2 origin = director.visibleOrigin();
    // The visible area may not start at zero, so its origin is added: an origin of (0, 40) and a
    // visible size of 1280 by 720 give the centre (640, 400).
    viewer->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    return viewer;
}

void GallerySliderLayer::initializeVariables() {
    deleteConfirmation = nullptr;
}

void GallerySliderLayer::createComponents() {
    const eng::Size size = contentSize();
    auto* newLoader = LoaderLayer::create(size, true, "");
    newLoader->hideLoaderText();
    addChild(newLoader);
    loader = newLoader;
    // The poll runs on the viewer itself once per kPollSeconds, so the photos may appear up to a
    // second after the last one has settled.
    schedule(
        kPollKey, [this](float dt) { checkImageDownloaded(dt); }, kPollSeconds);

    auto* newContent = eng::ColorLayer::create({0, 0, 0, 0}, size);
    // Hidden until checkImageDownloaded finds every photo settled. The arrows and the close button
    // are children of this node too, so while loading only the back key closes the viewer.
    newContent->setVisible(false);
    addChild(newContent);
    content = newContent;

    // The page takes its size from this picture, or from the whole layer when the picture cannot
    // be loaded.
    const eng::Ref<eng::Texture> pageSizePicture = eng::TextureCache::get().load(kPageSizePicture);
    const eng::Size pageSize = pageSizePicture ? pageSizePicture->size() : size;
    // Empty text is caught before the split, so it yields no pages rather than depending on how
    // the split treats it.
    storedUrls = images.empty() ? std::vector<std::string>{} : Common::splitString(images, ',');
    addPages(pageSize);
    addControls();
}

void GallerySliderLayer::addPages(eng::Size pageSize) {
    const eng::Size size = contentSize();
    auto* pages = CustomPageView::create(eng::PageView::Direction::Horizontal, pageSize, pageSize, false, false,
                                         int(storedUrls.size()), false, nullptr, "");
    pages->setPosition({0, 0});
    for (std::size_t i = 0; i < storedUrls.size(); ++i) {
        auto* page = eng::Node::create();
        page->setContentSize(pageSize);
        auto* photo = CustomButton::create(kPagePicture, kPagePicture, kPagePicture, storedUrls[i], nullptr, "", false);
        photo->setPosition(size.width * 0.5f, size.height * 0.5f);
        photo->setAnimation(false);
        page->addChild(photo);
        // Pages go in at the index of their address, so a page index can be used directly on
        // storedUrls; deleteImageFromGallery relies on that.
        pages->insertPage(page, i);
        // Kept apart from the page nodes so that the poll can ask each button directly whether its
        // photo has settled.
        pageButtons.emplace_back(photo);
    }
    content->addChild(pages);
    storedPageView = pages;
    pages->showSpecificPage(startIndex);
    pages->setPageTurnListener([this] { onPageTurned(); });
}

void GallerySliderLayer::addControls() {
    const eng::Size size = contentSize();
    auto* left = pictureButton(kLeft, [this](eng::Node* sender) { leftArrowClicked(sender); });
    left->setPosition(left->contentSize().width, size.height * 0.5f);
    auto* right = pictureButton(kRight, [this](eng::Node* sender) { rightArrowClicked(sender); });
    // Each arrow's position lies one arrow width in from its side, at mid-height.
    right->setPosition(size.width - right->contentSize().width, size.height * 0.5f);
    auto* close = pictureButton(kClose, [this](eng::Node* sender) { removeLayer(sender); });
    close->setPosition(size.width - close->contentSize().width * 0.5f, close->contentSize().height * 0.5f);
    close->setName("close");
    for (CustomButton* button : {left, right, close}) content->addChild(button);
    leftArrow = left;
    rightArrow = right;
}

// Shared by the close button, the back key and the end of a deletion; the sender is not used,
// which is why null may be passed.
void GallerySliderLayer::removeLayer(eng::Node*) {
    removeFromParent();
}

void GallerySliderLayer::leftArrowClicked(eng::Node*) {
    if (CustomPageView* pages = storedPageView) pages->showPreviousPage();
}

void GallerySliderLayer::rightArrowClicked(eng::Node*) {
    if (CustomPageView* pages = storedPageView) pages->showNextPage();
}

void GallerySliderLayer::checkImageDownloaded(float) {
    // A photo that could not be had counts as finished: one bad address must not keep the viewer shut.
    std::size_t finished = 0;
    for (const auto& button : pageButtons)
        if (button->isImageShown() || button->hasImageFailed()) ++finished;
    // With three pages, two shown and one failed make three, and the viewer opens. With no pages
    // zero equals zero, so the first poll opens it.
    if (finished != pageButtons.size()) return;
    // Stopped before the swap, so that the loader is removed and the content revealed only once.
    unschedule(kPollKey);
    if (eng::Node* newLoader = loader) newLoader->removeFromParent();
    if (eng::Node* newContent = content) newContent->setVisible(true);
}

void GallerySliderLayer::onPageTurned() {
    CustomPageView* pages = storedPageView;
    if (!pages) return;
    // Counted from 1 to compare with the page count. Of three pages, index 0 gives 1 and turns the
    // left arrow off, index 2 gives 3 and turns the right one off; a single page turns both off.
    const int shown = pages->currentPageIndex() + 1;
    const int count = int(pages->pageCount());
    setArrow(rightArrow, shown != count, kRight, kRightOff);
    setArrow(leftArrow, shown > 1, kLeft, kLeftOff);
}

// Switches both the touch state and the picture, so that an arrow that cannot be used also looks
// that way. An arrow that does not exist is skipped.
void GallerySliderLayer::setArrow(CustomButton* arrow, bool enabled, const char* normal, const char* disabled) {
    if (!arrow) return;
    arrow->setEnabled(enabled);
    const char* picture = enabled ? normal : disabled;
    arrow->loadPictures(picture, picture, picture);
}

void GallerySliderLayer::showDeleteImageConfirmBox(eng::Node*) {
    auto* popup = CustomPopUpLayer::create(
        "Delete Image ?", "Are you sure you want to delete this image ?", "Delete", "Cancel", "SGreen-btn.png",
        "SOrange-btn.png", 2,
        // The popup lies on the scene and may outlive the viewer: then Delete only closes it.
        [viewer = eng::Handle<GallerySliderLayer>(this)](eng::Node* sender) {
            if (viewer) {
                viewer->deleteImageFromGallery(sender);
            } else {
                CustomPopUpLayer::removePopUp(sender);
            }
        },
        [](eng::Node* sender) { CustomPopUpLayer::removePopUp(sender); }, nullptr);
    // Remembered so that deleteImageFromGallery can close the popup, whose Delete button does not
    // close it while the viewer exists.
    deleteConfirmation = popup;
    Common::showLayerOnScene(popup);
}

void GallerySliderLayer::deleteImageFromGallery(eng::Node*) {
    if (CustomPopUpLayer* popup = deleteConfirmation) popup->removeFromParent();
    deleteConfirmation = nullptr;
    CustomPageView* pages = storedPageView;
    // The page is read when Delete is confirmed, not when the popup opened. Without a page view
    // the index is -1, which the range check below turns into an empty address.
    const int index = pages ? pages->currentPageIndex() : -1;
    const std::string picture =
        index >= 0 && index < int(storedUrls.size()) ? storedUrls[std::size_t(index)] : std::string();
    ApiFunctions().sendUserGalleryDeleteRequest(
        onResult(this, [this](const ApiEnvelope& reply) { onUserGalleryImageDeleteComplete(reply); }), picture);
}

void GallerySliderLayer::onUserGalleryImageDeleteComplete(const ApiEnvelope& reply) {
    const std::string gallery = reply.result["gallery_images"].text();
    const std::string profile = reply.result["profile_image"].text();
    const std::string faces = reply.result["gallery_face_area"].text();
    // The hook is optional and is tested before the call. It receives the profile photo, a "#" and
    // the gallery text as one string, with the face areas as a second.
    if (const auto& changed = upperHooks().ownPhotosChanged) changed(profile + "#" + gallery, faces);
    auto* done = CustomPopUpLayer::create(
        "Success", "Gallery Image Successfully Deleted.", "OK", "", "SGreen-btn.png", "", 1,
        [](eng::Node* sender) { CustomPopUpLayer::removePopUp(sender); }, nullptr, nullptr);
    Common::showLayerOnScene(done);
    // The viewer closes instead of rebuilding its pages, since storedUrls still lists the deleted
    // photo. The success popup was put on the scene, not on the viewer, so it stays up.
    removeLayer(nullptr);
}
