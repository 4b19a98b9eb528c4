// The editor's photo section: nine face-shaped slots filled from the own profile record, a tap on an empty
// slot adds a photo through the host, a filled slot is dragged onto another to reorder, and its badge
// deletes it. A reorder and a deletion are sent at once, without waiting for Done.

#include <algorithm>

#include "core/account/AvatarCategorySelectionPopUp.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/UpperHooks.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/EditSelfProfileLayer.h"
#include "core/profile/GallerySliderLayer.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/Clip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kPanelName = "Panel_profilePhoto";
constexpr const char* kClipName = "cliping";
constexpr const char* kChooserName = "avatarCategoryLayerObj";
constexpr const char* kPlaceholder = "defaultProfileImg.png";
constexpr const char* kPhotoFrame = "defaultProfileBorder.png";
constexpr const char* kFaceMask = "creator/editProfile/face profile.png";
constexpr float kDragStart = 10;  // points from the touch's start before a filled slot follows the finger
constexpr float kTapReach = 20;   // a release on an empty slot within this of the start adds a photo
// The held photo is drawn above the resting ones, or it would slide beneath its neighbours.
constexpr int kDraggedZ = 100, kRestingZ = 1, kBadgeZ = 1000;
constexpr int kChooserZ = 10000;  // over the editor's title bar, which its dim darkens with the rest
constexpr float kPhotoScale = 1.36f, kMaskScale = 0.9f;

std::string record(const char* key) {
    return ApiFunctions::getUserDetails(key, ApiFunctions::kTextMember);
}

// Builds the names of the slot sprites in the scene, "img1" for number 1, so numbers start at 1.
std::string slotName(int number) {
    return "img" + std::to_string(number);
}

}  // namespace

// Returns null when the panel is gone or has no such sprite; the callers skip that slot.
eng::Sprite* EditSelfProfileLayer::photoSlot(int number) const {
    eng::Node* panel = photoPanel.get();
    return panel ? panel->child<eng::Sprite>(slotName(number)) : nullptr;
}

// Rebuilds the whole section from the record: drops the earlier state, resets each slot, then
// fills as many as there are photos. It also runs after an upload, a deletion and a refused
// reorder, so it must work over slots that are already filled.
void EditSelfProfileLayer::showProfilePhotosPanel(eng::Node* panel) {
    if (!panel) return;
    photoPanel = panel;
    galleryText = record("gallery_images");
    cancelPhotoDownloads();
    // selected, slotRecords and orderAtTouch hold plain pointers to objects that imageRecords
    // owns. They are emptied before the owner is, so none is left pointing at a freed record.
    selected = nullptr;
    slotRecords.clear();
    orderAtTouch.clear();
    imageRecords.clear();
    homePositions.clear();
    imageList = Common::splitString(galleryText, ',');
    faceList = Common::splitString(record("gallery_face_area"), ',');
    // A finger may still be down during a rebuild. With this flag cleared, its later moves and its
    // release are ignored and do not act on the new records.
    slotTouched = false;
    tapped = false;

    for (int number = 1; number <= kGallerySlots; ++number) {
        eng::Sprite* slot = photoSlot(number);
        if (!slot) continue;
        // Removes the photo of the previous build; otherwise a slot would gather one on top of
        // another, and a slot that is now empty would still show its old photo.
        if (eng::Node* old = slot->childByName(kClipName)) {
            old->setVisible(false);
            old->removeFromParent();
        }
        // Must come before fillSlot, which takes the sprite's current position as the slot's home.
        restoreSlotPlace(slot);
        // A reorder renumbers the tags, so they are set back to match the sprite names.
        slot->setTag(number);
        // The sprites survive a rebuild and keep their listener. Adding another would handle each
        // touch twice.
        if (slot->touchListeners().empty()) addSpriteTouchEvents(slot);
        if (eng::Node* badge = slot->childByName("edit")) badge->setVisible(false);
    }
    // List entries beyond the slots are not shown: ten addresses fill nine slots, and the tenth
    // stays in imageList alone.
    const std::size_t shown = std::min<std::size_t>(imageList.size(), kGallerySlots);
    for (std::size_t n = 0; n < shown; ++n) fillSlot(photoSlot(static_cast<int>(n + 1)), n);
}

