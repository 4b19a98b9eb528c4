/*
 * Carries out the engine's platform requests through SDL and, for addresses, a spawned xdg-open.
 * An address must pass the scheme and character check before a child is started; the child's id
 * then goes into children_, which reapChildren and the destructor go through without blocking. The
 * text input flag mirrors what SDL was last told, so SDL hears of changes only.
 */
#include "desktop/SdlPlatform.h"

#include <algorithm>
#include <cctype>

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/io/Log.h"

extern char** environ;

namespace desktop {
namespace {

constexpr const char* kTag = "host";

bool startsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); });
}

// Runs program with one argument, its output silenced; returns the child's id or -1.
int spawnQuietly(const char* program, const std::string& argument) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string name = program, arg = argument;
    char* argv[] = {name.data(), arg.data(), nullptr};
    pid_t pid = -1;
    int failed = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number, and pid is meaningful only when that is 0. The -1
    // must not reach children_: waitpid(-1) would collect any child, the local server included.
    return failed ? -1 : pid;
}

}  // namespace

SdlPlatform::~SdlPlatform() {
    for (int pid : children_) waitpid(pid, nullptr, WNOHANG);
}

bool SdlPlatform::isOpenableUrl(const std::string& url) {
    if (!startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://")) return false;
    // Without the cast, a UTF-8 byte above 0x7f would be negative where char is signed, and be
    // refused as if it were a control byte.
    bool clean = std::none_of(url.begin(), url.end(), [](char c) { return (unsigned char)c <= ' ' || c == 0x7f; });
    return clean && url.size() > url.find("://") + 3;
}

void SdlPlatform::openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) {
        eng::Log::warn(kTag, "refused to open an address that is not http(s) (%zu bytes)", url.size());
        return;
    }
    int pid = spawnQuietly("xdg-open", url);
    if (pid < 0) {
        eng::Log::warn(kTag, "cannot run xdg-open");
        return;
    }
    children_.push_back(pid);
    eng::Log::info(kTag, "opening an address in the browser");
}

void SdlPlatform::reapChildren() {
    // 0 means that the child still runs. Its id (ended) and -1 (nothing to wait for) both drop the
    // entry.
    std::erase_if(children_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void SdlPlatform::vibrate(float seconds) {
    eng::Log::info(kTag, "vibrate for %.2f s", seconds);
}

std::string SdlPlatform::clipboardText() {
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void SdlPlatform::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void SdlPlatform::setTextInputActive(bool active) {
    if (active == textInputActive_) return;
    textInputActive_ = active;
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace desktop
