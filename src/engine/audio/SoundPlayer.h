#pragma once
// Plays clips. Each play is a Voice of its own: overlapping plays of one clip are independent, and
// stopping one never cuts another. One music voice loops apart from the effects. Without a sound
// device every call still works and voices still end after their clip's length (in unscaled game
// time), only nothing is heard.

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Handle to one play of a clip. Once the play has ended or been stopped, every call does nothing.
class Voice {
public:
    Voice() = default;

    void Stop();
    void Pause();
    void Resume();
    /// Playing and not paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    /// A voice that stops looping finishes its current pass.
    void SetLoop(bool loop);
    /// 0 to 1; applies at once.
    void SetVolume(float volume);
    /// Plays again from the start, unpaused.
    void Restart();
    /// Seconds into the clip.
    float Position() const;

    explicit operator bool() const { return id != 0; }
    bool operator==(const Voice&) const = default;

private:
    friend struct VoiceAccess;
    explicit Voice(std::uint64_t id) : id(id) {}
    std::uint64_t id = 0;
};

struct PlayOptions {
    float volume = 1;  // 0 to 1
    bool loop = false;
};

namespace SoundPlayer {

/// Opens the sound device; false when there is none (SDL_AUDIODRIVER=dummy counts as one), and the
/// game then runs silently. Safe to call again.
bool Open();
/// Stops everything and closes the device.
void Close();
/// True when no device is open and sound only keeps time.
bool Silent();

/// Starts an effect; an empty clip gives an empty voice.
Voice Play(const AudioClip& clip, PlayOptions options = {});

/// Starts the music from the beginning, looping, replacing any music playing.
void PlayMusic(const AudioClip& clip, float volume = 1);
void StopMusic();
void PauseMusic();
void ResumeMusic();
bool MusicPlaying();
/// The music's voice, for volume changes and the like.
Voice Music();

/// Pauses or resumes every voice, the music too (the window was minimised or restored).
void PauseAll();
void ResumeAll();
void StopAll();
/// Voices that have not ended yet.
int ActiveVoices();

}  // namespace SoundPlayer

}  // namespace engine
