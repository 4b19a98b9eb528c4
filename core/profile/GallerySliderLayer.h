#pragma once
// The full-screen photo viewer of the profile screens: one gallery photo a page, turned by a swipe or the
// arrows, shown once every photo has arrived or failed; closed by its close button or Back. It also carries
// the own gallery's delete path. Node "GALLERY_SLIDER_LAYER", on the running scene above everything.

#include <string>
#include <vector>

#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPageView.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "engine/render/ColorLayer.h"

namespace eng {
struct HttpResponse;
}
struct ApiEnvelope;

class GallerySliderLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "GALLERY_SLIDER_LAYER";
    static constexpr float kPollSeconds = 1.0f;

    /// images is a comma list of photo addresses. The two flags are kept for the openers' sake; nothing reads
    /// them. The caller puts the viewer on a scene.
    static GallerySliderLayer* create(int startIndex, const std::string& images, bool firstFlag, bool secondFlag);
    /// Creates the viewer and shows it above everything, centred in the window.
    static GallerySliderLayer* show(int startIndex, const std::string& images, bool firstFlag, bool secondFlag);

    void removeLayer(eng::Node* sender);
    void leftArrowClicked(eng::Node* sender);
    void rightArrowClicked(eng::Node* sender);
    void checkImageDownloaded(float delta);

    void showDeleteImageConfirmBox(eng::Node* sender);
    void deleteImageFromGallery(eng::Node* sender);
    void onUserGalleryImageDeleteComplete(const ApiEnvelope& reply);

    [[nodiscard]] CustomPageView* pageView() const { return storedPageView.get(); }
    [[nodiscard]] eng::Node* contentLayer() const { return content.get(); }
    [[nodiscard]] const std::vector<std::string>& urls() const { return storedUrls; }

private:
    void initializeVariables();
    void createComponents();
    void addPages(eng::Size pageSize);
    void addControls();
    void onPageTurned();
    void setArrow(CustomButton* arrow, bool enabled, const char* normal, const char* disabled);

    std::string images;
    eng::Handle<CustomPageView> storedPageView;
    int startIndex = 0;
    eng::Handle<eng::Node> content;
    eng::Handle<eng::Node> loader;
    std::vector<std::string> storedUrls;
    std::vector<eng::Ref<CustomButton>> pageButtons;
    eng::Handle<CustomPopUpLayer> deleteConfirmation;
    bool firstFlag = false, secondFlag = false;
    eng::Handle<CustomButton> leftArrow, rightArrow;
};