void EditSelfProfileLayer::restoreSlotPlace(eng::Sprite* slot) {
    // The scene file's places, kept at the first build: a reorder moves the sprites, a rebuild puts them back.
    const auto [place, first] = slotPlaces.try_emplace(slot->name(), slot->position(), slot->localZ());
    if (first) return;
    slot->setPosition(place->second.first);
    slot->setLocalZ(place->second.second);
}

// Puts photo n, counted from 0, into its slot: shows the badge, makes the record that dragging
// works on, and adds the masked picture.
void EditSelfProfileLayer::fillSlot(eng::Sprite* slot, std::size_t n) {
    if (!slot) return;
    slot->setAnchor({0.5f, 0.5f});
    const int number = static_cast<int>(n + 1);
    if (auto* badge = slot->child<eng::Button>("edit")) {
        badge->setLocalZ(kBadgeZ);
        badge->setTag(number);
        badge->setVisible(true);
        // The number points into imageList, which a reorder leaves alone. The badge moves with its
        // sprite, so after a drag it still names the photo it stands on.
        badge->onTap([this, number](eng::Widget*) { showDeletePopup(number); });
    }
    auto image = std::make_unique<UserImage>();
    image->slot = slot->tag();
    image->home = slot->position();
    image->imageUrl = imageList[n];
    image->node = slot;
    // The face list may be shorter than the photo list. With three photos and two areas, the third
    // photo gets kNoFaceArea.
    image->faceArea = n < faceList.size() ? faceList[n] : kNoFaceArea;
    // Three lists grow together here. homePositions stays in slot order for good, while
    // slotRecords is reordered by a drag, so entry k of one is the place for entry k of the other.
    homePositions.push_back(image->home);
    slotRecords.push_back(image.get());
    // The plain pointer is taken before the move. It stays valid when the vector grows, because
    // the record itself does not move in memory.
    imageRecords.push_back(std::move(image));

    const eng::Size size = slot->contentSize();
    const eng::Vec2 middle{size.width / 2, size.height / 2};
    auto* photo = CustomButton::create(
        kPlaceholder, kPlaceholder, kPlaceholder, imageList[n], [this](eng::Node* sender) { showLargerImage(sender); },
        kPhotoFrame, false);
    // The slot's listener handles the touch, so that one handler can tell a tap from a drag; the
    // button on top takes none.
    photo->setTouchEnabled(false);
    photo->setTag(static_cast<int>(n));
    photo->setFrameIndex(-1);
    photo->setScale(kPhotoScale);
    photo->setPosition(middle);
    photo->setAnimation(false);
    // Kept so that cancelPhotoDownloads can find the request of a picture that is still loading.
    photoButtons.emplace_back(photo);

    auto* stencil = eng::Node::create();
    auto* mask = eng::Sprite::create(kFaceMask);
    mask->setScale(kMaskScale);
    mask->setPosition(middle);
    stencil->addChild(mask);
    auto* clip = eng::Clip::create(stencil);
    clip->setAlphaThreshold(0);
    // showProfilePhotosPanel finds the clip by this name when it clears the slot.
    clip->setName(kClipName);
    clip->addChild(photo);
    slot->addChild(clip);
}

// Stops downloads meant for buttons that are about to be removed. A request number of 0 means
// there is nothing to cancel, and a button already gone is passed over.
void EditSelfProfileLayer::cancelPhotoDownloads() {
    for (const auto& photo : photoButtons)
        if (photo && photo->pictureRequest() != 0) eng::Http::get().cancel(photo->pictureRequest());
    photoButtons.clear();
}

// Null means the slot is empty. slotTouchBegan relies on this to choose between dragging a photo
// and adding one.
UserImage* EditSelfProfileLayer::recordInSlot(int slot) const {
    for (UserImage* image : slotRecords)
        if (image->slot == slot) return image;
    return nullptr;
}

// ---- one touch on a slot ----

