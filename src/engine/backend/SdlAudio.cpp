// Sound on SDL's own audio device. The voices are mixed here, in the device's callback, so that every
// play is independent, looping can be switched off mid-play and music loops without a gap. Loading a
// clip reads only its file's header, for its length; its samples are converted to the device's format
// on a worker, so that the sound folder loaded at start-up costs the first frame next to nothing.
// Without a device, voices only keep time.

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DataPaths.h"

namespace engine {

struct AudioClip::Data {
    enum class SampleState { NotLoaded, Queued, Ready, Failed };

    std::string name;
    std::filesystem::path file;
    std::string memory;  // the whole wave file, for a clip that has no file of its own
    float length = 0;    // seconds
    // Samples in the device's format, converted when a device is open. Guarded by the converter's lock
    // until `state` is Ready; read-only after that.
    SampleState state = SampleState::NotLoaded;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;

    ~Data() { SDL_free(samples); }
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
    SDL_AudioDeviceID device = 0;
    std::vector<VoiceState> voices;
    std::uint64_t nextId = 1;
    std::uint64_t musicId = 0;
};

Mixer& State() {
    static Mixer mixer;
    return mixer;
}

/// Fills the device's buffer with every playing voice; runs on the audio thread.
void MixVoices(void*, Uint8* stream, int length) {
    static thread_local std::vector<std::int32_t> sum;
    const auto samples = static_cast<std::size_t>(length) / 2;
    sum.assign(samples, 0);
    Mixer& mixer = State();
    {
        const std::lock_guard lock(mixer.mutex);
        for (VoiceState& voice : mixer.voices) {
            if (!voice.onDevice || voice.paused || voice.ended) continue;
            const AudioClip::Data& clip = *voice.clip;
            const auto* source = reinterpret_cast<const std::int16_t*>(clip.samples);
            const std::uint32_t end = clip.bytes / 2 * 2;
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
        out[i] = static_cast<std::int16_t>(std::clamp(sum[i], -32768, 32767));
}

VoiceState* Find(Mixer& mixer, const Voice& voice) {
    const std::uint64_t id = VoiceAccess::Id(voice);
    if (id == 0) return nullptr;
    const auto found =
        std::find_if(mixer.voices.begin(), mixer.voices.end(), [id](const auto& v) { return v.id == id; });
    return found == mixer.voices.end() ? nullptr : &*found;
}

/// Takes ended voices out of the table. The caller destroys the result after unlocking, so that freeing
/// a clip's samples never holds the audio thread up.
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

/// What a wave file's header says; `bytes` is clamped to what the file holds.
struct WaveHeader {
    int channels = 0;
    int rate = 0;
    int bitsPerSample = 0;
    std::uint32_t bytes = 0;

    float Seconds() const {
        const int frameBytes = channels * bitsPerSample / 8;
        return frameBytes > 0 && rate > 0 ? static_cast<float>(bytes) / frameBytes / rate : 0.0f;
    }
};

/// Reads a RIFF wave file's format and the size of its samples, without reading the samples.
bool ReadWaveHeader(std::istream& in, WaveHeader& header, std::string& reason) {
    const auto u32 = [](const char* at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(at[0])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(at[1])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(at[2])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(at[3])) << 24;
    };
    const auto u16 = [](const char* at) {
        return static_cast<int>(static_cast<unsigned char>(at[0]) | static_cast<unsigned char>(at[1]) << 8);
    };
    char riff[12];
    if (!in.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) {
        reason = "not a RIFF wave file";
        return false;
    }
    in.seekg(0, std::ios::end);
    const auto fileSize = static_cast<std::uint64_t>(in.tellg());
    std::uint64_t at = 12;
    bool format = false;
    while (at + 8 <= fileSize) {
        char chunk[16];
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(chunk, 8)) break;
        const std::uint32_t size = u32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || !in.read(chunk, 16)) break;
            // The encodings SDL's wave reader takes: PCM, ADPCM (Microsoft, IMA), float, A-law, mu-law
            // and the extensible form; any other is refused here rather than at the first play.
            static constexpr int decodable[] = {0x0001, 0x0002, 0x0003, 0x0006, 0x0007, 0x0011, 0xFFFE};
            if (std::find(std::begin(decodable), std::end(decodable), u16(chunk)) == std::end(decodable)) {
                reason = "an encoding it cannot play";
                return false;
            }
            header.channels = u16(chunk + 2);
            header.rate = static_cast<int>(u32(chunk + 4));
            header.bitsPerSample = u16(chunk + 14);
            format = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!format) break;
            header.bytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(size, fileSize - at - 8));
            if (header.Seconds() > 0 || header.bytes == 0) return true;
            break;
        }
        at += 8 + static_cast<std::uint64_t>(size) + (size & 1);  // chunks are padded to even sizes
    }
    reason = format ? "no samples in a format it can play" : "no format chunk";
    return false;
}

