/*
 * Plays a list of tweens and callbacks as one tween. The Sequence methods turn each addition into
 * an item with a start time; the inherited Goto then works out the loop and calls Render, which
 * maps it to a point on the timeline, and Move brings the items there. Nested tweens run through
 * their own Goto, so their delays, loops and callbacks work as usual.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace {

class SequenceCore final : public detail::TweenCore {
public:
    struct Item {
        float start = 0;
        std::shared_ptr<TweenCore> tween;  // or else a callback
        std::function<void()> callback;
        bool fired = false;
    };

    std::vector<Item> items;  // by start time; equal times in the order they were added
    float lastStart = 0;      // where the tween added last begins, for Join

    void Add(Item item) {
        if (item.tween) {
            TweenCore& tween = *item.tween;
            // Keeps Goto from auto-killing the tween at its end, since a later loop or a backward
            // pass needs it again.
            tween.nested = true;
            // An endless tween would make the timeline infinitely long.
            if (tween.loops < 0) {
                LogWarning("A tween that loops forever plays once in a sequence");
                tween.loops = 1;
            }
            // The length is read once, here; a delay or loop count set on the tween afterwards
            // does not lengthen the timeline.
            duration = std::max(duration, item.start + tween.FullDuration());
            lastStart = item.start;
        }
        const auto at = std::upper_bound(items.begin(), items.end(), item.start,
                                         [](float start, const Item& other) { return start < other.start; });
        items.insert(at, std::move(item));
    }

    void KillSilently() override {
        TweenCore::KillSilently();
        for (auto& item : items)
            if (item.tween) item.tween->KillSilently();
    }

    void Rewind() override {
        RestartItems();
        position = 0;
        completedLoops = 0;
        complete = false;
    }

protected:
    void Render(int loop, float loopTime) override {
        const float at = Progress(loop, loopTime) * duration;
        if (loop != renderedLoop) {
            // A yoyo loop starts where the last one ended, so only the other types put their
            // tweens back first.
            if (renderedLoop >= 0 && loopType != LoopType::Yoyo) RestartItems();
            // The way back of a yoyo begins at the very end of the timeline, which Move treats as
            // a forward step. Leaving the flags set on odd loops keeps callbacks from running
            // twice there.
            if (loopType != LoopType::Yoyo || loop % 2 == 0)
                for (auto& item : items) item.fired = false;
            renderedLoop = loop;
        }
        Move(cursor, at);
        cursor = at;
    }

private:
    float cursor = 0;  // timeline position shown last
    int renderedLoop = -1;

    void RestartItems() {
        // Latest first, so that where several tweens move one value the earliest start wins.
        for (auto item = items.rbegin(); item != items.rend(); ++item)
            if (item->tween && !item->tween->killed) item->tween->Rewind();
        // Makes the next Move a forward one from the start.
        cursor = 0;
    }

    // Indices, not references: a callback may add to the sequence.
    void Move(float from, float to) {
        if (to >= from) {
            // Items are sorted, so the first one that starts later ends the pass. The tolerance
            // lets a callback at the very end run when the time falls just short of it.
            for (std::size_t i = 0;
                 i < items.size() && items[i].start <= to + detail::timeTolerance && !killed; ++i) {
                if (const auto tween = items[i].tween) {
                    if (!tween->killed) tween->Goto(to - items[i].start);
                } else if (!items[i].fired) {
                    // Set before the call: if the callback inserts an earlier item, this one moves
                    // up an index and is met again.
                    items[i].fired = true;
                    Fire(items[i].callback);
                }
            }
            return;
        }
        // Backwards the latest item goes first, so an earlier tween of the same value has the last
        // word.
        for (std::size_t i = items.size(); i-- > 0 && !killed;) {
            const auto tween = items[i].tween;
            if (!tween || tween->killed || !tween->started) continue;
            const float local = std::max(0.0f, to - items[i].start);
            // A tween already back at its start is left alone, so that it does not overwrite the
            // value of an earlier one.
            if (tween->position > local) tween->Goto(local);
        }
    }
};

// The cast holds because Create gives a Sequence its core, and that is a SequenceCore.
SequenceCore* CoreOf(const std::shared_ptr<detail::TweenCore>& core) {
    return static_cast<SequenceCore*>(core.get());
}

}  // namespace

Sequence Sequence::Create(Owner owner) {
    auto core = std::make_shared<SequenceCore>();
    // Keeps the timeline at an even pace; under the default OutQuad a 4-second sequence would
    // already show second 3 after 2 seconds.
    core->ease = Ease::Linear;
    core->owner = std::move(owner);
    detail::RegisterTween(core);
    return Sequence(core);
}

// Appending 2 seconds to a 3-second timeline starts the tween at 3 and makes the length 5; a
// 1-second tween joined next also starts at 3 and leaves it at 5.
Sequence& Sequence::Append(const TweenBase& tween) {
    if (core) Insert(core->duration, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenBase& tween) {
    if (core) Insert(CoreOf(core)->lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenBase& tween) {
    // A sequence cannot hold itself, and empty handles are ignored.
    if (!core || !tween.core || tween.core == core) return *this;
    CoreOf(core)->Add({.start = std::max(0.0f, at), .tween = tween.core});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core) core->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!core || seconds <= 0) return *this;
    SequenceCore& sequence = *CoreOf(core);
    // All starts shift by the same amount, so the order stays valid without sorting.
    for (auto& item : sequence.items) item.start += seconds;
    sequence.duration += seconds;
    sequence.lastStart += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (core) InsertCallback(core->duration, std::move(callback));
    return *this;
}

// Changes neither the length nor lastStart, so a Join after a callback still pairs with the last
// tween.
Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (core) CoreOf(core)->Add({.start = std::max(0.0f, at), .callback = std::move(callback)});
    return *this;
}

}  // namespace engine
