/*
 * Loads the clip named by the described fields and keeps the voice of each play it starts. Both
 * play methods first clear out voices that are not playing, then add the new one. Stop and
 * IsPlaying work on that list.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace engine {
ENGINE_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& f) {
    f("clip", clipName)("volume", volume)("loop", loop)("playOnEnable", playOnEnable);
}

void AudioSource::OnFieldsLoaded() {
    // An empty name keeps a clip set earlier.
    if (!clipName.empty()) clip = AudioClip::LoadAsset(clipName);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

Voice AudioSource::Play() {
    std::erase_if(voices, [](const Voice& v) { return !v.IsPlaying(); });
    Voice voice = SoundPlayer::Play(clip, {volume, loop});
    voices.push_back(voice);
    return voice;
}

Voice AudioSource::PlayOneShot(const AudioClip& other, float oneShotVolume) {
    std::erase_if(voices, [](const Voice& v) { return !v.IsPlaying(); });
    // Volumes multiply: 0.5 and 0.5 play at 0.25.
    Voice voice = SoundPlayer::Play(other, {volume * oneShotVolume, false});
    voices.push_back(voice);
    return voice;
}

void AudioSource::Stop() {
    for (Voice& voice : voices) voice.Stop();
    voices.clear();
}

bool AudioSource::IsPlaying() const {
    return std::any_of(voices.begin(), voices.end(), [](const Voice& v) { return v.IsPlaying(); });
}

}  // namespace engine
