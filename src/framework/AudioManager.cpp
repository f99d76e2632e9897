/*
 * Ties each effect to a pooled source and a serial number. Play takes a source, records the play
 * in _plays, maps the name to it and starts PlayedOut, which waits for the end and calls Release;
 * Stop reaches the same Release early. When the serial no longer matches, a waiting PlayedOut
 * knows that its play is over and that the source may already serve another. Init has to come
 * first, as it brings the clips and the music source.
 */
#include "framework/AudioManager.h"

#include <algorithm>

#include "engine/platform/Prefs.h"
#include "engine/scene/Node.h"
#include "engine/task/Waits.h"
#include "framework/LifeCycle.h"
#include "framework/LoadManager.h"
#include "framework/Log.h"

namespace {

constexpr std::string_view audioFolder = "Audio";
constexpr std::string_view noSound = "Null";

}  // namespace

void AudioManager::Init() {
    if (_isInit) return;
    InitClips();
    _source = &GetNode().AddComponent<engine::AudioSource>();
    _isInit = true;
}

void AudioManager::InitClips() {
    auto clips = LoadManager::Inst()->LoadAll<engine::AudioClip>(audioFolder);
    if (!clips) return;
    // Clips of the same name share one key, so the later one replaces the earlier.
    for (engine::AudioClip& clip : *clips) _clips[clip.Name()] = std::move(clip);
}

engine::AudioClip AudioManager::GetClip(std::string_view name) const {
    if (const auto found = _clips.find(name); found != _clips.end()) return found->second;
    Log::E(fmt::format("无法找到当前音频，名称：{}", name));
    return {};
}

void AudioManager::SetSoundVolume(float value) {
    _defaultVolume = value;
    engine::Prefs::Set<float>(soundVolumeKey, value);
}

void AudioManager::SetMusicVolume(float value) {
    _defaultMusicVolume = value;
    engine::Prefs::Set<float>(musicVolumeKey, value);
}

void AudioManager::PlayBG(BGAudio sound) {
    if (!_source) return;
    _source->Stop();
    _source->SetClip(GetClip(sound));
    _source->volume = _defaultMusicVolume;
    _source->loop = true;
    _musicVoice = _source->Play();
}

void AudioManager::StopBG() {
    if (_source) _source->Stop();
    // Drops the voice too, so a later ContinueAllAudio no longer reaches the stopped track.
    _musicVoice = {};
}

engine::AudioSource* AudioManager::Play(std::string_view name, bool loop) {
    // Tested before a source is taken and a clip looked up, so silence uses no source and logs no
    // error.
    if (name == noSound) return nullptr;
    engine::AudioSource& source = GetSource();
    const engine::AudioClip clip = GetClip(name);
    if (!clip) {
        // The source already counts as active here; without this it would stay out of the pool.
        Release(source);
        return nullptr;
    }
    source.SetClip(clip);
    source.volume = _defaultVolume;
    source.loop = loop;
    PlayState& play = _plays[&source];
    // Counting starts at 1, so the 0 of a fresh PlayState matches no play.
    play.serial = ++_nextSerial;
    play.voice = source.Play();
    // An older play of this name sounds on and returns its source by itself, but can no longer be
    // reached by name.
    _clipAndSourceMap[std::string(name)] = &source;
    engine::Forget(PlayedOut(&source, play.serial, clip.Length()), AsOwner());
    return &source;
}

engine::Task<> AudioManager::PlayedOut(engine::Ref<engine::AudioSource> source, std::uint64_t serial,
                                       float seconds) {
    // The clip's length is only the earliest end. A 2 s clip paused after 1 s for 5 s is still
    // paused when this wait is over, and the check below holds the source until about 7 s.
    co_await engine::Seconds(seconds);
    // A looping play keeps its source until it is stopped, or until it has been told to end its pass.
    const auto over = [this, source, serial] {
        if (!IsCurrent(source, serial)) return true;
        const engine::Voice voice = VoiceOf(*source);
        return !source->loop && !voice.IsPlaying() && !voice.IsPaused();
    };
    co_await engine::Until(over);
    // Asked again because the wait also ends when the play was replaced: if play 7 was stopped and
    // its source now carries play 8, releasing it here would cut off play 8.
    if (IsCurrent(source, serial)) Release(*source);
}

