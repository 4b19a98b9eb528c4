#pragma once
// The connecting scene: the way into the app and back after every lost connection. It waits for the
// web-API addresses, downloads the table art and emoji, shows the splash art and the connecting
// heart meanwhile, signs a new device up as a guest or refreshes the own profile, asks the host to
// connect, and then opens the login screen, the first-time panels or the home screen.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"

namespace eng {
class Json;
class Label;
class ProgressTimer;
class Sprite;
struct HttpResponse;
}  // namespace eng

class ApiCallback;
struct ApiEnvelope;
struct Download;
class CustomPopUpLayer;
class VideoPlayerLayer;

class ConnectionScene final : public eng::Scene {
public:
    static constexpr const char* kSceneName = "CONNECTION_SCENE";
    /// A new connecting scene that runs its whole start-up sequence; null when it cannot be built.
    static ConnectionScene* createScene();
    /// The running scene when it is a connecting scene, else null.
    static ConnectionScene* running();
    /// The pictures of the splash that a launch shows first.
    static std::vector<std::string> splashPictures();

    /// Seconds of the heart loading, and the least time a first start shows the connecting animation.
    static constexpr float MIN_LOADING_TIME = 8.0f;
    static constexpr int kRetryPopupTag = 123;
    static constexpr int kRestartPopupTag = 143;

    // ---- the start-up sequence ----
    void intializeVariables();
    void checkAppVersion();
    void checkBaseUrl(float);
    void getCurrentLocation();
    void getOfferInformation();
    void waitForDownloading(float);
    void moveToNextScreen(float);
    /// Sends the user token to the host and asks it to connect; the answer is the "connection" event.
    void retryConnection(eng::Node* sender);
    /// After the host connected: the login screen, the first-time panels or the home screen.
    void openHomeScene();
    void updateUserLocation();
    /// The own profile before the home screen, whatever the server decided.
    void onUserProfileUpdateCallBack(const ApiEnvelope& reply);
    void checkConnectionStatus(float);
    void openSplashScene();
    /// The host could not connect: "Unable To connect", whose "Retry" asks the host again.
    void showUserDisconnectedPopUp();
    void retry(eng::Node* sender);
    void clickOnsplashScene(eng::Node* sender);
    void removeVideo();
    void resumeVideo();

    // ---- splash art and the connecting animation ----
    void addVideo();
    void addSplashVideo(float);
    void createComponents();
    void startHeartMatchAnimation();
    void startHeartLoading();
    void updateConnectingDots(float);
    void onVideoPlayComplete(eng::Node* sender, int event);
    void loadSpineGraphics(float) {}

    // ---- the resource download ----
    void getOnlineImages();
    /// The resource list, whatever the server decided.
    void onGetOnlineImagesComplete(const ApiEnvelope& reply);
    void saveImage(const std::string& localName, const std::string& address);
    void saveFile(const std::string& relativeName, const std::string& address, const std::string& folder);
    void updateFileDownload(float);
    void loadImage(const std::string& localName, const std::string& address);
    void loadFile(const std::string& path, const std::string& address);
    void onRequestImgCompleted(const std::string& localName, const std::string& address, const Download& download,
                               std::optional<eng::Image> picture);
    void onRequestFileCompleted(const std::string& path, const Download& download);
    /// A picture was saved (or could not be): counted, or asked for again.
    void imageDownload(const std::string& localName, bool ok);
    void reloadImages(eng::Node* sender);
    void addProgressBar();
    [[nodiscard]] std::string readFile(const std::string& path) const;

    // ---- what tests and the driver read ----
    [[nodiscard]] bool isLeaveAllowed() const { return leaveAllowed; }
    [[nodiscard]] int connectingDots() const { return dotCount; }
    [[nodiscard]] eng::Label* connectingText() const { return connectingLabel; }
    [[nodiscard]] eng::ProgressTimer* rightHalf() const { return rightHeartTimer; }
    [[nodiscard]] eng::ProgressTimer* leftHalf() const { return leftHeartTimer; }
    [[nodiscard]] int queuedImages() const { return imagesQueued; }
    [[nodiscard]] int queuedFiles() const { return filesQueued; }

    ConnectionScene();

private:
    /// reply, where a status other than 200 ends in this scene's "Retry" (a failed transfer in the client's popup).
    template <class Reply>
    Reply retryingOnFailure(Reply reply);
    /// This scene's "Retry" for a reply of that HTTP code that it cannot use; none for a failed transfer.
    void offerRetry(long code);
    /// The guest sign-up's or the own profile's reply, decided by its popup record.
    ApiCallback accountReply(bool guestSignUp);
    bool setUp();
    void showUnableToConnect(int tag, void (ConnectionScene::*onRetry)(eng::Node*));
    void acceptAccount(const eng::Json& result, bool guestSignUp);
    void showAccountPopup(const ApiEnvelope& reply, bool guestSignUp);
    bool forgetUnknownAccount(const ApiEnvelope& reply);
    void queueEmojiSet(const eng::Json& list, const std::string& set);
    void queueThemeArt(const eng::Json& list, const std::string& localPrefix, const std::string& serverFolder);
    void onFileSaved(const std::string& path, bool ok);
    void showProgress();
    void completeDownload();
    /// Asks again for a picture or file that did not arrive whole; false once its retries are spent.
    bool requestAgain(const std::string& key);
    [[nodiscard]] std::string gameUrl() const;

    // the start-up sequence
    bool leaveAllowed = false;
    int connectionLostCount = 0;
    eng::Handle<CustomPopUpLayer> retryPopup;
    eng::Handle<CustomPopUpLayer> restartPopup;
    eng::Handle<VideoPlayerLayer> videoLayer;

    // the animation; the tree owns the nodes, which live as long as the scene
    eng::Sprite* tableSprite = nullptr;
    eng::Sprite* queenHeart = nullptr;
    eng::Sprite* kingHeart = nullptr;
    eng::ProgressTimer* rightHeartTimer = nullptr;
    eng::ProgressTimer* leftHeartTimer = nullptr;
    eng::Label* connectingLabel = nullptr;
    int dotCount = 1;
    eng::Node* progressBar = nullptr;

    // the download
    std::string resourceVersion = "1";
    std::map<std::string, std::string> fileQueue;
    std::map<std::string, std::string> imageQueue;
    std::map<std::string, std::string> imageRetryList;
    std::map<std::string, std::string> fileRetryList;
    std::map<std::string, int> retries;  // by local name or path
    bool anyResourceLost = false;        // a file given up on: the version is not stored
    int imagesQueued = 0, imagesSaved = 0, filesQueued = 0, filesSaved = 0;
};