void EditSelfProfileLayer::addSpriteTouchEvents(eng::Sprite* slot) {
    eng::TouchListener listener;
    // The touch is passed on, so a drag that starts on an empty slot can still scroll the editor.
    listener.swallow = false;
    listener.began = [this, held = eng::Handle<eng::Sprite>(slot)](const eng::Touch& touch) {
        return held && slotTouchBegan(held.get(), touch);
    };
    listener.moved = [this](const eng::Touch& touch) { slotTouchMoved(touch); };
    listener.ended = [this](const eng::Touch& touch) { slotTouchEnded(touch); };
    listener.cancelled = [this](const eng::Touch&) { slotTouchCancelled(); };
    slot->addTouchListener(std::move(listener));
}

bool EditSelfProfileLayer::slotTouchBegan(eng::Sprite* slot, const eng::Touch& touch) {
    eng::Node* holder = slot->parent();
    // The bounding box is in the parent's coordinates, so the touch is converted into that space
    // before the test.
    if (!holder || !slot->isShown() || !slot->boundingBox().contains(holder->toLocal(touch.location))) return false;
    // A slot scrolled out from under the title bar takes no touch.
    if (eng::Widget::clippedAway(*slot, touch.location)) return false;
    slotTouched = true;
    tapped = true;
    selected = recordInSlot(slot->tag());
    // A copy of the order before the drag, which slotTouchCancelled puts back.
    orderAtTouch = slotRecords;
    if (selected) {
        if (eng::Node* node = selected->node.get()) {
            node->setLocalZ(kDraggedZ);
            if (eng::Node* badge = node->childByName("edit")) badge->setVisible(false);
        }
    }
    // Locked while a photo is held, so that dragging it does not scroll the editor.
    if (scroll) scroll->setTouchEnabled(selected == nullptr);
    if (selected) {
        Common::printCall("jghfg fg jf f j 111...22");
    } else {
        Common::printCall("jghfg fg jf f j 111");
    }
    return true;
}

void EditSelfProfileLayer::slotTouchMoved(const eng::Touch& touch) {
    // The distance is measured from the start of the touch, not from the last move: 8 points away
    // leaves the photo where it is, 11 makes it follow.
    if (touch.location.distance(touch.start) <= kDragStart || !slotTouched || !selected) return;
    eng::Node* node = selected->node.get();
    if (!node || !node->parent()) return;
    tapped = false;
    // The touch is in window coordinates and the sprite is placed in its parent's, which may be
    // scrolled, so each move is converted afresh.
    const eng::Vec2 at = node->parent()->toLocal(touch.location);
    node->setPosition(at);
    selected->home = at;
    const eng::Rect held = node->boundingBox();
    for (UserImage* other : slotRecords) {
        if (other == selected || !other->node) continue;
        // The swap happens when the held photo's box covers the middle of another, not as soon as
        // their edges meet, so photos do not jump about at a light overlap.
        if (held.contains(other->node->position())) {
            reorderOnto(other);
            // The loop must stop here: reorderOnto has just changed the list it walks over and the
            // positions it compares.
            break;
        }
    }
}

// Moves the held record to the target's place in the list, then gives index k the slot number k +
// 1 and the k-th home. The held photo snaps to its new home as well, until the next move brings it
// back under the finger.
void EditSelfProfileLayer::reorderOnto(UserImage* target) {
    moveBefore(slotRecords, selected, target);
    for (std::size_t k = 0; k < slotRecords.size() && k < homePositions.size(); ++k) {
        UserImage* image = slotRecords[k];
        image->slot = static_cast<int>(k + 1);
        image->home = homePositions[k];
        if (eng::Node* node = image->node.get()) {
            node->setTag(image->slot);
            node->setPosition(image->home);
        }
    }
    if (selected && selected->node) selected->node->setLocalZ(kRestingZ);
}

// Lays the slots out in the order of slotRecords once the touch is over. The held photo may still
// stand under the finger, so positions, heights and badges are all set again, and the selection is
// dropped.
void EditSelfProfileLayer::settleSlots() {
    for (std::size_t k = 0; k < slotRecords.size() && k < homePositions.size(); ++k) {
        UserImage* image = slotRecords[k];
        image->slot = static_cast<int>(k + 1);
        image->home = homePositions[k];
        eng::Node* node = image->node.get();
        if (!node) continue;
        node->setTag(image->slot);
        node->setPosition(image->home);
        node->setLocalZ(kRestingZ);
        if (eng::Node* badge = node->childByName("edit")) badge->setVisible(true);
    }
    selected = nullptr;
    orderAtTouch.clear();
}

