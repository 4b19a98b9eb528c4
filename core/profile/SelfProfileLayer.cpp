#include "core/profile/SelfProfileLayer.h"

void SelfProfileLayer::updateProfileImage() {
    // TODO: reload the header photo
}

void SelfProfileLayer::updateGalleryImages() {
    // TODO: redraw the gallery
}
