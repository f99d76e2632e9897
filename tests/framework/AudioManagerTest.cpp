// Effects on pooled sources: overlapping plays of one sound keep their own sources to their ends, a
// missing clip hands its source straight back, loops hold theirs until stopped, and volumes apply to
// later plays. Runs without a sound device: plays still last their clip's length.

#include <cstdlib>
#include <fstream>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "framework/AudioManager.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr float frame = 1.0f / 60;

/// A mono 16-bit wave of silence-quiet noise of the given length.
void WriteWave(const std::filesystem::path& file, float seconds) {
    constexpr std::uint32_t rate = 22050;
    // The fraction is cut off: 0.3 s at 22050 Hz gives 6615 frames.
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    // Writes the value's bytes as they lie in memory, which gives the little-endian order a wave
    // file needs on a little-endian machine.
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The size counts what follows this field: 36 bytes of headers plus two bytes a frame. For
    // 6615 frames that is 36 + 13230 = 13266.
    u32(36 + frames * 2);
    out << "WAVEfmt ";
    u32(16);
    // Format 1 is plain PCM; the 1 after it is the channel count.
    u16(1);
    u16(1);
    u32(rate);
    // Bytes a second, then below it bytes a frame and bits a sample. All three follow from one
    // channel of 16 bits and must change together with it.
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>(i % 7));
}

// Steps whole frames until the time is reached, so it can run slightly over. The tests leave a few
// frames of margin around the moments when clips end.
void Pass(float seconds) {
    for (float t = 0; t < seconds; t += frame) engine::Engine::Frame(frame, false);
}

class AudioManagerTest : public testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "nosuchdevice", 1);
        // SDL picks its audio driver when audio is initialised, so the variable has to be set
        // before the player opens.
        engine::SoundPlayer::Open();
        engine::DataPaths::SetData(root / "data");
        engine::Prefs::Open(root / "data/prefs.json");
        // Opening an output stream creates no folders, so they must exist before the waves are
        // written.
        std::filesystem::create_directories(root / "assets/Audio");
        WriteWave(root / "assets/Audio/UI_BtnClick.wav", 0.3f);
        WriteWave(root / "assets/Audio/PaoPao.wav", 0.2f);
        WriteWave(root / "assets/Audio/BGM.wav", 1.0f);
        engine::Assets::SetRoot(root.Path());
        AudioManager::Inst()->Init();
    }
    // The sources are components of a scene node, so the scene is torn down before the player is
    // closed.
    void TearDown() override {
        engine::SceneManager::Reset();
        engine::SoundPlayer::Close();
    }
    // Compares addresses, so it tells which source is in the list and not merely that one is.
    static bool Holds(const std::vector<engine::Ref<engine::AudioSource>>& list,
                      const engine::AudioSource* source) {
        return std::any_of(list.begin(), list.end(), [&](const auto& s) { return s.Get() == source; });
    }
    TempFolder root;
};

TEST_F(AudioManagerTest, OverlappingPlaysOfOneSoundEachKeepTheirSourceToTheirEnd) {
    AudioManager& audio = *AudioManager::Inst();
    engine::AudioSource* first = audio.Play(UIAduio::UI_BtnClick);
    ASSERT_TRUE(first);
    Pass(0.15f);
    engine::AudioSource* second = audio.Play(UIAduio::UI_BtnClick);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    // The name leads to the latest play; the first goes on playing but is no longer found by it.
    EXPECT_EQ(audio.SourceOf("UI_BtnClick"), second);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());

    Pass(0.2f);  // the first play is over; the second has 0.1 s to go and is not cut short
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(Holds(audio.InactiveSources(), first));
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_TRUE(Holds(audio.ActiveSources(), second));
    EXPECT_EQ(audio.SourceOf("UI_BtnClick"), second);

    // The second play began at 0.15 s and lasts 0.3 s, so it ends at about 0.45 s; this runs to
    // about 0.55 s.
    Pass(0.2f);
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_TRUE(audio.ActiveSources().empty());
    EXPECT_EQ(audio.InactiveSources().size(), 2u);
    EXPECT_EQ(audio.SourceOf("UI_BtnClick"), nullptr);

    // Sources are reused: two more plays add no component to the node.
    const std::size_t components = audio.GetNode().Components().size();
    audio.Play(UIAduio::UI_BtnClick);
    // A different sound takes the other free source: a source is not tied to the clip it played
    // before.
    audio.Play(GameAudio::PaoPao);
    EXPECT_EQ(audio.GetNode().Components().size(), components);
}

