#pragma once
// Plays the game's sound effects and its one music track. Every clip of the resource folder "Audio" is
// loaded once by Init. Each effect plays on a source of its own, taken from a pool and handed back when
// that play has ended, so a sound that overlaps itself never cuts its earlier or later play short, and
// a play whose clip is missing returns its source at once. The music loops on a source of its own.
// Volumes apply to sounds started afterwards and are kept in the player's preferences.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/task/Task.h"
#include "framework/LifeObject.h"
#include "framework/Singletons.h"
#include "framework/SoundNames.h"

class AudioManager : public AutoSingleton<AudioManager>, public IInit {
public:
    static constexpr std::string_view soundVolumeKey = "VolumeSound_KEY";
    static constexpr std::string_view musicVolumeKey = "VolumeMusic_KEY";

    /// Loads the clips and adds the music source; only the first call does anything.
    void Init() override;
    /// Maps every clip of the folder "Audio" by its name.
    void InitClips();

    /// The clip of that name; empty, with an error line, when there is none.
    engine::AudioClip GetClip(std::string_view name) const;
    template <SoundName E>
    engine::AudioClip GetClip(E sound) const {
        return GetClip(ClipName(sound));
    }

    void SetSoundVolume(float value);
    void SetMusicVolume(float value);
    float GetSoundVolumeValue() const { return _defaultVolume; }
    float GetMusicVolumeValue() const { return _defaultMusicVolume; }

    /// Loops the music from its start at the music volume.
    void PlayBG(BGAudio sound);
    void StopBG();

    /// Plays an effect; the source of this play, or null for "Null" and for a missing clip. The name
    /// then maps to this newest play. Unless it loops, the source goes back to the pool when the clip
    /// has played out.
    engine::AudioSource* Play(std::string_view name, bool loop = false);
    template <SoundName E>
    engine::AudioSource* Play(E sound, bool loop = false) {
        return Play(ClipName(sound), loop);
    }

    /// Stops the newest play of that name and hands its source back.
    void Stop(std::string_view name);
    /// Pauses the newest play of that name.
    void PauseNow(std::string_view name);
    /// Lets the newest play of that name end after its current pass.
    void PauseDelay(std::string_view name);
    /// Plays the newest play of that name again from its start.
    void Replay(std::string_view name, bool loop = false);
    template <SoundName E>
    void Stop(E sound) {
        Stop(ClipName(sound));
    }
    template <SoundName E>
    void PauseNow(E sound) {
        PauseNow(ClipName(sound));
    }
    template <SoundName E>
    void PauseDelay(E sound) {
        PauseDelay(ClipName(sound));
    }
    template <SoundName E>
    void Replay(E sound, bool loop = false) {
        Replay(ClipName(sound), loop);
    }

    /// Pauses every mapped effect, then the music.
    void PasueAllAudio();
    /// Resumes every mapped effect and the music (the argument is not used).
    void ContinueAllAudio(const std::vector<std::string>& names = {});

    /// A free source, or a new one on this node; counted as in use.
    engine::AudioSource& GetSource();
    const std::vector<engine::Ref<engine::AudioSource>>& ActiveSources() const { return _activeSources; }
    const std::vector<engine::Ref<engine::AudioSource>>& InactiveSources() const { return _inactiveSources; }
    /// The source of the newest play of a name, or null.
    engine::AudioSource* SourceOf(std::string_view name) const;
    engine::AudioSource* MusicSource() const { return _source.Get(); }

private:
    /// What plays on one effect source now; the serial tells one play from the next.
    struct PlayState {
        std::uint64_t serial = 0;
        engine::Voice voice;
    };

    engine::Task<> PlayedOut(engine::Ref<engine::AudioSource> source, std::uint64_t serial, float seconds);
    bool IsCurrent(const engine::Ref<engine::AudioSource>& source, std::uint64_t serial) const;
    /// Stops a source, empties it and puts it back in the pool.
    void Release(engine::AudioSource& source);
    engine::Voice VoiceOf(const engine::AudioSource& source) const;

    std::vector<engine::Ref<engine::AudioSource>> _activeSources;
    std::map<std::string, engine::Ref<engine::AudioSource>, std::less<>> _clipAndSourceMap;
    std::map<std::string, engine::AudioClip, std::less<>> _clips;
    float _defaultVolume = 1;
    float _defaultMusicVolume = 1;
    std::vector<engine::Ref<engine::AudioSource>> _inactiveSources;
    engine::Ref<engine::AudioSource> _source;
    engine::Voice _musicVoice;
    bool _isInit = false;
    std::map<const engine::AudioSource*, PlayState> _plays;
    std::uint64_t _nextSerial = 0;
};
