#pragma once
// The one way the game plays sounds: short effects at one volume, and one background music. Sounds
// are named by file name and found through the search folders.

class SoundFunctions {
public:
    SoundFunctions() = delete;

    /// Cleared while the app is in the background: sounds asked for then are not played.
    static inline bool isSoundOn = false;
    /// 0 to 1, for every sound started from now on.
    static inline float SOUND_VOLUME = 1.0f;
    static inline int BG_SOUND_ID = -1;
    static inline bool isBackgroundMusic = false;

    static void playEffectSound(const char* file);
    /// Nothing here can stop it.
    static void playLoopEffectSound(const char* file);
    static void playBackGroundSound(const char* file, bool loop);
    static void stopBackGroundMusic();
    static void pauseBackGroundMusic();
    static void resumeBackGroundMusic();
    /// Sounds already playing keep their volume.
    static void setEffectVolume(float volume);
    /// There is no separate music volume.
    static void setBackgroundVolume(float volume);
    static void unloadEffectSound(const char* file);
    /// Loads the file ahead of use; it stops nothing.
    static void stopLoopEffectSound(const char* file);
};
