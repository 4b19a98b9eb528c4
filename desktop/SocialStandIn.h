#pragma once
// The social network's sign-in on the desktop: the local server issues the identity (an id it can check
// at the login, a name and a portrait), and the data folder keeps it, as a phone keeps its signed-in
// social account. Answers reach the listener on later frames.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/account/SocialLogin.h"

namespace desktop {

class SocialStandIn final : public SocialLogin {
public:
    SocialStandIn(std::string dataDir, std::string apiAddress, std::string gameAddress);
    ~SocialStandIn() override;

    bool isLoggedIn() override;
    void login(const std::vector<std::string>& permissions) override;
    void api(const std::string& path, const std::string& method, const Params& params, const std::string& tag) override;
    std::string pictureAddress(const std::string& userId, const std::string& query) override;

private:
    struct Identity {
        std::string id, name, picture;
    };
    const std::optional<Identity>& identity();
    void keep(Identity identity);
    void askServer();
    void later(std::function<void(SocialLoginListener&)> fn);

    std::string dataDir_, api_, game_;
    std::optional<Identity> identity_;
    bool read_ = false;
    std::shared_ptr<SocialStandIn*> self_;
};

}  // namespace desktop
