#pragma once
// A menu item that shows a packaged picture until a picture from a web address replaces it; a tap
// calls back on the next frame.

#include <functional>
#include <optional>
#include <string>

#include "engine/render/Image.h"
#include "engine/ui/Menu.h"

struct Download;

class ImageDownload : public eng::MenuItemImage {
public:
    using Callback = std::function<void(eng::Node* sender)>;

    static ImageDownload* create(const std::string& imageFile, const std::string& pictureAddress, Callback callback);
    bool initObject(const std::string& imageFile, const std::string& pictureAddress, Callback callback);

    void loadImage(const std::string& address);
    /// The pressed look with a short fade; unselected is the item's own release.
    void setSelected(bool selected) override;
    void onMenuItemClicked(eng::Node* sender);
    [[nodiscard]] bool pictureArrived() const { return arrived; }

    static constexpr float kShareOfScreen = 0.1f;

private:
    void onRequestImgCompleted(const Download& download, std::optional<eng::Image> image);

    Callback callback;
    std::string address;
    bool arrived = false;
};