/// Converts a clip's file or bytes to the device's format; false, with SDL's error set, when it cannot.
bool ConvertSamples(const AudioClip::Data& clip, Uint8*& samples, Uint32& bytes) {
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* stream = clip.memory.empty()
                            ? SDL_RWFromFile(clip.file.c_str(), "rb")
                            : SDL_RWFromConstMem(clip.memory.data(), static_cast<int>(clip.memory.size()));
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &format, &buffer, &length)) return false;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, channelCount,
                          sampleRate) < 0) {
        SDL_FreeWAV(buffer);
        return false;
    }
    cvt.len = static_cast<int>(length);
    cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(cvt.len) * cvt.len_mult));
    if (!cvt.buf) {
        SDL_FreeWAV(buffer);
        SDL_OutOfMemory();
        return false;
    }
    std::memcpy(cvt.buf, buffer, length);
    SDL_FreeWAV(buffer);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        SDL_free(cvt.buf);
        return false;
    }
    samples = cvt.buf;
    bytes = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : cvt.len);
    return true;
}

/// Converts clips to the device's format, in the order they were loaded, on a thread of its own.
class Converter {
public:
    ~Converter() { Stop(); }

    void Queue(const std::shared_ptr<AudioClip::Data>& clip) {
        const std::lock_guard lock(mutex);
        if (clip->state != AudioClip::Data::SampleState::NotLoaded) return;
        clip->state = AudioClip::Data::SampleState::Queued;
        queue.push_back(clip);
        if (!worker.joinable()) worker = std::thread([this] { Run(); });
        wake.notify_one();
    }

    /// Whether the clip's samples are there: converted here when the worker has not taken them up yet
    /// (a first play waits for its own clip, not for every clip queued before it), else waited for while
    /// the worker converts them.
    bool Ready(AudioClip::Data& clip) {
        std::unique_lock lock(mutex);
        const auto waiting = std::find_if(queue.begin(), queue.end(),
                                          [&clip](const auto& entry) { return entry.lock().get() == &clip; });
        const bool untaken = waiting != queue.end();
        if (untaken) queue.erase(waiting);
        if (clip.state == AudioClip::Data::SampleState::NotLoaded || untaken) {
            clip.state = AudioClip::Data::SampleState::Queued;
            lock.unlock();
            Convert(clip);
            lock.lock();
        }
        done.wait(lock, [&clip] { return clip.state != AudioClip::Data::SampleState::Queued; });
        return clip.state == AudioClip::Data::SampleState::Ready;
    }

    /// Ends the thread after the clip in hand; clips still waiting are converted when first played.
    void Stop() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
            for (const auto& waiting : queue)
                if (const auto clip = waiting.lock()) clip->state = AudioClip::Data::SampleState::NotLoaded;
            queue.clear();
        }
        wake.notify_all();
        if (worker.joinable()) worker.join();
        const std::lock_guard lock(mutex);
        stopping = false;
        worker = {};
    }

