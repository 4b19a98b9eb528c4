// The resource download of the connecting scene: emoji pictures and skeletons, the art of table theme
// 1 and of the pro tables, saved in the writable folder and versioned by the server.

#include <fstream>

#include <fmt/format.h>

#include "core/app/ConnectionScene.h"
#include "core/common/Common.h"
#include "core/common/PictureDownload.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/net/ApiFunctions.h"
#include "engine/action/Action.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace {

/// Tries of one picture or file beyond the first, after which it is given up for this start.
constexpr int kMostRetries = 3;
constexpr float kStepSeconds = 0.1f;
constexpr float kCompletionSeconds = 1.0f;
constexpr float kHalfHeart = 50;
constexpr std::size_t kMostLineBytes = 5000;
constexpr int kBarZ = 5, kBarFillZ = 10;

constexpr const char* kEmojiPictures = "up/uploads/resources/Emoji/";
constexpr const char* kEmojiSkeletons = "up/uploads/resources/skeletons/";
constexpr const char* kThemeArt = "up/uploads/resources_hd/";

/// Whether a name from the server may become part of a local file name and an address: one plain name,
/// no folder step, no "..", no control byte.
bool isPlainResourceName(const std::string& name) {
    if (name.empty() || name.find_first_of("/\\") != std::string::npos) return false;
    if (name.find("..") != std::string::npos) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace

std::string ConnectionScene::gameUrl() const {
    return Common::getUserDefaultStringValue("po_php_api_game_url", "NOT_SET");
}

void ConnectionScene::getOnlineImages() {
    resourceVersion = Common::getUserDefaultStringValue("current_resource_version", "1");
    // Every reply that is JSON is read, whatever its HTTP code or status: without a list of status 1 the stored
    // version and art stay. Only a body that is no JSON asks for "Retry".
    ApiFunctions().sendGetAllGameImages(
        onResult(this, [this](const ApiEnvelope& reply) { onGetOnlineImagesComplete(reply); })
            .anyStatus()
            .whenRefused([this](long code) { offerRetry(code); }),
        resourceVersion);
}

void ConnectionScene::onGetOnlineImagesComplete(const ApiEnvelope& reply) {
    if (eng::Director::get().runningScene() != this) return;
    const eng::Json& result = reply.result;
    auto& settings = eng::Settings::get();
    if (result.has("emo_girls_str")) settings.setText("Girl_emo_list", result["emo_girls_str"].text());
    if (result.has("emo_boys_str")) settings.setText("Boy_emo_list", result["emo_boys_str"].text());
    if (reply.accepted()) {
        // Without a version of text the stored one stays, so the next start asks again.
        if (result["version_id"].isString()) resourceVersion = result["version_id"].text();
        queueEmojiSet(result["emoji"]["boy"], "boy");
        queueEmojiSet(result["emoji"]["girl"], "girl");
        queueThemeArt(result["theme"]["theme-1"], "theme_1", "theme1/");
        if (result["theme"].has("pro-table")) queueThemeArt(result["theme"]["pro-table"], "pro-table", "pro-table/");
    }
    imagesSaved = 0;
    schedule("updateFileDownload", [this](float dt) { updateFileDownload(dt); });
}

void ConnectionScene::queueEmojiSet(const eng::Json& list, const std::string& set) {
    for (const eng::Json& emoji : list.elements()) {
        std::string icon = emoji["icon_name"].text();
        std::string spine = emoji["spine_name"].text();
        if (isPlainResourceName(icon))
            saveImage(fmt::format("{}_{}.png", set, icon),
                      fmt::format("{}{}{}/{}.png", gameUrl(), kEmojiPictures, set, icon));
        if (isPlainResourceName(spine))
            saveFile(fmt::format("{}/{}.json", set, spine),
                     fmt::format("{}{}{}/{}.json", gameUrl(), kEmojiSkeletons, set, spine), set);
    }
}

void ConnectionScene::queueThemeArt(const eng::Json& list, const std::string& localPrefix,
                                    const std::string& serverFolder) {
    for (const eng::Json& art : list.elements()) {
        std::string icon = art["icon_name"].text();
        if (isPlainResourceName(icon))
            saveImage(localPrefix + icon, fmt::format("{}{}{}{}", gameUrl(), kThemeArt, serverFolder, icon));
    }
}

void ConnectionScene::saveImage(const std::string& localName, const std::string& address) {
    imageRetryList.emplace(localName, address);
    if (imageQueue.emplace(localName, address).second) ++imagesQueued;
}

void ConnectionScene::saveFile(const std::string& relativeName, const std::string& address, const std::string& folder) {
    auto& files = eng::Files::get();
    std::string path = files.writableDir() + relativeName;
    files.createDirectories(files.writableDir() + folder);
    fileRetryList.emplace(path, address);
    if (fileQueue.emplace(path, address).second) ++filesQueued;
}

void ConnectionScene::updateFileDownload(float) {
    if (!fileQueue.empty()) {
        auto [path, address] = *fileQueue.begin();
        fileQueue.erase(fileQueue.begin());
        loadFile(path, address);
        return;
    }
    if (!imageQueue.empty()) {
        auto [name, address] = *imageQueue.begin();
        imageQueue.erase(imageQueue.begin());
        loadImage(name, address);
        return;
    }
    if (imagesQueued != imagesSaved || filesQueued != filesSaved) return;
    completeDownload();
}

void ConnectionScene::completeDownload() {
    if (imagesQueued > 0) leaveAllowed = true;
    for (eng::ProgressTimer* half : {rightHeartTimer, leftHeartTimer}) {
        if (!half) continue;
        half->stopActions();
        half->run(eng::progressTo(kCompletionSeconds, kHalfHeart));
    }
    unschedule("updateFileDownload");
    Common::isAllResourceLoded = true;
    auto& settings = eng::Settings::get();
    settings.setBoolean("All_Images_Download", true);
    // A resource given up on is asked for again at the next start, under the old version.
    if (!anyResourceLost) settings.setText("current_resource_version", resourceVersion);
    settings.flush();
}

void ConnectionScene::loadImage(const std::string& localName, const std::string& address) {
    downloadPicture(this, address, Queueing::Queued, localName,
                    [this, localName, address](const Download& download, std::optional<eng::Image> picture) {
                        onRequestImgCompleted(localName, address, download, std::move(picture));
                    });
}

void ConnectionScene::onRequestImgCompleted(const std::string& localName, const std::string& address, const Download&,
                                            std::optional<eng::Image> picture) {
    if (!picture) {
        imageDownload(localName, false);
        return;
    }
    eng::TextureCache::get().add(address, *picture);
    std::string path = eng::Files::get().writableDir() + localName;
    // Saved by its name's ending and read back, so that only a picture that loads counts as saved.
    imageDownload(localName, picture->save(path) && eng::Image::load(path).has_value());
}

void ConnectionScene::loadFile(const std::string& path, const std::string& address) {
    downloadFile(this, address, Queueing::Queued, path,
                 [this, path](const Download& download) { onRequestFileCompleted(path, download); });
}

// An error page is no skeleton: only a whole 200 reply is written.
void ConnectionScene::onRequestFileCompleted(const std::string& path, const Download& download) {
    if (!download.ok()) {
        onFileSaved(path, false);
        return;
    }
    eng::Files::get().writeAsync(this, path, download.reply.body, [this, path](bool ok) { onFileSaved(path, ok); });
}

void ConnectionScene::imageDownload(const std::string& localName, bool ok) {
    if (!ok && requestAgain(localName)) return;
    if (!ok) anyResourceLost = true;
    ++imagesSaved;
    showProgress();
}

void ConnectionScene::onFileSaved(const std::string& path, bool ok) {
    if (!ok && requestAgain(path)) return;
    if (!ok) anyResourceLost = true;
    ++filesSaved;
    showProgress();
}

bool ConnectionScene::requestAgain(const std::string& key) {
    if (++retries[key] > kMostRetries) return false;
    if (auto file = fileRetryList.find(key); file != fileRetryList.end()) {
        loadFile(file->first, file->second);
        return true;
    }
    for (const auto& [name, address] : imageRetryList) {
        if (!Common::checkStringMatch(name, key)) continue;
        loadImage(name, address);
        return true;
    }
    return false;
}

void ConnectionScene::showProgress() {
    int queued = imagesQueued + filesQueued;
    if (queued == 0) return;
    float percent = float(imagesSaved + filesSaved) / float(queued) * 100.0f;
    for (eng::ProgressTimer* half : {rightHeartTimer, leftHeartTimer}) {
        if (!half) continue;
        half->stopActions();
        half->run(eng::progressTo(kStepSeconds, percent * 0.5f));
    }
}

void ConnectionScene::reloadImages(eng::Node*) {
    if (retryPopup && childByTag(kRetryPopupTag)) retryPopup->removeFromParent();
    getOnlineImages();
}

// The download bar: no start shows it.
void ConnectionScene::addProgressBar() {
    if (progressBar) return;
    auto* track = eng::Sprite::create("progressBarBg.png");
    auto* fill = eng::ProgressTimer::create(eng::Sprite::create("progressBar.png"));
    if (!track || !fill) return;
    track->setPosition(contentSize().width / 2, 0);
    Common::setScreenDimension(track);
    addChild(track, kBarZ);
    fill->setKind(eng::ProgressTimer::Kind::Bar);
    fill->setMidpoint({0, 0.5f});
    fill->setBarChangeRate({1, 0});
    fill->setAnchor({0, 0});
    fill->setPosition(0, 0);
    track->addChild(fill, kBarFillZ);
    progressBar = track;
    if (imagesQueued + filesQueued == imagesSaved + filesSaved) fill->run(eng::progressTo(MIN_LOADING_TIME, 100));
}

std::string ConnectionScene::readFile(const std::string& path) const {
    std::ifstream in(path);
    if (!in) {
        Common::printCall("can not open file %s", path.c_str());
        return {};
    }
    std::string line;
    std::getline(in, line);
    if (line.size() > kMostLineBytes) line.resize(kMostLineBytes);
    return line;
}
