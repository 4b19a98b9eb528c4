/*
 * Hands out the plugin last installed, or a do-nothing one that is built on first use.
 */
#include "core/account/SocialLogin.h"

namespace {

SocialLogin& silentPlugin() {
    static SocialLogin plugin;
    return plugin;
}

SocialLogin* installed = nullptr;

}  // namespace

SocialLogin& SocialLogin::current() {
    return installed ? *installed : silentPlugin();
}

void SocialLogin::install(SocialLogin* plugin) {
    installed = plugin;
}
