#pragma once
// Counts what waits for the user (friend requests and stored table invitations) for the badges.

class NotificationCalculator {
public:
    /// Starts the recount; the reply later sets Common::totalNotifications and the badge on show.
    void getTotalNotification();
};
