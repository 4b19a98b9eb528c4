#pragma once
// The photo section's records and the rules that need no screen: the file names and face areas that a
// reorder sends, and how dragging one photo onto another reorders the shown slots.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Sprite.h"

/// One filled slot of the editor's photo section.
struct UserImage {
    int slot = 0;          // display position from 1; always the tag of the slot node
    eng::Vec2 home;        // where the slot node rests, in its parent's space
    std::string imageUrl;  // as the own profile record lists it
    eng::Handle<eng::Sprite> node;
    std::string faceArea;
};

/// The face area of a photo that the profile gives none for.
inline constexpr const char* kNoFaceArea = "x1:0#y1:0#x2:0#y2:0";

/// The file name of a gallery address: the text after its last "/".
std::string galleryFileName(const std::string& imageUrl);

/// Moves `selected` to the display place of `target`; the records between them shift by one towards
/// the selected one's old place. Nothing changes when either is not in the list.
void moveBefore(std::vector<UserImage*>& shown, const UserImage* selected, const UserImage* target);

/// The two texts of a reorder: the shown photos in display order, then the photos of the gallery that
/// were not shown (from index `shownCount` of images and faces), so that no photo is dropped.
struct GalleryOrder {
    std::string images;  // file names, each followed by ","
    std::string faces;   // face areas joined with ","
};
GalleryOrder galleryOrder(const std::vector<UserImage*>& shown, const std::vector<std::string>& images,
                          const std::vector<std::string>& faces);
