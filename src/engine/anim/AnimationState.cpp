#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int maxPassesPerUpdate = 1000;  // a very short looping animation raises at most this many passes
}

const std::string& TrackEntry::Name() const {
    static const std::string empty = "<empty>";
    return animation ? animation->name : empty;
}

float TrackEntry::AnimationTime() const {
    const float duration = Duration();
    if (duration <= 0) return 0;
    return loop ? std::fmod(trackTime, duration) : std::min(trackTime, duration);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> skeletonData)
    : defaultMix(skeletonData->defaultMix), data(std::move(skeletonData)), mixes(data->mixes) {}

void AnimationState::SetMix(std::string_view from, std::string_view to, float duration) {
    for (MixData& mix : mixes)
        if (mix.from == from && mix.to == to) {
            mix.duration = duration;
            return;
        }
    mixes.push_back({std::string(from), std::string(to), duration});
}

float AnimationState::MixFor(const TrackEntry* from, const TrackEntry& to) const {
    if (!from || !from->animation || !to.animation) return from ? defaultMix : 0;
    for (const MixData& mix : mixes)
        if (mix.from == from->animation->name && mix.to == to.animation->name) return mix.duration;
    return defaultMix;
}

std::shared_ptr<TrackEntry>& AnimationState::Slot(int track) {
    const auto index = static_cast<std::size_t>(std::max(0, track));
    if (tracks.size() <= index) tracks.resize(index + 1);
    return tracks[index];
}

std::shared_ptr<TrackEntry> AnimationState::Current(int track) const {
    const auto index = static_cast<std::size_t>(std::max(0, track));
    return index < tracks.size() ? tracks[index] : nullptr;
}

std::shared_ptr<TrackEntry> AnimationState::Make(int track, const AnimationData* animation, bool loop,
                                                 float mix) {
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = animation;
    entry->track = std::max(0, track);
    entry->loop = loop;
    entry->mixDuration = mix;
    return entry;
}

void AnimationState::Queue(Kind kind, const std::shared_ptr<TrackEntry>& entry, const EventData* event) {
    pending.push_back({kind, entry, event});
}

void AnimationState::Drain() {
    if (draining) return;
    draining = true;
    // By index: a listener may set or queue animations, which adds to the list.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const Pending item = pending[i];
        TrackEntry& entry = *item.entry;
        switch (item.kind) {
            case Kind::Start:
                entry.onStart.Invoke(entry);
                onStart.Invoke(entry);
                break;
            case Kind::Interrupt:
                entry.onInterrupt.Invoke(entry);
                onInterrupt.Invoke(entry);
                break;
            case Kind::End:
                entry.onEnd.Invoke(entry);
                onEnd.Invoke(entry);
                break;
            case Kind::Complete:
                entry.onComplete.Invoke(entry);
                onComplete.Invoke(entry);
                break;
            case Kind::Event:
                entry.onEvent.Invoke(entry, *item.event);
                onEvent.Invoke(entry, *item.event);
                break;
        }
    }
    pending.clear();
    draining = false;
}

void AnimationState::EndChain(const std::shared_ptr<TrackEntry>& entry) {
    for (std::shared_ptr<TrackEntry> at = entry; at;) {
        Queue(Kind::End, at);
        at->next = nullptr;
        at = std::exchange(at->mixingFrom, nullptr);
    }
}

void AnimationState::SetCurrent(int track, std::shared_ptr<TrackEntry> entry, bool interrupt) {
    std::shared_ptr<TrackEntry>& slot = Slot(track);
    if (const std::shared_ptr<TrackEntry> old = slot) {
        old->next = nullptr;  // whatever was queued behind it never plays
        if (interrupt) Queue(Kind::Interrupt, old);
        if (entry->mixDuration > 0 && old->updated) {
            entry->mixingFrom = old;
        } else if (entry->mixDuration > 0 && old->mixingFrom) {
            // Replaced before it was ever shown: fade from what was on screen instead.
            entry->mixingFrom = std::exchange(old->mixingFrom, nullptr);
            EndChain(old);
        } else {
            EndChain(old);
        }
    }
    slot = entry;
    Queue(Kind::Start, entry);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const AnimationData* animation = data->FindAnimation(name);
    if (!animation) {
        LogError("{}: no animation named \"{}\"", data->file, name);
        return nullptr;
    }
    auto entry = Make(track, animation, loop, 0);
    entry->mixDuration = MixFor(Current(track).get(), *entry);
    SetCurrent(track, entry, true);
    Drain();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop,
                                                         float delay) {
    const AnimationData* animation = data->FindAnimation(name);
    if (!animation) {
        LogError("{}: no animation named \"{}\"", data->file, name);
        return nullptr;
    }
    auto entry = Make(track, animation, loop, 0);
    std::shared_ptr<TrackEntry> last = Current(track);
    while (last && last->next) last = last->next;
    if (!last) {
        SetCurrent(track, entry, false);
        Drain();
        return entry;
    }
    entry->mixDuration = MixFor(last.get(), *entry);
    entry->delay = delay > 0 ? delay : std::max(0.0f, last->Duration() + delay);
    last->next = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    auto entry = Make(track, nullptr, false, std::max(0.0f, mixDuration));
    SetCurrent(track, entry, true);
    Drain();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    auto entry = Make(track, nullptr, false, std::max(0.0f, mixDuration));
    std::shared_ptr<TrackEntry> last = Current(track);
    while (last && last->next) last = last->next;
    if (!last) {
        SetCurrent(track, entry, false);
        Drain();
        return entry;
    }
    entry->delay = delay > 0 ? delay : std::max(0.0f, last->Duration() + delay);
    last->next = entry;
    return entry;
}