void EditSelfProfileLayer::slotTouchEnded(const eng::Touch& touch) {
    // Comes before the early return, so scrolling works again even if a rebuild during the touch
    // has cleared slotTouched.
    if (scroll) scroll->setTouchEnabled(true);
    if (!slotTouched) return;
    slotTouched = false;
    if (!selected) {
        // Nothing is held, so the slot was empty. A release 15 points from the start opens the
        // chooser; one at 25 counts as a scroll.
        if (tapped && touch.location.distance(touch.start) <= kTapReach) openSelectCategoryPopUp(nullptr);
        return;
    }
    // Settling goes first, so the records carry their final slot numbers when the order is built
    // from them.
    settleSlots();
    sendGalleryOrder();
}

void EditSelfProfileLayer::slotTouchCancelled() {
    if (scroll) scroll->setTouchEnabled(true);
    if (!slotTouched) return;
    slotTouched = false;
    tapped = false;
    // A touch the system took away changes nothing: the order from before it comes back, and nothing is sent.
    if (selected) {
        // Must come before settleSlots, which places the photos by slotRecords and then empties
        // orderAtTouch.
        slotRecords = orderAtTouch;
        settleSlots();
    }
    selected = nullptr;
}

// Sends the new order while the record still holds the old one. Only an accepted answer updates
// the record, so a refusal can restore the slots simply by rebuilding from it.
void EditSelfProfileLayer::sendGalleryOrder() {
    const GalleryOrder order = galleryOrder(slotRecords, imageList, faceList);
    ApiFunctions().sendSwapProfileImages(
        onResult(this, [this](const eng::Json& result) { onEditProfileSwapImageRequestCompleted(result); })
            .whenRefused([this] {
                // The server's message is shown; the slots go back to the order the record holds.
                rebuildPhotos();
            }),
        record("user_token"), order.images, order.faces);
}

// The accepted order becomes the record's, so that a later rebuild keeps it.
void EditSelfProfileLayer::onEditProfileSwapImageRequestCompleted(const eng::Json& result) {
    // The record is changed only if the answer holds the photo list as text, and the face areas
    // only along with it, so that areas are not stored for an order that was not accepted.
    if (result["gallery_images"].isString()) {
        ApiFunctions::updateUserDetails(result["gallery_images"].text(), "gallery_images", ApiFunctions::kTextMember);
        if (result["gallery_face_area"].isString())
            ApiFunctions::updateUserDetails(result["gallery_face_area"].text(), "gallery_face_area",
                                            ApiFunctions::kTextMember);
        galleryText = record("gallery_images");
    }
}

// Looks the panel up again in the scroll view and uses the remembered one when there is no scroll
// view. If neither gives a panel, showProfilePhotosPanel returns and the slots stay as they are.
void EditSelfProfileLayer::rebuildPhotos() {
    eng::Node* inner = scroll ? scroll->innerContainer() : nullptr;
    showProfilePhotosPanel(inner ? inner->childByName(kPanelName) : photoPanel.get());
}

void EditSelfProfileLayer::onImageUploadCallBack() {
    rebuildPhotos();
}

// ---- adding ----

void EditSelfProfileLayer::openSelectCategoryPopUp(eng::Node*) {
    // The limit is tested against the whole list, including photos that have no slot.
    if (imageList.size() >= kGalleryLimit) {
        auto* popup =
            CustomPopUpLayer::create("Error", "You can have maximum 10 images in gallery.", "OK", "", "SOrange-btn.png",
                                     "", 1, CustomPopUpLayer::removePopUp, nullptr, nullptr);
        Common::showLayerOnScene(popup);
        return;
    }
    // The chooser's name marks it as open, so a second tap does not stack another on it.
    if (childByName(kChooserName)) return;
    auto* chooser = AvatarCategorySelectionPopUp::create("Gallery");
    chooser->setAnchor({0, 0});
    chooser->setName(kChooserName);
    addChild(chooser, kChooserZ);
    // The editor may be narrower than the design; the chooser dims what the window shows and keeps its box centred.
    coverVisibleAreaAround(chooser, chooser->childByName("Canvas"));
}

