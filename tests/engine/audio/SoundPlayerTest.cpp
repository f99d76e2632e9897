#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

/// Writes a mono 16-bit PCM wave of the given length: a quiet tone.
void WriteWave(const std::filesystem::path& file, float seconds, int rate = 22050) {
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + frames * 2);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>((i % 50) * 200));
}

/// Bytes of a wave file: a stereo 16-bit format at 8000 Hz, an odd-sized chunk the player does not
/// know, then a data chunk that claims `claimed` bytes and holds `held`.
std::string WaveBytes(std::uint32_t claimed, std::uint32_t held) {
    std::string bytes;
    const auto u32 = [&](std::uint32_t v) { bytes.append(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { bytes.append(reinterpret_cast<const char*>(&v), 2); };
    bytes += "RIFF";
    u32(0);  // the whole's size is not read
    bytes += "WAVEfmt ";
    u32(16);
    u16(1), u16(2), u32(8000), u32(8000 * 4), u16(4), u16(16);
    bytes += "LIST";
    u32(3);
    bytes += "abc";
    bytes += '\0';  // padding to an even size
    bytes += "data";
    u32(claimed);
    bytes.append(held, '\0');
    return bytes;
}

/// Advances unscaled time, in whole frames, while real time passes too (for a real mixer).
void Pass(float seconds) {
    for (float left = seconds; left > 0; left -= Time::maxDeltaTime) {
        Time::BeginFrame(std::min(left, Time::maxDeltaTime));
        std::this_thread::sleep_for(std::chrono::duration<float>(std::min(left, Time::maxDeltaTime)));
    }
}

/// With the dummy driver the mixer runs for real; with an unknown driver there is no device at all.
class SoundPlayerTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", GetParam(), 1);
        WriteWave(folder / "Click.wav", 0.3f);
        WriteWave(folder / "BGM.wav", 0.2f);
        SoundPlayer::Open();
    }
    void TearDown() override { SoundPlayer::Close(); }

    bool Device() const { return std::string(GetParam()) == "dummy"; }

    TempFolder folder;
};

TEST_P(SoundPlayerTest, ClipsKnowTheirLengthAndAMissingFileIsNamed) {
    EXPECT_EQ(SoundPlayer::Silent(), !Device());
    const AudioClip clip = AudioClip::Load(folder / "Click.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip.Name(), "Click");
    EXPECT_NEAR(clip.Length(), 0.3f, 0.01f);

    std::vector<std::string> errors;
    EngineLog::SetCallback([&](LogType type, const std::string& message, const std::string&) {
        if (type == LogType::Error) errors.push_back(message);
    });
    const AudioClip missing = AudioClip::Load(folder / "Nope.wav");
    EngineLog::Flush();
    EngineLog::SetCallback({});
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.Length(), 0.0f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nope.wav"), std::string::npos) << errors[0];
    EXPECT_FALSE(SoundPlayer::Play(missing));
}

TEST_P(SoundPlayerTest, ALengthIsReadFromTheHeaderAndABrokenFileIsNamed) {
    struct Case {
        const char* name;
        std::string bytes;
        float seconds;  // below 0: no clip
    };
    std::string mp3 = WaveBytes(16000, 16000);
    mp3[20] = '\x55';  // the format chunk's encoding tag: MPEG layer 3, which the wave reader cannot play
    const Case cases[] = {
        {"Whole", WaveBytes(16000, 16000), 0.5f},
        {"CutOff", WaveBytes(32000, 8000), 0.25f},                // counts what the file holds
        {"NoWave", std::string("RIFF\0\0\0\0AVI LIST", 16), -1},  // a RIFF file of another kind
        {"NoFormat", std::string("RIFF\0\0\0\0WAVEdata\4\0\0\0abcd", 24), -1},
        {"OtherEncoding", mp3, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto file = folder / (std::string(test.name) + ".wav");
        std::ofstream(file, std::ios::binary) << test.bytes;
        std::vector<std::string> errors;
        EngineLog::SetCallback([&](LogType type, const std::string& message, const std::string&) {
            if (type == LogType::Error) errors.push_back(message);
        });
        const AudioClip clip = AudioClip::Load(file);
        const Voice voice = SoundPlayer::Play(clip);
        EngineLog::Flush();
        EngineLog::SetCallback({});
        if (test.seconds < 0) {
            EXPECT_FALSE(clip);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(test.name), std::string::npos) << errors[0];
            continue;
        }
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip.Length(), test.seconds, 0.001f);
        EXPECT_TRUE(voice.IsPlaying());
        EXPECT_TRUE(errors.empty()) << errors[0];
        SoundPlayer::StopAll();
    }
}

TEST_P(SoundPlayerTest, OverlappingPlaysAreIndependent) {
    const AudioClip clip = AudioClip::Load(folder / "Click.wav");
    Voice first = SoundPlayer::Play(clip);
    Voice second = SoundPlayer::Play(clip, {.volume = 0.5f});
    Voice looping = SoundPlayer::Play(clip, {.loop = true});
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.IsPlaying() && second.IsPlaying() && looping.IsPlaying());

    first.Stop();
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    second.Pause();
    EXPECT_TRUE(second.IsPaused());
    EXPECT_FALSE(second.IsPlaying());

    Pass(0.6f);  // twice the clip's length
    EXPECT_TRUE(second.IsPaused()) << "a paused voice waits";
    EXPECT_TRUE(looping.IsPlaying()) << "a looping voice goes on";
    second.Resume();
    Pass(0.6f);
    EXPECT_FALSE(second.IsPlaying()) << "a played-out voice ends";

    looping.SetLoop(false);  // finishes its current pass
    Pass(0.6f);
    EXPECT_FALSE(looping.IsPlaying());
    EXPECT_EQ(SoundPlayer::ActiveVoices(), 0);
}

TEST_P(SoundPlayerTest, MusicLoopsApartFromTheEffects) {
    SoundPlayer::PlayMusic(AudioClip::Load(folder / "BGM.wav"), 0.8f);
    const Voice effect = SoundPlayer::Play(AudioClip::Load(folder / "Click.wav"));
    SoundPlayer::PauseAll();
    EXPECT_FALSE(SoundPlayer::MusicPlaying());
    SoundPlayer::ResumeAll();
    Pass(0.5f);
    EXPECT_TRUE(SoundPlayer::MusicPlaying());
    EXPECT_FALSE(effect.IsPlaying());
    SoundPlayer::StopMusic();
    EXPECT_FALSE(SoundPlayer::MusicPlaying());
}

INSTANTIATE_TEST_SUITE_P(Drivers, SoundPlayerTest, testing::Values("dummy", "nosuchdevice"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace engine
