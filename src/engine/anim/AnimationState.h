#pragma once
// Plays a skeleton's animations on numbered tracks. Each track has a current entry and a queue behind
// it; a new entry crossfades the bone poses from the one it replaces over its mix duration. Higher
// tracks lie over lower ones and change only what their animation keys. Listeners hear when an entry
// starts, is interrupted by another, ends (leaves the track for good), completes a pass (each loop),
// and when playback passes one of the animation's events.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/Signal.h"

namespace engine {

/// One animation placed on a track.
struct TrackEntry {
    const AnimationData* animation = nullptr;  // null for the empty animation
    int track = 0;
    bool loop = false;
    float delay = 0;      // queued: the previous entry's track time at which this one takes over
    float trackTime = 0;  // seconds played, scaled
    float timeScale = 1;
    float mixDuration = 0;  // seconds of crossfade from the entry it replaces
    float mixTime = 0;
    std::shared_ptr<TrackEntry> mixingFrom;  // the entry being faded out
    std::shared_ptr<TrackEntry> next;        // queued behind this one

    Signal<TrackEntry&> onStart, onInterrupt, onEnd, onComplete;
    Signal<TrackEntry&, const EventData&> onEvent;

    /// The animation's name; "<empty>" for the empty animation.
    const std::string& Name() const;
    bool IsEmpty() const { return animation == nullptr; }
    float Duration() const { return animation ? animation->duration : 0; }
    /// Seconds into the animation: wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    /// True once a non-looping entry has played to its end (or a looping one at least once).
    bool IsComplete() const { return trackTime >= Duration(); }

private:
    friend class AnimationState;
    bool updated = false;
    bool emptyCompleted = false;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    /// Replaces what plays on a track now; the queue behind it is dropped. Null (and an error line)
    /// for an unknown name.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    /// Queues an animation after the last one on the track. `delay` > 0: seconds after that one
    /// started; otherwise at the end of its first pass plus `delay`. On an empty track it starts now.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    /// Fades a track back to what lies beneath (the setup pose on track 0) over `mixDuration`.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    std::shared_ptr<TrackEntry> AddEmptyAnimation(int track, float mixDuration, float delay);
    /// Ends a track at once.
    void ClearTrack(int track);
    void ClearTracks();
    /// The entry playing on a track, or null.
    std::shared_ptr<TrackEntry> Current(int track) const;

    /// Crossfade time between two animations; pairs override the default.
    void SetMix(std::string_view from, std::string_view to, float duration);
    float defaultMix = 0;
    float timeScale = 1;

    /// Advances every track by `seconds` and raises the events that fall within.
    void Update(float seconds);
    /// Poses the skeleton as the tracks say (local pose only; then UpdateWorldTransform).
    void Apply(Skeleton& skeleton) const;

    Signal<TrackEntry&> onStart, onInterrupt, onEnd, onComplete;
    Signal<TrackEntry&, const EventData&> onEvent;

    const SkeletonData& Data() const { return *data; }

private:
    enum class Kind { Start, Interrupt, End, Complete, Event };
    struct Pending {
        Kind kind;
        std::shared_ptr<TrackEntry> entry;
        const EventData* event = nullptr;
    };

    std::shared_ptr<TrackEntry> Make(int track, const AnimationData* animation, bool loop, float mix);
    float MixFor(const TrackEntry* from, const TrackEntry& to) const;
    void SetCurrent(int track, std::shared_ptr<TrackEntry> entry, bool interrupt);
    void Advance(TrackEntry& entry, const std::shared_ptr<TrackEntry>& self, float delta);
    void AdvanceMixes(TrackEntry& entry, float delta);
    void EndChain(const std::shared_ptr<TrackEntry>& entry);
    void Queue(Kind kind, const std::shared_ptr<TrackEntry>& entry, const EventData* event = nullptr);
    void Drain();
    void PoseOf(const TrackEntry& entry, const Pose& base, const Pose& setup, Pose& out) const;
    std::shared_ptr<TrackEntry>& Slot(int track);

    std::shared_ptr<const SkeletonData> data;
    std::vector<std::shared_ptr<TrackEntry>> tracks;
    std::vector<MixData> mixes;
    std::vector<Pending> pending;
    bool draining = false;
};

}  // namespace engine
