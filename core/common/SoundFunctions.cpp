/*
 * Passes sound requests to the audio engine, with shared static state deciding whether and how
 * loud they play. BG_SOUND_ID links the background music calls: starting stores it, pausing and
 * resuming use it, and stopping resets it to -1, which means no music.
 */
#include "core/common/SoundFunctions.h"

#include "engine/io/Audio.h"

void SoundFunctions::playEffectSound(const char* file) {
    if (isSoundOn && file) eng::Audio::get().playEffect(file, false, SOUND_VOLUME);
}

void SoundFunctions::playLoopEffectSound(const char* file) {
    if (isSoundOn && file) eng::Audio::get().playEffect(file, true, SOUND_VOLUME);
}

void SoundFunctions::playBackGroundSound(const char* file, bool loop) {
    if (!isSoundOn || !file) return;
    isBackgroundMusic = true;
    // Only the latest id is kept, so the later calls act on the music started last.
    BG_SOUND_ID = eng::Audio::get().playEffect(file, loop, SOUND_VOLUME);
}

void SoundFunctions::stopBackGroundMusic() {
    if (BG_SOUND_ID != -1) {
        eng::Audio::get().stopEffect(BG_SOUND_ID);
        BG_SOUND_ID = -1;
    }
    isBackgroundMusic = false;
}

void SoundFunctions::pauseBackGroundMusic() {
    // Works with isSoundOn cleared, whereas resuming needs it set again first.
    if (BG_SOUND_ID != -1) eng::Audio::get().pauseEffect(BG_SOUND_ID);
}

void SoundFunctions::resumeBackGroundMusic() {
    if (isSoundOn && isBackgroundMusic && BG_SOUND_ID != -1) eng::Audio::get().resumeEffect(BG_SOUND_ID);
}

void SoundFunctions::setEffectVolume(float volume) {
    SOUND_VOLUME = volume;
}

void SoundFunctions::setBackgroundVolume(float) {}

void SoundFunctions::unloadEffectSound(const char* file) {
    if (file) eng::Audio::get().unloadEffect(file);
}

void SoundFunctions::stopLoopEffectSound(const char* file) {
    if (isSoundOn && file) eng::Audio::get().preloadEffect(file);
}
