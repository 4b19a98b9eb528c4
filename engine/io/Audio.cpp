/*
 * Plays effects and music through SDL_mixer, with open_ as the gate: while it is false, play calls
 * do nothing, though volumes are still remembered. An effect is loaded once into chunks_, put on a
 * free channel and given an id, which playing_ stores under that channel. Later calls turn the id
 * back into a channel through channelOf, and the mixer's finish callback sets the entry to 0
 * again. Music has one slot, so a new file replaces the one loaded before it.
 */
#include "engine/io/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace eng {

namespace {

constexpr const char* kTag = "audio";
constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
// At 44100 frames a second, 1024 frames last about 23 ms, which is roughly the delay one buffer
// adds before a sound is heard.
constexpr int kBufferFrames = 1024;
constexpr int kLoopForever = -1;

// NaN would pass through clamp unchanged and has no meaningful integer after lround, so each
// non-finite volume becomes 0. That includes positive infinity, which gives silence and not full
// volume.
float unit(float volume) {
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

// Maps 0 to 1 onto the mixer's integer scale, which ends at MIX_MAX_VOLUME (128): 0.5 gives 64,
// and 1.7 is first clamped to 1 and gives 128.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(unit(volume) * MIX_MAX_VOLUME));
}

/// While the log is off, what the sound libraries write to standard error of their own accord (on a
/// machine without a sound card, several lines) is held back, so that the terminal stays quiet.
class QuietErrors {
public:
    QuietErrors() {
        if (Log::enabled()) return;
        // Text already buffered must leave before the descriptor is switched, or it would end up
        // in /dev/null. The destructor flushes for the opposite reason. The descriptor belongs to
        // the whole process, so other threads' error output is held back too in the meantime.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    // saved_ is still -1 when the log is on or dup failed, and then there is nothing to restore.
    ~QuietErrors() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    // A copy would restore and close the same saved descriptor a second time.
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

Audio& Audio::get() {
    static Audio audio;
    return audio;
}

Audio::~Audio() {
    close();
}

bool Audio::open() {
    if (open_) return true;
    QuietErrors quiet;
    // Sound brings up SDL's events, whose quit events would swallow SIGINT and SIGTERM; the host catches them itself
    // when it wants to, and else they end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info(kTag, "no sound device (%s); the game runs silent", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // Each failure undoes just the steps that succeeded before it, in reverse order, so open() can
    // be tried again later.
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
        Log::info(kTag, "cannot open the sound device (%s); the game runs silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // The ids are cleared before the callback is registered, so a late clearing cannot wipe out a
    // live effect's id.
    for (auto& id : playing_) id = 0;
    Mix_ChannelFinished(&Audio::channelFinished);
    open_ = true;
    // The music volume may have been set while the device was closed. Effect volumes need no such
    // step, because playEffect applies them for each play.
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    return true;
}

void Audio::close() {
    if (!open_) return;
    // Playback stops before any sound is freed, since the mixer reads the sample data while it
    // plays. The callback is still registered at this point, so halting also zeroes the ids in
    // playing_.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_ChannelFinished(nullptr);
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    chunks_.clear();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicFile_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

// Runs inside the mixer, possibly on its audio thread, where calling SDL_mixer functions is not
// allowed. It therefore does no more than store an atomic 0.
void Audio::channelFinished(int channel) {
    if (channel >= 0 && channel < kChannels) get().playing_[static_cast<std::size_t>(channel)] = 0;
}

// The cache key is the name as given, not the resolved path, so a cached name keeps its sound even
// if the search folders change. A failed load is not cached, and the next call tries again.
Mix_Chunk* Audio::chunk(const std::string& file) {
    auto found = chunks_.find(file);
    if (found != chunks_.end()) return found->second;
    const std::string path = Files::get().fullPath(file);
    Mix_Chunk* loaded = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!loaded) {
        Log::warn(kTag, "cannot load the sound %s", file);
        return nullptr;
    }
    chunks_.emplace(file, loaded);
    return loaded;
}

// Ids count upwards, so a stale id does not hit a newer effect. If id 7 ends on channel 3 and id 8
// starts there, stopEffect(7) finds no channel and does nothing.
int Audio::channelOf(EffectId id) const {
    if (id <= 0) return -1;
    for (int channel = 0; channel < kChannels; ++channel)
        if (playing_[static_cast<std::size_t>(channel)] == id) return channel;
    return -1;
}

// The effect's own volume and the general one multiply: 0.5 times 0.5 is 0.25, which the mixer
// gets as 32.
void Audio::applyVolume(int channel) {
    Mix_Volume(channel, mixerVolume(ownVolume_[static_cast<std::size_t>(channel)] * effectsVolume_));
}

Audio::EffectId Audio::playEffect(const std::string& file, bool loop, float volume) {
    if (!open_) return 0;
    Mix_Chunk* sound = chunk(file);
    if (!sound) return 0;
    // The loop argument counts repeats after the first play, so 0 plays the sound once.
    const int channel = Mix_PlayChannel(-1, sound, loop ? kLoopForever : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel busy
    const EffectId id = nextId_++;
    playing_[static_cast<std::size_t>(channel)] = id;
    ownVolume_[static_cast<std::size_t>(channel)] = unit(volume);
    applyVolume(channel);
    return id;
}

void Audio::stopEffect(EffectId id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void Audio::pauseEffect(EffectId id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_Pause(channel);
}

void Audio::resumeEffect(EffectId id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
}

bool Audio::isEffectPlaying(EffectId id) const {
    const int channel = channelOf(id);
    // Mix_Playing also reports a paused channel as playing, hence the second test.
    return channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel);
}

bool Audio::isEffectPaused(EffectId id) const {
    const int channel = channelOf(id);
    return channel >= 0 && Mix_Paused(channel);
}

void Audio::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void Audio::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}

void Audio::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

void Audio::preloadEffect(const std::string& file) {
    if (open_) chunk(file);
}

void Audio::unloadEffect(const std::string& file) {
    auto found = chunks_.find(file);
    if (found == chunks_.end()) return;
    // A channel still remembers its last chunk after finishing, so Mix_Playing must confirm that
    // it is in use. While the device is closed chunks_ is empty, and the early return above keeps
    // the mixer from being called.
    for (int channel = 0; channel < kChannels; ++channel)
        if (Mix_GetChunk(channel) == found->second && Mix_Playing(channel)) Mix_HaltChannel(channel);
    Mix_FreeChunk(found->second);
    chunks_.erase(found);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = unit(volume);
    if (!open_) return;
    for (int channel = 0; channel < kChannels; ++channel) applyVolume(channel);
}

void Audio::playMusic(const std::string& file, bool loop) {
    if (!open_) return;
    // Asking for the loaded file again skips the load but still starts it from the beginning.
    if (file != musicFile_ || !music_) {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        const std::string path = Files::get().fullPath(file);
        music_ = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
        musicFile_ = music_ ? file : std::string();
        if (!music_) {
            Log::warn(kTag, "cannot load the music %s", file);
            return;
        }
    }
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    // Unlike the effect call, this one counts whole plays, so 1 means once.
    Mix_PlayMusic(music_, loop ? kLoopForever : 1);
}

void Audio::stopMusic() {
    if (open_) Mix_HaltMusic();
}

void Audio::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

bool Audio::isMusicPlaying() const {
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = unit(volume);
    if (open_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

}  // namespace eng
