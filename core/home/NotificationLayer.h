#pragma once
// The in-app notification banner: the sender's picture and "first name + text" in a bubble tinted by
// the kind, sliding down from the top edge, resting three seconds and sliding back; node
// "NOTIFICATION_LAYER". Also the banner of chat replies while no conversation is open.

#include <optional>
#include <string>

#include "core/host/HostRecords.h"
#include "engine/render/ColorLayer.h"

namespace eng {
class Json;
class Label;
class NineSlice;
}  // namespace eng

class NotificationLayer : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "NOTIFICATION_LAYER";

    static NotificationLayer* create(HostEventRecord record);
    NotificationLayer();

    bool init(HostEventRecord record);
    /// Slides in, rests three seconds, slides out and removes itself.
    void showNotificationLayer();
    void removeNotificationLayer();
    void clickOnCrossBtn(eng::Node* sender);
    void clickOnNotification(eng::Node* sender);
    /// Asks for the own friends (first page of 50); the reply replaces "friends" of the own record
    /// and refreshes the home friends strip or the lobby's corner badges.
    void updateFriendList();
    static void onGetUserFriendRequestCompleted(const eng::Json& friends);

    /// The text shown: the title's first word, a blank and the text.
    [[nodiscard]] const std::string& shownText() const { return storedShownText; }
    /// The picture fetched, empty when the record has none.
    [[nodiscard]] const std::string& pictureAddress() const { return storedPictureAddress; }
    [[nodiscard]] eng::Node* bubble() const { return storedBubble.get(); }

    /// The banner's colour for a kind; none for a kind it does not know.
    static std::optional<eng::Color3> tintOf(const HostEventRecord& record);

private:
    [[nodiscard]] float restingX() const;

    HostEventRecord record;
    std::string storedShownText;
    std::string storedPictureAddress;
    eng::Handle<eng::Node> storedBubble;
};