private:
    void Run() {
        for (;;) {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping) return;
            const auto clip = queue.front().lock();
            queue.pop_front();
            lock.unlock();
            if (clip) Convert(*clip);
        }
    }

    void Convert(AudioClip::Data& clip) {
        Uint8* samples = nullptr;
        Uint32 bytes = 0;
        const bool converted = ConvertSamples(clip, samples, bytes);
        if (!converted)
            LogError("Cannot load the sound {}: {}", clip.memory.empty() ? clip.file.string() : clip.name,
                     SDL_GetError());
        const std::lock_guard lock(mutex);
        clip.samples = samples;
        clip.bytes = bytes;
        clip.state = converted ? AudioClip::Data::SampleState::Ready : AudioClip::Data::SampleState::Failed;
        done.notify_all();
    }

    std::mutex mutex;
    std::condition_variable wake;  // work for the thread, or time to stop
    std::condition_variable done;  // a clip's samples are there, or failed
    std::deque<std::weak_ptr<AudioClip::Data>> queue;
    std::thread worker;
    bool stopping = false;
};

Converter& Conversions() {
    static Converter converter;
    return converter;
}

const std::string noName;

}  // namespace

AudioClip AudioClip::Load(const std::filesystem::path& file) {
    WaveHeader header;
    std::string reason = "the file cannot be opened";
    std::ifstream in(file, std::ios::binary);
    if (!in || !ReadWaveHeader(in, header, reason)) {
        LogError("Cannot load the sound {}: {}", file.string(), reason);
        return {};
    }
    auto data = std::make_shared<Data>();
    data->file = file;
    data->name = file.stem().string();
    data->length = header.Seconds();
    if (!SoundPlayer::Silent()) Conversions().Queue(data);
    AudioClip clip;
    clip.data = std::move(data);
    return clip;
}

AudioClip AudioClip::Decode(std::string bytes, std::string name) {
    WaveHeader header;
    std::string reason;
    std::istringstream in(bytes, std::ios::binary);
    if (!ReadWaveHeader(in, header, reason)) {
        LogError("Cannot load the sound {}: {}", name, reason);
        return {};
    }
    auto data = std::make_shared<Data>();
    data->memory = std::move(bytes);
    data->name = std::move(name);
    data->length = header.Seconds();
    if (!SoundPlayer::Silent()) Conversions().Queue(data);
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
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = channelCount;
    wanted.samples = bufferFrames;
    wanted.callback = MixVoices;
    // No changes allowed: SDL converts to whatever the hardware plays, and the voices mix in one format.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        LogInfo("No sound device ({}): the game runs silently", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    {
        const std::lock_guard lock(mixer.mutex);
        mixer.open = true;
        mixer.device = device;
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void SoundPlayer::Close() {
    StopAll();
    Mixer& mixer = State();
    if (Silent()) return;
    Conversions().Stop();
    SDL_AudioDeviceID device = 0;
    {
        const std::lock_guard lock(mixer.mutex);
        mixer.open = false;
        device = std::exchange(mixer.device, 0);
    }
    SDL_CloseAudioDevice(device);  // waits for the callback to return
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundPlayer::Silent() {
    Mixer& mixer = State();
    const std::lock_guard lock(mixer.mutex);
    return !mixer.open;
}

Voice SoundPlayer::Play(const AudioClip& clip, PlayOptions options) {
    if (!clip) return {};
    const bool device = !Silent() && Conversions().Ready(*clip.Internal());
    Mixer& mixer = State();
    std::vector<VoiceState> ended;
    const std::lock_guard lock(mixer.mutex);
    ended = TakeEnded(mixer);
    VoiceState voice;
    voice.id = mixer.nextId++;
    voice.clip = clip.Internal();
    voice.volume = options.volume;
    voice.loop = options.loop;
    voice.onDevice = device;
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