bool AudioManager::IsCurrent(const engine::Ref<engine::AudioSource>& source, std::uint64_t serial) const {
    if (!source) return false;
    const auto found = _plays.find(source.Get());
    return found != _plays.end() && found->second.serial == serial;
}

engine::Voice AudioManager::VoiceOf(const engine::AudioSource& source) const {
    const auto found = _plays.find(&source);
    return found == _plays.end() ? engine::Voice() : found->second.voice;
}

void AudioManager::Release(engine::AudioSource& source) {
    source.Stop();
    source.SetClip({});
    // Without an entry IsCurrent is false, which ends the PlayedOut still waiting on this play.
    _plays.erase(&source);
    std::erase_if(_activeSources, [&](const auto& s) { return s.Get() == &source || !s; });
    // A source listed twice in the pool could be given to two plays at once.
    if (std::none_of(_inactiveSources.begin(), _inactiveSources.end(),
                     [&](const auto& s) { return s.Get() == &source; }))
        _inactiveSources.emplace_back(&source);
    std::erase_if(_clipAndSourceMap, [&](const auto& entry) { return entry.second.Get() == &source; });
}

void AudioManager::Stop(std::string_view name) {
    if (engine::AudioSource* source = SourceOf(name)) Release(*source);
}

void AudioManager::PauseNow(std::string_view name) {
    if (engine::AudioSource* source = SourceOf(name)) VoiceOf(*source).Pause();
}

void AudioManager::PauseDelay(std::string_view name) {
    if (engine::AudioSource* source = SourceOf(name)) {
        // Both flags are needed: PlayedOut reads the source's loop to decide when to release,
        // while the voice's own flag ends the sound already running.
        source->loop = false;
        VoiceOf(*source).SetLoop(false);
    }
}

void AudioManager::Replay(std::string_view name, bool loop) {
    engine::AudioSource* source = SourceOf(name);
    if (!source) return;
    source->loop = loop;
    source->Stop();
    // The serial stays the same, so the PlayedOut of the first start watches the new voice: a 3 s
    // clip replayed after 2 s gives its source back at about 5 s.
    _plays[source].voice = source->Play();
}

// Paused effects keep their sources, since PlayedOut does not take a paused voice for an ended
// one.
void AudioManager::PasueAllAudio() {
    for (const auto& [name, source] : _clipAndSourceMap)
        if (source) VoiceOf(*source).Pause();
    _musicVoice.Pause();
}

void AudioManager::ContinueAllAudio(const std::vector<std::string>& /*names*/) {
    // Resumed where they were, rather than started over: a paused sound continues.
    for (const auto& [name, source] : _clipAndSourceMap)
        if (source) VoiceOf(*source).Resume();
    _musicVoice.Resume();
}

engine::AudioSource& AudioManager::GetSource() {
    // Sources that no longer exist go first, because the front entry is dereferenced below.
    std::erase_if(_inactiveSources, [](const auto& s) { return !s; });
    engine::AudioSource* source = nullptr;
    if (!_inactiveSources.empty()) {
        source = _inactiveSources.front().Get();
        _inactiveSources.erase(_inactiveSources.begin());
    } else {
        source = &GetNode().AddComponent<engine::AudioSource>();
    }
    _activeSources.emplace_back(source);
    return *source;
}

engine::AudioSource* AudioManager::SourceOf(std::string_view name) const {
    const auto found = _clipAndSourceMap.find(name);
    return found == _clipAndSourceMap.end() ? nullptr : found->second.Get();
}

// The audio manager joins start-up in its place and is initialised in the INIT phase.
STARTUP_SLOT(AudioManager, [] { return std::optional(LifeObject::Of(AudioManager::Inst())); });
