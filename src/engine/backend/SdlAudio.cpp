// Sound on SDL_mixer. SDL_mixer opens the device and loads the clips; the voices are mixed here, in
// SDL_mixer's music hook, so that every play is independent, looping can be switched off mid-play and
// music loops without a gap. Without a device, voices only keep time.

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DataPaths.h"

namespace engine {

struct AudioClip::Data {
    std::string name;
    std::filesystem::path file;
    float length = 0;  // seconds
    // Samples in the device's format; loaded when a device is open.
    Mix_Chunk* chunk = nullptr;
    bool chunkFailed = false;

    ~Data() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

struct VoiceAccess {
    static Voice Make(std::uint64_t id) { return Voice(id); }
    static std::uint64_t Id(const Voice& voice) { return voice.id; }
};

namespace {

// The device's format, fixed so that mixing has one case.
constexpr int sampleRate = 44100;
constexpr int channelCount = 2;
constexpr int bytesPerFrame = channelCount * 2;  // signed 16-bit samples
constexpr int bufferFrames = 1024;

struct VoiceState {
    std::uint64_t id = 0;
    std::shared_ptr<AudioClip::Data> clip;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    bool heldByAll = false;  // paused by PauseAll, resumed by ResumeAll
    // On the device: the read position in the clip's bytes, and whether the mixer reached its end.
    bool onDevice = false;
    std::uint32_t position = 0;
    bool ended = false;
    // Without a device: seconds played before the last resume, and when that was (unscaled time).
    double playedBefore = 0;
    double resumedAt = 0;

