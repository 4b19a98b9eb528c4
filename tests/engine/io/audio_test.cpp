/*
 * Checks the sound layer without speakers by picking SDL's audio driver through the environment.
 * The fixture writes a tone into a temporary folder, makes that folder the asset root, and closes
 * the shared audio object after each test so that the next can open it with another driver. A
 * driver name that does not exist gives the silent mode, while "dummy" lets SDL_mixer run for
 * real. Tests then follow effects by their id and, for volumes, ask the mixer directly.
 */
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/io/Audio.h"
#include "engine/io/Files.h"
#include "tests/engine/io/TempDir.h"

using eng::Audio;

namespace {

template <class T>
void put(std::ofstream& out, T value) {
    // Writes the value's bytes in the machine's own order. WAV is little-endian, so the header
    // comes out right on little-endian machines.
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

/// A quiet 16-bit mono tone of the given length, as a WAV file.
void writeTone(const std::string& path, double seconds) {
    constexpr std::uint32_t kRate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * kRate);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The size counts what follows the first 8 bytes: 36 bytes of remaining header plus 2 for each
    // sample. For 30 seconds that is 661500 samples and 1323036 here.
    put<std::uint32_t>(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put<std::uint32_t>(out, 16);
    put<std::uint16_t>(out, 1);  // PCM
    put<std::uint16_t>(out, 1);  // mono
    put<std::uint32_t>(out, kRate);
    // Bytes per second: 22050 samples of 2 bytes make 44100. The next two fields, 2 bytes per
    // frame and 16 bits per sample, must agree with it.
    put<std::uint32_t>(out, kRate * 2);
    put<std::uint16_t>(out, 2);
    put<std::uint16_t>(out, 16);
    out.write("data", 4);
    put<std::uint32_t>(out, samples * 2);
    // A sawtooth that climbs from 0 to 980 and restarts each 50 samples, or 441 times a second,
    // far below the 16-bit limit of 32767.
    for (std::uint32_t i = 0; i < samples; ++i) put<std::int16_t>(out, static_cast<std::int16_t>((i % 50) * 20));
}

class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        // Thirty seconds is long enough that even a sound that does not loop is still playing when
        // a test looks at it. The blank in the name is carried through the file lookup too.
        writeTone(dir / "long tone.wav", 30);
        eng::Files::get().setAssetRoot(dir.path());
        eng::Files::get().setSearchPaths({});
    }
    void TearDown() override { audio.close(); }

    // SDL reads this variable when its audio starts, so it has to be set before open. The result
    // is kept instead of asserted, because one test expects it to fail.
    void openWith(const char* driver) {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        opened = audio.open();
    }

    TempDir dir;
    // One object shared by the whole program, so volumes set in one test may still hold in the
    // next; tests set the ones they depend on.
    Audio& audio = Audio::get();
    bool opened = false;
};

}  // namespace

TEST_F(AudioTest, WithoutADeviceEverythingIsSilentAndHarmless) {
    openWith("no such driver");
    EXPECT_FALSE(opened);
    EXPECT_TRUE(audio.silent());
    audio.preloadEffect("long tone.wav");
    const Audio::EffectId id = audio.playEffect("long tone.wav", true, 0.5f);
    // Id 0 means that nothing was started. The calls below must accept it and do nothing.
    EXPECT_EQ(id, 0);
    audio.pauseEffect(id);
    audio.resumeEffect(id);
    audio.stopEffect(id);
    EXPECT_FALSE(audio.isEffectPlaying(id));
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.stopAllEffects();
    audio.unloadEffect("long tone.wav");
    audio.setEffectsVolume(0.3f);
    // Volumes are remembered without a device, and the music volume is still clamped, from 2.0
    // down to 1.0.
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.3f);
    audio.playMusic("long tone.wav");
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.pauseMusic();
    audio.resumeMusic();
    audio.stopMusic();
    audio.setMusicVolume(2.0f);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 1.0f);
}

