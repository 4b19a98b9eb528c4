#pragma once
// The social network's sign-in as the login screen sees it: a plugin that the host installs, and the
// listener that hears its answers. Every answer comes later, on the frame thread, never inside the call.

#include <map>
#include <string>
#include <vector>

/// The eleven callbacks of the plugin, in its own order; the login screen acts on a few of them.
class SocialLoginListener {
public:
    virtual ~SocialLoginListener() = default;
    virtual void onLogin(bool success, const std::string& message) = 0;
    virtual void onSharedSuccess(const std::string& message) = 0;
    virtual void onSharedFailed(const std::string& message) = 0;
    virtual void onSharedCancel() = 0;
    /// The answer of a graph request: its tag and the reply text (JSON).
    virtual void onAPI(const std::string& tag, const std::string& text) = 0;
    virtual void onPermission(bool granted, const std::string& message) = 0;
    virtual void onFetchFriends(bool success, const std::string& message) = 0;
    virtual void onRequestInvitableFriends(const std::string& text) = 0;
    virtual void onInviteFriendsWithInviteIdsResult(bool success, const std::string& message) = 0;
    virtual void onInviteFriendsResult(bool success, const std::string& message) = 0;
    virtual void onGetUserInfo(const std::string& userId) = 0;
};

/// The plugin. The one installed before any host installs its own signs nobody in and answers nothing.
class SocialLogin {
public:
    using Params = std::map<std::string, std::string>;

    virtual ~SocialLogin() = default;
    static SocialLogin& current();
    /// Null puts the silent plugin back.
    static void install(SocialLogin* plugin);

    virtual void init() {}
    void setListener(SocialLoginListener* listener) { storedListener = listener; }
    [[nodiscard]] SocialLoginListener* listener() const { return storedListener; }

    [[nodiscard]] virtual bool isLoggedIn() { return false; }
    /// Asks the user to sign in with these read permissions; the permission callback reports the outcome.
    virtual void login(const std::vector<std::string>& permissions) { (void)permissions; }
    virtual void api(const std::string& path, const std::string& method, const Params& params, const std::string& tag) {
        (void)path, (void)method, (void)params, (void)tag;
    }
    /// The friend list as the plugin last read it; the login screen asks for it and has no use for it.
    virtual std::vector<std::string> friends() { return {}; }
    /// The address of a user's picture, with the query text appended.
    [[nodiscard]] virtual std::string pictureAddress(const std::string& userId, const std::string& query) {
        (void)userId, (void)query;
        return {};
    }

private:
    SocialLoginListener* storedListener = nullptr;
};