    double Played() const { return playedBefore + (paused ? 0.0 : Time::UnscaledTime() - resumedAt); }
    bool Ended() const {
        if (onDevice) return ended;
        return !loop && Played() >= clip->length;
    }
    float Seconds() const {
        if (onDevice) return static_cast<float>(position) / (sampleRate * bytesPerFrame);
        const double played = Played();
        const double length = clip->length;
        if (length <= 0) return 0;
        return static_cast<float>(loop ? std::fmod(played, length) : std::min(played, length));
    }
    /// Restarts the silent clock from the current place in the clip (after a change of looping).
    void Rebase() {
        if (onDevice) return;
        playedBefore = Seconds();
        resumedAt = Time::UnscaledTime();
    }
};

struct Mixer {
    std::mutex mutex;
    bool open = false;
    std::vector<VoiceState> voices;
    std::uint64_t nextId = 1;
    std::uint64_t musicId = 0;
};

Mixer& State() {
    static Mixer mixer;
    return mixer;
}

/// Adds every playing voice into the device's buffer; runs on the audio thread.
void MixVoices(void*, Uint8* stream, int length) {
    static thread_local std::vector<std::int32_t> sum;
    const auto samples = static_cast<std::size_t>(length) / 2;
    sum.assign(samples, 0);
    Mixer& mixer = State();
    {
        const std::lock_guard lock(mixer.mutex);
        for (VoiceState& voice : mixer.voices) {
            if (!voice.onDevice || voice.paused || voice.ended) continue;
            const Mix_Chunk& chunk = *voice.clip->chunk;
            const auto* source = reinterpret_cast<const std::int16_t*>(chunk.abuf);
            const std::uint32_t end = chunk.alen / 2 * 2;
            const auto gain = static_cast<std::int32_t>(std::clamp(voice.volume, 0.0f, 1.0f) * 256);
            for (std::size_t i = 0; i < samples;) {
                if (voice.position >= end) {
                    if (!voice.loop || end == 0) {
                        voice.ended = true;
                        break;
                    }
                    voice.position = 0;
                }
                const std::size_t count = std::min<std::size_t>(samples - i, (end - voice.position) / 2);
                const std::int16_t* from = source + voice.position / 2;
                for (std::size_t k = 0; k < count; ++k) sum[i + k] += from[k] * gain / 256;
                i += count;
                voice.position += static_cast<std::uint32_t>(count * 2);
            }
        }
    }
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    for (std::size_t i = 0; i < samples; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(sum[i] + out[i], -32768, 32767));
}

VoiceState* Find(Mixer& mixer, const Voice& voice) {
    const std::uint64_t id = VoiceAccess::Id(voice);
    if (id == 0) return nullptr;
    const auto found =
        std::find_if(mixer.voices.begin(), mixer.voices.end(), [id](const auto& v) { return v.id == id; });
    return found == mixer.voices.end() ? nullptr : &*found;
}

/// Takes ended voices out of the table. The caller destroys the result after unlocking: freeing a
/// chunk takes the device's lock, which the audio thread may hold while it waits for ours.
std::vector<VoiceState> TakeEnded(Mixer& mixer) {
    std::vector<VoiceState> ended;
    auto keep = std::stable_partition(mixer.voices.begin(), mixer.voices.end(),
                                      [](const auto& v) { return !v.Ended(); });
    std::move(keep, mixer.voices.end(), std::back_inserter(ended));
    mixer.voices.erase(keep, mixer.voices.end());
    return ended;
}

/// Runs `change` on the voice under the lock, if it still exists.
template <class Change>
void WithVoice(const Voice& voice, Change&& change) {
    Mixer& mixer = State();
    const std::lock_guard lock(mixer.mutex);
    if (VoiceState* state = Find(mixer, voice); state && !state->Ended()) change(*state);
}

template <class Read, class Result>
Result ReadVoice(const Voice& voice, Read&& read, Result fallback) {
    Mixer& mixer = State();
    const std::lock_guard lock(mixer.mutex);
    const VoiceState* state = Find(mixer, voice);
    return state && !state->Ended() ? read(*state) : fallback;
}

void LoadChunk(AudioClip::Data& clip) {
    if (clip.chunk || clip.chunkFailed) return;
    clip.chunk = Mix_LoadWAV(clip.file.c_str());
    if (!clip.chunk) {
        clip.chunkFailed = true;
        LogError("Cannot load the sound {}: {}", clip.file.string(), Mix_GetError());
    }
}

const std::string noName;

}  // namespace

AudioClip AudioClip::Load(const std::filesystem::path& file) {
    auto data = std::make_shared<Data>();
    data->file = file;
    data->name = file.stem().string();
    if (!SoundPlayer::Silent()) {
        LoadChunk(*data);
        if (!data->chunk) return {};
        data->length = static_cast<float>(data->chunk->alen) / (sampleRate * bytesPerFrame);
    } else {
        // No device to convert for: read the file only for its length.
        SDL_AudioSpec wavFormat{};
        Uint8* buffer = nullptr;
        Uint32 bytes = 0;
        if (!SDL_LoadWAV(file.c_str(), &wavFormat, &buffer, &bytes)) {
            LogError("Cannot load the sound {}: {}", file.string(), SDL_GetError());
            return {};
        }
        SDL_FreeWAV(buffer);
        const int frameBytes = wavFormat.channels * SDL_AUDIO_BITSIZE(wavFormat.format) / 8;
        data->length = frameBytes > 0 && wavFormat.freq > 0
                           ? static_cast<float>(bytes) / frameBytes / wavFormat.freq
                           : 0.0f;
    }
    AudioClip clip;
    clip.data = std::move(data);
    return clip;
}

AudioClip AudioClip::LoadAsset(std::string_view resourcePath) {
    return Load(DataPaths::Packaged() / "assets" / (std::string(resourcePath) + ".wav"));
}

const std::string& AudioClip::Name() const {
    return data ? data->name : noName;
}
float AudioClip::Length() const {
    return data ? data->length : 0.0f;
}

void Voice::Stop() {
    Mixer& mixer = State();
    std::vector<VoiceState> gone;
    {
        const std::lock_guard lock(mixer.mutex);
        const auto found = std::find_if(mixer.voices.begin(), mixer.voices.end(),
                                        [this](const auto& v) { return v.id == id; });
        if (found == mixer.voices.end()) return;
        gone.push_back(std::move(*found));
        mixer.voices.erase(found);
    }
}

void Voice::Pause() {
    WithVoice(*this, [](VoiceState& voice) {
        if (voice.paused) return;
        voice.playedBefore = voice.Played();
        voice.paused = true;
    });
}

void Voice::Resume() {
    WithVoice(*this, [](VoiceState& voice) {
        if (!voice.paused) return;
        voice.paused = false;
        voice.heldByAll = false;
        voice.resumedAt = Time::UnscaledTime();
    });
}

bool Voice::IsPlaying() const {
    return ReadVoice(
        *this, [](const VoiceState& voice) { return !voice.paused; }, false);
}

bool Voice::IsPaused() const {
    return ReadVoice(
        *this, [](const VoiceState& voice) { return voice.paused; }, false);
}

void Voice::SetLoop(bool loop) {
    WithVoice(*this, [loop](VoiceState& voice) {
        voice.Rebase();
        voice.loop = loop;
    });
}

void Voice::SetVolume(float volume) {
    WithVoice(*this, [volume](VoiceState& voice) { voice.volume = volume; });
}

void Voice::Restart() {
    WithVoice(*this, [](VoiceState& voice) {
        voice.position = 0;
        voice.playedBefore = 0;
        voice.resumedAt = Time::UnscaledTime();
        voice.paused = false;
        voice.heldByAll = false;
    });
}

float Voice::Position() const {
    return ReadVoice(
        *this, [](const VoiceState& voice) { return voice.Seconds(); }, 0.0f);
}

bool SoundPlayer::Open() {
    Mixer& mixer = State();
    if (!Silent()) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogInfo("No sound device ({}): the game runs silently", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, channelCount, bufferFrames, nullptr, 0) != 0) {
        LogInfo("No sound device ({}): the game runs silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    {
        const std::lock_guard lock(mixer.mutex);
        mixer.open = true;
    }
    Mix_HookMusic(MixVoices, nullptr);
    return true;
}

void SoundPlayer::Close() {
    StopAll();
    Mixer& mixer = State();
    if (Silent()) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    const std::lock_guard lock(mixer.mutex);
    mixer.open = false;
}

bool SoundPlayer::Silent() {
    Mixer& mixer = State();
    const std::lock_guard lock(mixer.mutex);
    return !mixer.open;
}

Voice SoundPlayer::Play(const AudioClip& clip, PlayOptions options) {
    if (!clip) return {};
    const bool device = !Silent();
    if (device) LoadChunk(*clip.Internal());
    Mixer& mixer = State();
    std::vector<VoiceState> ended;
    const std::lock_guard lock(mixer.mutex);
    ended = TakeEnded(mixer);
    VoiceState voice;
    voice.id = mixer.nextId++;
    voice.clip = clip.Internal();
    voice.volume = options.volume;
    voice.loop = options.loop;
    voice.onDevice = device && voice.clip->chunk;
    voice.resumedAt = Time::UnscaledTime();
    mixer.voices.push_back(std::move(voice));
    return VoiceAccess::Make(mixer.voices.back().id);
}

void SoundPlayer::PlayMusic(const AudioClip& clip, float volume) {
    StopMusic();
    const Voice music = Play(clip, {.volume = volume, .loop = true});
    Mixer& mixer = State();
    const std::lock_guard lock(mixer.mutex);
    mixer.musicId = VoiceAccess::Id(music);
}

Voice SoundPlayer::Music() {
    Mixer& mixer = State();
    const std::lock_guard lock(mixer.mutex);
    return VoiceAccess::Make(mixer.musicId);
}

void SoundPlayer::StopMusic() {
    Music().Stop();
    Mixer& mixer = State();
    const std::lock_guard lock(mixer.mutex);
    mixer.musicId = 0;
}

void SoundPlayer::PauseMusic() {
    Music().Pause();
}
void SoundPlayer::ResumeMusic() {
    Music().Resume();
}
bool SoundPlayer::MusicPlaying() {
    return Music().IsPlaying();
}

void SoundPlayer::PauseAll() {
    Mixer& mixer = State();
    const std::lock_guard lock(mixer.mutex);
    for (VoiceState& voice : mixer.voices) {
        if (voice.paused || voice.Ended()) continue;
        voice.playedBefore = voice.Played();
        voice.paused = true;
        voice.heldByAll = true;
    }
}

void SoundPlayer::ResumeAll() {
    Mixer& mixer = State();
    const std::lock_guard lock(mixer.mutex);
    for (VoiceState& voice : mixer.voices) {
        if (!voice.heldByAll) continue;
        voice.paused = false;
        voice.heldByAll = false;
        voice.resumedAt = Time::UnscaledTime();
    }
}

void SoundPlayer::StopAll() {
    Mixer& mixer = State();
    std::vector<VoiceState> gone;
    const std::lock_guard lock(mixer.mutex);
    gone.swap(mixer.voices);
    mixer.musicId = 0;
}

int SoundPlayer::ActiveVoices() {
    Mixer& mixer = State();
    const std::lock_guard lock(mixer.mutex);
    return static_cast<int>(
        std::count_if(mixer.voices.begin(), mixer.voices.end(), [](const auto& v) { return !v.Ended(); }));
}

}  // namespace engine
