/*
 * Signs the player in with an identity that the server issues and a small text file keeps. login
 * asks for consent, askServer requests the identity, keep stores it, and api answers profile
 * queries from what is stored. Results reach the listener through later, which defers them by two
 * posted tasks. The callbacks hold a weak pointer to self_, so one that arrives after this object
 * is gone does nothing.
 */
#include "desktop/SocialStandIn.h"

#include <filesystem>
#include <fstream>

#include "desktop/DeviceCards.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"

namespace desktop {
namespace {

constexpr const char* kTag = "social";
constexpr const char* kFile = "social";

}  // namespace

// self_ owns just a pointer to this object, not the object. Locking a weak pointer to it tells
// whether the object still exists but does not keep it alive.
SocialStandIn::SocialStandIn(std::string dataDir, std::string apiAddress, std::string gameAddress)
    : dataDir_(std::move(dataDir)),
      api_(std::move(apiAddress)),
      game_(std::move(gameAddress)),
      self_(std::make_shared<SocialStandIn*>(this)) {}

SocialStandIn::~SocialStandIn() = default;

const std::optional<SocialStandIn::Identity>& SocialStandIn::identity() {
    if (read_) return identity_;
    // Set before the attempt, so a missing or unusable file is not read again on every call.
    read_ = true;
    std::ifstream in(std::filesystem::path(dataDir_) / kFile);
    Identity read;
    if (in && std::getline(in, read.id) && std::getline(in, read.name)) {
        // The picture line may be missing: an id line and a name line are enough, as long as the
        // id is not empty.
        std::getline(in, read.picture);
        if (!read.id.empty()) identity_ = std::move(read);
    }
    return identity_;
}

void SocialStandIn::keep(Identity identity) {
    std::ofstream out(std::filesystem::path(dataDir_) / kFile, std::ios::trunc);
    out << identity.id << '\n' << identity.name << '\n' << identity.picture << '\n';
    if (!out) eng::Log::warn(kTag, "cannot keep the social account in %s", dataDir_);
    // Takes effect in memory even when the file could not be written; the account then lasts until
    // the program ends.
    identity_ = std::move(identity);
    read_ = true;
}

bool SocialStandIn::isLoggedIn() {
    return identity().has_value();
}

// The requested permissions are ignored. Declining reports onPermission(false) without any
// onLogin.
void SocialStandIn::login(const std::vector<std::string>&) {
    cards::confirm("Social sign-in",
                   "Sign in to Tavlin with your social account? Tavlin will see your name and picture.", "Continue",
                   [alive = std::weak_ptr(self_)](bool yes) {
                       auto self = alive.lock();
                       if (!self) return;
                       if (!yes) {
                           (*self)->later([](SocialLoginListener& l) { l.onPermission(false, "cancelled"); });
                           return;
                       }
                       (*self)->askServer();
                   });
}

void SocialStandIn::askServer() {
    auto request = eng::HttpRequest::post(api_, {{"purpose", "localSocialIdentity"}});
    eng::Http::get().send(nullptr, std::move(request), [alive = std::weak_ptr(self_)](const eng::HttpResponse& reply) {
        auto self = alive.lock();
        if (!self) return;
        auto body = eng::Json::parse(reply.body);
        eng::Json result = body ? (*body)["result"] : eng::Json();
        // A body that does not parse, a result that is no object and an empty id all end the same
        // way, as "unavailable", and leave the stored identity untouched.
        if (!result.isObject() || result["id"].text().empty()) {
            eng::Log::warn(kTag, "the server issued no social account");
            (*self)->later([](SocialLoginListener& l) { l.onLogin(false, "unavailable"); });
            return;
        }
        (*self)->keep({result["id"].text(), result["name"].text(), result["picture"].text()});
        (*self)->later([](SocialLoginListener& l) {
            l.onLogin(true, "");
            l.onPermission(true, "email");
        });
    });
}

void SocialStandIn::api(const std::string& path, const std::string&, const Params&, const std::string& tag) {
    // Any path but "me", or no signed-in account, gets no answer at all. Calling identity() here
    // also loads the file, which the uses of identity_ below rely on.
    if (path != "me" || !identity()) return;
    eng::JsonWriter out;
    out.startObject();
    out.key("id").value(identity_->id);
    out.key("name").value(identity_->name);
    out.key("email").value("");
    // Nests the address as picture.data.url; the next line closes data and picture, the one after
    // it the whole answer.
    out.key("picture").startObject().key("data").startObject().key("url").value(identity_->picture);
    out.endObject().endObject();
    out.endObject();
    later([tag, text = out.text()](SocialLoginListener& l) { l.onAPI(tag, text); });
}

std::string SocialStandIn::pictureAddress(const std::string& userId, const std::string& query) {
    // No slash is inserted, so game_ has to end with one. User "7" with query "w=50" adds
    // up/uploads/social/7.png?w=50.
    return game_ + "up/uploads/social/" + userId + ".png?" + query;
}

void SocialStandIn::later(std::function<void(SocialLoginListener&)> fn) {
    // The outer task only posts the inner one, so fn never runs inside the call that asked for it.
    // mutable lets the outer task move its captures on instead of copying them.
    eng::Director::get().post([alive = std::weak_ptr(self_), fn = std::move(fn)]() mutable {
        eng::Director::get().post([alive = std::move(alive), fn = std::move(fn)] {
            auto self = alive.lock();
            if (!self) return;
            // Read at delivery: a login screen that has gone is no longer the listener.
            if (SocialLoginListener* listener = (*self)->listener()) fn(*listener);
        });
    });
}

}  // namespace desktop