void AnimationState::ClearTrack(int track) {
    std::shared_ptr<TrackEntry>& slot = Slot(track);
    if (!slot) return;
    EndChain(std::exchange(slot, nullptr));
    Drain();
}

void AnimationState::ClearTracks() {
    for (std::shared_ptr<TrackEntry>& slot : tracks)
        if (slot) EndChain(std::exchange(slot, nullptr));
    Drain();
}

void AnimationState::AdvanceMixes(TrackEntry& entry, float delta) {
    TrackEntry* from = entry.mixingFrom.get();
    if (!from) return;
    from->trackTime += delta * from->timeScale;
    AdvanceMixes(*from, delta);
    entry.mixTime += delta;
    if (entry.mixTime >= entry.mixDuration) EndChain(std::exchange(entry.mixingFrom, nullptr));
}

void AnimationState::Advance(TrackEntry& entry, const std::shared_ptr<TrackEntry>& self, float delta) {
    const float before = entry.trackTime;
    const float after = before + delta;
    entry.trackTime = after;
    entry.updated = true;
    const float duration = entry.Duration();
    const auto events =
        entry.animation ? std::span<const EventData>(entry.animation->events) : std::span<const EventData>();
    if (duration <= 0) {
        if (!entry.emptyCompleted) Queue(Kind::Complete, self);
        entry.emptyCompleted = true;
    } else if (entry.loop) {
        // Each pass raises its events, then its completion; a long step can cover several passes.
        const auto first = static_cast<long long>(std::floor(before / duration));
        const auto last =
            std::min(first + maxPassesPerUpdate, static_cast<long long>(std::floor(after / duration)));
        for (long long pass = first; pass <= last; ++pass) {
            const float start = static_cast<float>(pass) * duration;
            for (const EventData& event : events)
                if (const float at = start + event.time; at >= before && at < after && event.time < duration)
                    Queue(Kind::Event, self, &event);
            if (const float end = start + duration; end > before && end <= after) Queue(Kind::Complete, self);
        }
    } else {
        for (const EventData& event : events)
            if (event.time >= before && event.time < after) Queue(Kind::Event, self, &event);
        if (before < duration && after >= duration) Queue(Kind::Complete, self);
    }
}

void AnimationState::Update(float seconds) {
    const float delta = seconds * timeScale;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        std::shared_ptr<TrackEntry> entry = tracks[i];
        if (!entry) continue;
        Advance(*entry, entry, delta * entry->timeScale);
        // What it fades from keeps its own time scale, not this entry's.
        AdvanceMixes(*entry, delta);
        // Queued entries take over once the one before has played for their delay; the time past that
        // point is played on the new entry, so a queue keeps its rhythm whatever the frame length.
        for (int guard = 0;
             guard < maxPassesPerUpdate && entry->next && entry->trackTime >= entry->next->delay; ++guard) {
            const float leftover = entry->trackTime - entry->next->delay;
            std::shared_ptr<TrackEntry> next = entry->next;
            entry->next = nullptr;
            SetCurrent(static_cast<int>(i), next, true);
            Advance(*next, next, leftover);
            entry = next;
        }
        // An empty entry that has finished fading leaves the track free.
        if (entry->IsEmpty() && !entry->mixingFrom && !entry->next)
            EndChain(std::exchange(tracks[i], nullptr));
    }
    Drain();
}

void AnimationState::PoseOf(const TrackEntry& entry, const Pose& base, const Pose& setup, Pose& out) const {
    out = base;
    if (entry.animation) ApplyAnimation(*entry.animation, entry.AnimationTime(), setup, out);
    if (!entry.mixingFrom || entry.mixDuration <= 0) return;
    Pose from;
    PoseOf(*entry.mixingFrom, base, setup, from);
    const float t = std::clamp(entry.mixTime / entry.mixDuration, 0.0f, 1.0f);
    Pose blended;
    Pose::Blend(from, out, t, blended);
    out = std::move(blended);
}

void AnimationState::Apply(Skeleton& skeleton) const {
    const Pose& setup = skeleton.SetupPose();
    Pose pose = setup;
    Pose next;
    for (const std::shared_ptr<TrackEntry>& entry : tracks) {
        if (!entry) continue;
        PoseOf(*entry, pose, setup, next);
        std::swap(pose, next);
    }
    skeleton.Local() = std::move(pose);
}

}  // namespace engine
