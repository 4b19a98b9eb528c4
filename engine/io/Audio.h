#pragma once
// Sound: short effects, several at once, and one background music. With no sound device the game runs
// silent: every call still succeeds and nothing plays.
//
// Files are found through Files (search folders, then the asset root). Volumes run from 0 to 1.

#include <array>
#include <atomic>
#include <map>
#include <string>

struct Mix_Chunk;
using Mix_Music = struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the mixer library names it so

namespace eng {

class Audio {
public:
    /// An effect that is playing; 0 stands for none and is harmless to stop.
    using EffectId = int;
    static constexpr int kChannels = 32;

    static Audio& get();

    /// Opens the sound device; false, and silence from then on, when there is none.
    bool open();
    /// Stops everything, frees every sound and closes the device.
    void close();
    [[nodiscard]] bool silent() const { return !open_; }

    EffectId playEffect(const std::string& file, bool loop = false, float volume = 1.0f);
    void stopEffect(EffectId id);
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);
    [[nodiscard]] bool isEffectPlaying(EffectId id) const;
    [[nodiscard]] bool isEffectPaused(EffectId id) const;
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    /// Loads a sound ahead of its first play, so that playing it costs nothing.
    void preloadEffect(const std::string& file);
    /// Stops it where it plays and frees it.
    void unloadEffect(const std::string& file);
    /// Scales every effect's own volume.
    void setEffectsVolume(float volume);
    [[nodiscard]] float effectsVolume() const { return effectsVolume_; }

    void playMusic(const std::string& file, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    [[nodiscard]] bool isMusicPlaying() const;
    void setMusicVolume(float volume);
    [[nodiscard]] float musicVolume() const { return musicVolume_; }

private:
    Audio() = default;
    ~Audio();
    static void channelFinished(int channel);
    Mix_Chunk* chunk(const std::string& file);
    /// The channel on which id plays, or -1.
    [[nodiscard]] int channelOf(EffectId id) const;
    void applyVolume(int channel);

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    Mix_Music* music_ = nullptr;
    std::string musicFile_;
    // Written by the mixer's thread when a channel ends, hence atomic.
    std::array<std::atomic<EffectId>, kChannels> playing_{};
    std::array<float, kChannels> ownVolume_{};
    EffectId nextId_ = 1;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace eng