TEST_F(AudioManagerTest, AMissingClipHandsItsSourceBackAndNullTakesNone) {
    AudioManager& audio = *AudioManager::Inst();
    std::vector<std::string> errors;
    engine::EngineLog::SetCallback([&](engine::LogType type, const std::string& message, const std::string&) {
        if (type == engine::LogType::Error) errors.push_back(message);
    });
    EXPECT_EQ(audio.Play(GameAudio::Null), nullptr);
    // Null returns before a source is taken, while the missing clip below leaves one in the
    // inactive list.
    EXPECT_TRUE(audio.InactiveSources().empty());
    EXPECT_EQ(audio.Play(GameAudio::Checkout), nullptr);  // no such clip in this folder
    // Delivers messages still waiting to the callback, so the error is in the list before it is
    // counted.
    engine::EngineLog::Flush();
    // The callback refers to the local list, so it must be removed before the test returns.
    engine::EngineLog::SetCallback({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "无法找到当前音频，名称：Checkout");
    EXPECT_TRUE(audio.ActiveSources().empty());
    ASSERT_EQ(audio.InactiveSources().size(), 1u);
    EXPECT_EQ(audio.SourceOf("Checkout"), nullptr);

    const engine::AudioSource* returned = audio.InactiveSources()[0].Get();
    EXPECT_EQ(audio.Play(UIAduio::UI_BtnClick), returned);
}

TEST_F(AudioManagerTest, LoopsHoldTheirSourceUntilStoppedAndVolumesApplyToLaterPlays) {
    AudioManager& audio = *AudioManager::Inst();
    engine::AudioSource* loop = audio.Play(GameAudio::PaoPao, true);
    ASSERT_TRUE(loop);
    // Three and a half passes of the 0.2 s clip: a play without the loop would have ended long
    // before.
    Pass(0.7f);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_TRUE(Holds(audio.ActiveSources(), loop));
    audio.PauseDelay(GameAudio::PaoPao);  // ends after its current pass
    // About half a pass is left when the delayed pause is asked for, so 0.3 s is enough for it to
    // finish.
    Pass(0.3f);
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_TRUE(Holds(audio.InactiveSources(), loop));

    // Looped so that it is still playing when the volume changes, which shows that a running play
    // keeps its volume of 1.
    engine::AudioSource* loud = audio.Play(UIAduio::UI_BtnClick, true);
    audio.SetSoundVolume(0);
    engine::AudioSource* quiet = audio.Play(GameAudio::PaoPao);
    EXPECT_EQ(loud->volume, 1.0f);
    EXPECT_EQ(quiet->volume, 0.0f);
    // The default of -1 tells a stored 0 from a value that was never saved.
    EXPECT_EQ(engine::Prefs::Get<float>(AudioManager::soundVolumeKey, -1), 0.0f);
    audio.Stop(UIAduio::UI_BtnClick);
    EXPECT_FALSE(loud->IsPlaying());
    EXPECT_TRUE(Holds(audio.InactiveSources(), loud));

    // The effects' volume is still 0 here, so the 0.5 read below also shows that music has a
    // volume of its own.
    audio.SetMusicVolume(0.5f);
    audio.PlayBG(BGAudio::BGM);
    ASSERT_TRUE(audio.MusicSource());
    EXPECT_TRUE(audio.MusicSource()->IsPlaying());
    EXPECT_TRUE(audio.MusicSource()->loop);
    EXPECT_EQ(audio.MusicSource()->volume, 0.5f);
    audio.StopBG();
    EXPECT_FALSE(audio.MusicSource()->IsPlaying());
}

}  // namespace

namespace {

// Returns the names rather than a count, so a failed comparison lists the clips that are absent.
// The enum must be described for Boost.Describe, or this does not compile.
template <class E>
std::vector<std::string> MissingClips() {
    std::vector<std::string> missing;
    // Each enumerator arrives as a descriptor of its own type, hence the generic lambda. Null
    // stands for no sound and needs no file.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto sound) {
        const std::string name = sound.name;
        if (name != "Null" && !std::filesystem::exists(engine::Assets::Path("assets/Audio/" + name + ".wav")))
            missing.push_back(name);
    });
    return missing;
}

TEST(AudioAssetsTest, EverySoundNameHasABakedClip) {
    EXPECT_EQ(MissingClips<BGAudio>(), std::vector<std::string>());
    EXPECT_EQ(MissingClips<UIAduio>(), std::vector<std::string>());
    EXPECT_EQ(MissingClips<GameAudio>(), std::vector<std::string>());
    const engine::AudioClip music = engine::AudioClip::LoadAsset("Audio/BGM");
    // Finding the file is not enough for the music: a one-second clip like the fixture's would
    // pass the checks above but fail here.
    EXPECT_GE(music.Length(), 30.0f);
}

}  // namespace