TEST_F(AudioTest, EffectsPlayPauseResumeAndStopById) {
    openWith("dummy");
    ASSERT_TRUE(opened) << "the dummy sound driver should open";
    audio.setEffectsVolume(0.5f);
    const Audio::EffectId first = audio.playEffect("long tone.wav", /*loop=*/true, 0.5f);
    const Audio::EffectId second = audio.playEffect("long tone.wav", /*loop=*/false);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_NE(first, second);
    EXPECT_TRUE(audio.isEffectPlaying(first));
    EXPECT_TRUE(audio.isEffectPlaying(second));

    audio.pauseEffect(first);
    EXPECT_TRUE(audio.isEffectPaused(first));
    // Paused and playing exclude each other here, whereas SDL_mixer itself reports a paused
    // channel as still playing.
    EXPECT_FALSE(audio.isEffectPlaying(first));
    EXPECT_TRUE(audio.isEffectPlaying(second));  // only that one
    audio.resumeEffect(first);
    EXPECT_TRUE(audio.isEffectPlaying(first));

    audio.stopEffect(second);
    EXPECT_FALSE(audio.isEffectPlaying(second));
    EXPECT_TRUE(audio.isEffectPlaying(first));
    audio.stopEffect(second);  // again: harmless
    // Stopping id 0 must leave the first effect alone, which the pause check below relies on.
    audio.stopEffect(0);

    audio.pauseAllEffects();
    EXPECT_TRUE(audio.isEffectPaused(first));
    audio.resumeAllEffects();
    EXPECT_TRUE(audio.isEffectPlaying(first));
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(first));
}

TEST_F(AudioTest, VolumesMultiplyAndClamp) {
    openWith("dummy");
    ASSERT_TRUE(opened);
    audio.setEffectsVolume(0.5f);
    const Audio::EffectId id = audio.playEffect("long tone.wav", true, 0.5f);
    ASSERT_GT(id, 0);
    int channel = -1;
    // The id need not be the mixer's channel number, so the channel is found by looking for the
    // one in use. This works because a single effect is playing.
    for (int c = 0; c < Audio::kChannels; ++c)
        if (Mix_Playing(c)) channel = c;
    ASSERT_GE(channel, 0);
    // Passing -1 asks for the volume without changing it. The effect's 0.5 times the general 0.5
    // is a quarter of the maximum of 128, so 32.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 4);
    audio.setEffectsVolume(1.0f);
    // The general volume changes a sound already playing, and the effect keeps its own 0.5: the
    // channel goes from 32 to 64.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    audio.setEffectsVolume(-3.0f);
    // Clamped to 0 before it is used. A negative number passed on to the mixer would be taken as a
    // question and leave the volume at 64.
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
    audio.setMusicVolume(0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
}

TEST_F(AudioTest, MissingSoundsAndUnloadingPlayingOnes) {
    openWith("dummy");
    ASSERT_TRUE(opened);
    EXPECT_EQ(audio.playEffect("no such sound.mp3"), 0);
    audio.preloadEffect("long tone.wav");
    const Audio::EffectId id = audio.playEffect("long tone.wav", true);
    ASSERT_GT(id, 0);
    audio.unloadEffect("long tone.wav");
    // Unloading must end the sound, since a playing channel reads from the samples being freed.
    EXPECT_FALSE(audio.isEffectPlaying(id));
    EXPECT_GT(audio.playEffect("long tone.wav"), 0);  // loads again
    audio.unloadEffect("never loaded.wav");
}

TEST_F(AudioTest, BackgroundMusicPlaysPausesResumesAndStops) {
    openWith("dummy");
    ASSERT_TRUE(opened);
    audio.playMusic("no such music.mp3");
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("long tone.wav");
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    // As with effects, paused music does not count as playing.
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.playMusic("long tone.wav");  // the same again restarts it
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}
