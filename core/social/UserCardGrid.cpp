#include "core/social/UserCardGrid.h"

#include <algorithm>
#include <cmath>

#include "core/common/Common.h"
#include "core/common/widgets/CustomButton.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kRegular = "Roboto-Regular.ttf";
constexpr const char* kBold = "Roboto-Bold.ttf";
constexpr float kGap = 26;
constexpr std::size_t kPlaceBytes = 15;
constexpr int kOldest = 120;

eng::Label* cardLabel(const std::string& text, const char* font, float size, eng::Color3 colour) {
    return Common::makeLabel(text.c_str(), font, size, {}, colour, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
}

constexpr int kNameChars = 12;
constexpr float kHeaderHeight = 60;

std::string cutAtCharacter(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

FriendsInfo FriendsInfo::fromReply(const eng::Json& item) {
    FriendsInfo user;
    user.userName = item["name"].text();
    user.userDob = item["dob"].text();
    user.userGender = item["gender"].text();
    user.userImage = item["profile_image"].text();
    user.userCity = item["city"].text();
    user.userCountry = item["country"].text();
    user.userDistance = item["hide_dob"].text("0");
    user.userIsOnline = item["is_online"].text();
    user.userToken = item["user_token"].text();
    return user;
}

int cardAge(const FriendsInfo& user) {
    if (user.userDistance == "1" || user.userDob.empty() || user.userDob.starts_with("0000")) return 0;
    const int age = Common::getUserAge(user.userDob);
    return age > 0 && age <= kOldest ? age : 0;
}

std::string cardPlace(const FriendsInfo& user) {
    const std::string place = Common::getUserLocation(user.userCity, user.userCountry);
    if (place.size() <= kPlaceBytes) return place;
    return cutAtCharacter(place, kPlaceBytes) + "...";
}

std::string cardName(const FriendsInfo& user) {
    std::string name = Common::descaped(user.userName);
    return Common::getTextWithLength(Common::getUserFirstName(name), kNameChars, false);
}

void cancelPendingImages(PendingImageRequests& requests) {
    for (const eng::Http::RequestId id : requests) eng::Http::get().cancel(id);
    requests.clear();
}

void drawUserCards(eng::ScrollView* view, const std::vector<FriendsInfo>& users, const std::string& emptyText,
                   bool more, float scrollOffset, const std::function<void(eng::Node* card)>& onTap,
                   PendingImageRequests* pending, bool header) {
    if (!view) return;
    if (pending) cancelPendingImages(*pending);
    view->removeAllChildren();
    const eng::Size area = view->contentSize();
    if (users.empty()) {
        view->setInnerContainerSize(area);
        auto* none = cardLabel(emptyText.empty() ? "No players to show." : emptyText, kRegular, 34, {230, 226, 255});
        none->setPosition(area.width / 2, area.height * 0.6f);
        view->addChild(none);
        return;
    }
    auto* sample = eng::Sprite::create("friendsLayer/cardBg.png");
    if (!sample) return;
    const eng::Size card = sample->contentSize();
    const int columns = std::max(1, static_cast<int>((area.width + kGap) / (card.width + kGap)));
    const int rows = static_cast<int>((users.size() + columns - 1) / columns);
    const float spinner = more ? 100.f : 0.f;
    const float top = header ? kHeaderHeight : 0.f;
    const float inner = std::max(area.height, top + rows * (card.height + kGap) + kGap + spinner);
    view->setInnerContainerSize({area.width, inner});
    const float left = (area.width - columns * card.width - (columns - 1) * kGap) / 2;
    for (std::size_t i = 0; i < users.size(); ++i) {
        const FriendsInfo& user = users[i];
        const int row = static_cast<int>(i) / columns, column = static_cast<int>(i) % columns;
        auto* back = eng::Sprite::create("friendsLayer/cardBg.png");
        back->setPosition(left + column * (card.width + kGap) + card.width / 2,
                          inner - top - kGap - row * (card.height + kGap) - card.height / 2);
        view->addChild(back);
        std::string address = user.userImage;
        if (!address.empty()) address = Common::getThumbProfileImage(address, "medium");
        if (auto* photo = CustomButton::create(
                "friend-default-image.png", "friend-default-image.png", "friend-default-image.png", address,
                [onTap](eng::Node* sender) { onTap(sender); }, "", false)) {
            photo->setName(user.userToken);
            photo->setAnimation(false);
            const float side = std::min(photo->contentSize().width, photo->contentSize().height);
            if (side > 0) photo->setScale(120.f / side);
            photo->setPosition(card.width / 2, card.height - 82);
            back->addChild(photo);
            if (pending && photo->pictureRequest() != 0) pending->push_back(photo->pictureRequest());
        }
        if (user.userIsOnline == "1") {
            if (auto* dot = eng::Sprite::create("friendsLayer/onlineDot.png")) {
                dot->setPosition(card.width / 2 + 48, card.height - 130);
                back->addChild(dot);
            }
        }
        auto* nameLabel = cardLabel(cardName(user), kBold, 30, {255, 200, 74});
        nameLabel->setPosition(card.width / 2, 78);
        back->addChild(nameLabel);
        const int age = cardAge(user);
        std::string line = cardPlace(user);
        if (age > 0) line = std::to_string(age) + (line.empty() ? "" : ", " + line);
        auto* place = cardLabel(line, kRegular, 22, {220, 216, 245});
        place->setPosition(card.width / 2, 38);
        back->addChild(place);
    }
    if (header) {
        const std::string text = "Recently Played with " + std::to_string(users.size()) + " Players";
        auto* title = cardLabel(text, kRegular, 32, {230, 226, 255});
        title->setAnchor({0, 0.5f});
        title->setPosition(left + 10, inner - kHeaderHeight / 2);
        view->addChild(title);
    }
    if (more) {
        if (auto* wait = eng::Sprite::create("friendsLayer/spinner.png")) {
            wait->setPosition(area.width / 2, 50);
            view->addChild(wait);
        }
    }
    const float travel = inner - area.height;
    if (travel > 0) view->jumpToPercentVertical(std::clamp(scrollOffset / travel * 100.f, 0.f, 100.f));
}