// ---- deleting ----

void EditSelfProfileLayer::showDeletePopup(int badgeTag) {
    deleteIndex = badgeTag;
    const std::size_t i = static_cast<std::size_t>(badgeTag - 1);
    // The sign is tested before the index is used, since a tag of 0 would turn into a huge
    // unsigned number. A tag outside the list leaves the address empty, and an empty address is
    // not sent.
    deleteUrl = badgeTag > 0 && i < imageList.size() ? imageList[i] : std::string();
    // An earlier popup is removed first, as its button would otherwise act on the newly remembered
    // photo.
    if (eng::Node* earlier = storedDeletePopup.get()) earlier->removeFromParent();
    auto* popup = CustomPopUpLayer::create(
        "Delete Image ?", "Are you sure you want to delete this image ?", "Delete", "Cancel", "SOrange-btn.png",
        "SGreen-btn.png", 2,
        [editor = eng::Handle<EditSelfProfileLayer>(this)](eng::Node* sender) {
            if (editor) {
                editor->deleteImageFromGallery(sender);
            } else {
                CustomPopUpLayer::removePopUp(sender);
            }
        },
        CustomPopUpLayer::removePopUp, nullptr);
    storedDeletePopup = popup;
    Common::showLayerOnScene(popup);
}

void EditSelfProfileLayer::deleteImageFromGallery(eng::Node*) {
    if (eng::Node* popup = storedDeletePopup.get()) popup->removeFromParent();
    storedDeletePopup = nullptr;
    // The badge names the photo it stood on when tapped; after a rebuild that changed the list under the
    // open popup, its index may name another photo or none: then nothing is deleted.
    const std::size_t i = static_cast<std::size_t>(deleteIndex - 1);
    if (deleteIndex < 1 || i >= imageList.size() || imageList[i] != deleteUrl || deleteUrl.empty()) return;
    // The address is sent, not the index, so the request does not depend on the order of the
    // photos.
    ApiFunctions().sendUserGalleryDeleteRequest(
        onResult(this, [this](const ApiEnvelope& reply) { onUserGalleryImageDeleteComplete(reply); }), deleteUrl);
}

void EditSelfProfileLayer::onUserGalleryImageDeleteComplete(const ApiEnvelope& reply) {
    // The hook is optional. It gets the profile picture and the gallery joined by "#" as one text,
    // with the face areas as the second.
    if (const auto& changed = upperHooks().ownPhotosChanged)
        changed(hostValue::recordText(reply.result, "profile_image") + "#" +
                    hostValue::recordText(reply.result, "gallery_images"),
                hostValue::recordText(reply.result, "gallery_face_area"));
    auto* newDone = CustomPopUpLayer::create("Success", "Gallery Image Successfully Deleted.", "OK", "",
                                             "SGreen-btn.png", "", 1, CustomPopUpLayer::removePopUp, nullptr, nullptr);
    Common::showLayerOnScene(newDone);
    // Comes last because it reads the gallery from the record, after the hook has had its turn.
    rebuildPhotos();
}

// ---- viewing ----

void EditSelfProfileLayer::showLargerImage(eng::Node* sender) {
    // The tag is the photo's index from 0, as fillSlot sets it, and it serves as the starting
    // place in the gallery text.
    if (sender) GallerySliderLayer::show(sender->tag(), galleryText, true, true);
}

void EditSelfProfileLayer::addDragTouchEvents(eng::Node* clip) {
    if (!clip) return;
    eng::TouchListener listener;
    // Returning true claims the touch for this listener, whose other handlers do nothing with it.
    listener.began = [](const eng::Touch&) { return true; };
    listener.moved = [](const eng::Touch&) {};
    listener.ended = [](const eng::Touch&) {};
    clip->addTouchListener(std::move(listener));
}
