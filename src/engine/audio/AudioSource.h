#pragma once
// A sound played from a node: a clip with its volume and looping, started on enable when asked, and
// stopped when the node goes. Each play is its own voice, so overlapping plays never cut each other.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {

class AudioSource : public Component {
public:
    void Describe(Fields& f) override;

    void SetClip(AudioClip value) { clip = std::move(value); }
    const AudioClip& Clip() const { return clip; }
    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;

    /// Plays the clip (again); the voice of this play.
    Voice Play();
    /// Plays another clip once at a volume, alongside whatever plays.
    Voice PlayOneShot(const AudioClip& other, float oneShotVolume = 1);
    void Stop();
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFieldsLoaded() override;

private:
    AudioClip clip;
    std::string clipName;  // "Audio/Click" in templates
    std::vector<Voice> voices;
};

}  // namespace engine
