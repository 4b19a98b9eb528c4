#include <gtest/gtest.h>

#include "core/common/SoundFunctions.h"

// The tests run without a sound device, so what can be seen is the bookkeeping of the music.

TEST(Sound, WithSoundOffMusicLeavesItsStateAlone) {
    SoundFunctions::isSoundOn = false;
    SoundFunctions::playBackGroundSound("Tick.mp3", true);
    SoundFunctions::playEffectSound("Tick.mp3");
    EXPECT_EQ(SoundFunctions::BG_SOUND_ID, -1);
    EXPECT_FALSE(SoundFunctions::isBackgroundMusic);
}

TEST(Sound, StoppingForgetsTheMusicSoResumingDoesNothing) {
    SoundFunctions::isSoundOn = true;
    SoundFunctions::playBackGroundSound("Tick.mp3", true);
    EXPECT_TRUE(SoundFunctions::isBackgroundMusic);
    SoundFunctions::stopBackGroundMusic();
    EXPECT_EQ(SoundFunctions::BG_SOUND_ID, -1);
    EXPECT_FALSE(SoundFunctions::isBackgroundMusic);
    SoundFunctions::resumeBackGroundMusic();
    EXPECT_FALSE(SoundFunctions::isBackgroundMusic);
    SoundFunctions::stopBackGroundMusic();  // with nothing playing it only clears the flag
    EXPECT_FALSE(SoundFunctions::isBackgroundMusic);
}

TEST(Sound, OnlyTheEffectVolumeIsKept) {
    SoundFunctions::setEffectVolume(0.5f);
    SoundFunctions::setBackgroundVolume(0.1f);
    EXPECT_FLOAT_EQ(SoundFunctions::SOUND_VOLUME, 0.5f);
}
