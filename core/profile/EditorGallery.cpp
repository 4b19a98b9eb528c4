/*
 * Works out the two things a photo reorder needs: the new display order after one photo is dropped
 * on another, and the file-name and face-area texts that describe it.
 */
#include "core/profile/EditorGallery.h"

#include <algorithm>

std::string galleryFileName(const std::string& imageUrl) {
    const std::size_t slash = imageUrl.rfind('/');
    return slash == std::string::npos ? imageUrl : imageUrl.substr(slash + 1);
}

void moveBefore(std::vector<UserImage*>& shown, const UserImage* selected, const UserImage* target) {
    const auto from = std::find(shown.begin(), shown.end(), selected);
    const auto to = std::find(shown.begin(), shown.end(), target);
    if (from == shown.end() || to == shown.end() || from == to) return;
    // Either way round the selected record lands where the target stood.
    if (from < to) {
        // Dragging forwards: with a, b, c, d shown, a dropped on c gives b, c, a, d.
        std::rotate(from, from + 1, to + 1);
    } else {
        // Dragging backwards: d dropped on b gives a, d, b, c.
        std::rotate(to, from, from + 1);
    }
}

GalleryOrder galleryOrder(const std::vector<UserImage*>& shown, const std::vector<std::string>& images,
                          const std::vector<std::string>& faces) {
    GalleryOrder order;
    bool first = true;
    // The flag, not a test for empty text, decides the comma, so an empty first face area still
    // keeps its place in the list.
    auto add = [&order, &first](const std::string& url, const std::string& face) {
        order.images += galleryFileName(url) + ",";
        order.faces += (first ? "" : ",") + face;
        first = false;
    };
    for (const UserImage* record : shown) add(record->imageUrl, record->faceArea);
    for (std::size_t i = shown.size(); i < images.size(); ++i)
        add(images[i], i < faces.size() ? faces[i] : kNoFaceArea);
    return order;
}
