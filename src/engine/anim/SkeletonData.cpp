/*
 * Reads skeleton files into SkeletonData and answers lookups on the result by name. Parse turns
 * the text into JSON and lets a Reader fill the data in a fixed order: bones, slots, animations,
 * then mixes, because each part refers by name to those before it and is stored with indices where
 * it can be. The small helpers check one value each and throw a Problem carrying its JSON path;
 * Parse catches it and returns null data with a message, so a half-filled skeleton never leaves
 * it. Load passes Parse and the cache to the shared asset loader.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/CachedAsset.h"
#include "engine/core/Log.h"
#include "engine/core/TextPlace.h"

namespace engine {

float Curve::Apply(float t) const {
    // Times outside 0 to 1 are clamped, so the ends of a curve hold.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (type) {
        case CurveType::Linear: return t;
        // A stepped key keeps its own value for the whole span and gives way only when the next
        // key is reached.
        case CurveType::Stepped: return t >= 1 ? 1.0f : 0.0f;
        case CurveType::Bezier: break;
    }
    // Find the curve parameter whose x is t by bisection (x is monotonic for control x in [0, 1]),
    // then read y there.
    const auto at = [](float p0, float p1, float s) {
        // A cubic Bezier from 0 to 1: the first end point contributes nothing and the last leaves
        // s * s * s. With controls 0 and 1, s = 0.5 gives 0.375 + 0.125 = 0.5.
        const float r = 1 - s;
        return 3 * r * r * s * p0 + 3 * r * s * s * p1 + s * s * s;
    };
    float lo = 0, hi = 1, s = t;
    // Each pass halves the interval, so 24 passes narrow it to about 6e-8, near the precision of a
    // float.
    for (int i = 0; i < 24; ++i) {
        s = (lo + hi) * 0.5f;
        (at(x1, x2, s) < t ? lo : hi) = s;
    }
    // Only the x controls are limited to 0 to 1 when read from a file. The y controls are free, so
    // the result may leave that range and overshoot the key values.
    return at(y1, y2, s);
}

// While a file is being read this sees just the bones stored so far, which ReadBones uses to
// demand that parents come first.
int SkeletonData::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer aims into the `animations` vector: it lives no longer than the data and would not
// survive an append.
const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (const AnimationData& animation : animations)
        if (animation.name == name) return &animation;
    return nullptr;
}

// The pair is directed: an entry from walk to idle says nothing about idle to walk, which then
// gets defaultMix. The first matching entry wins.
float SkeletonData::MixDuration(std::string_view from, std::string_view to) const {
    for (const MixData& mix : mixes)
        if (mix.from == from && mix.to == to) return mix.duration;
    return defaultMix;
}

namespace {

using json = nlohmann::ordered_json;

/// A problem at a JSON path such as /animations/walk/bones/arm/rotate/2/angle.
struct Problem : std::runtime_error {
    // Path and message are joined into one string, and Parse looks at its start to recognise an
    // empty path.
    Problem(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

std::string Join(const std::string& path, std::string_view key) {
    return fmt::format("{}/{}", path, key);
}
std::string Join(const std::string& path, std::size_t index) {
    return fmt::format("{}/{}", path, index);
}

// The reference points into the parsed document, so it is valid as long as the root is.
const json& Need(const json& object, const char* key, const std::string& path) {
    const auto found = object.find(key);
    if (found == object.end()) throw Problem(path, fmt::format("missing \"{}\"", key));
    return *found;
}

// Only an absent key gives the fallback; a key that is present with null or text is an error.
float Number(const json& object, const char* key, const std::string& path, float fallback) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_number()) throw Problem(Join(path, key), "expected a number, not " + found->dump());
    const float value = found->get<float>();
    // A number such as 1e300 is valid JSON but does not fit a float, and an infinity would spread
    // through every matrix built from it.
    if (!std::isfinite(value)) throw Problem(Join(path, key), "not a finite number");
    return value;
}

std::string Text(const json& value, const std::string& path) {
    if (!value.is_string()) throw Problem(path, "expected a string, not " + value.dump());
    return value.get<std::string>();
}

// Refusing unknown keys turns a misspelt "rotate" into an error instead of a timeline that
// silently does nothing. It also establishes that the value is an object, which the lookups after
// it rely on.
void CheckKeys(const json& object, const std::string& path, std::initializer_list<std::string_view> known) {
    if (!object.is_object()) throw Problem(path, "expected an object");
    for (const auto& [key, value] : object.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            throw Problem(path, fmt::format("unknown key \"{}\"", key));
}

const json& List(const json& value, const std::string& path) {
    if (!value.is_array()) throw Problem(path, "expected a list");
    return value;
}

Color ColorOf(const json& value, const std::string& path) {
    // A value that is not a string takes the same path as text that does not parse, so one message
    // serves both.
    const auto color = value.is_string() ? Color::Parse(value.get<std::string>()) : std::nullopt;
    if (!color) throw Problem(path, "colour must be #RRGGBB or #RRGGBBAA, not " + value.dump());
    return *color;
}

Curve CurveOf(const json& key, const std::string& path) {
    const auto found = key.find("curve");
    // A key without a curve gets the same default as one that says "linear".
    if (found == key.end()) return {};
    const std::string where = Join(path, "curve");
    if (found->is_string()) {
        if (*found == "linear") return {};
        if (*found == "stepped") return {CurveType::Stepped};
        throw Problem(where, "expected \"linear\", \"stepped\" or [x1, y1, x2, y2], not " + found->dump());
    }
    if (!found->is_array() || found->size() != 4 ||
        !std::all_of(found->begin(), found->end(), [](const json& v) { return v.is_number(); }))
        throw Problem(where, "expected \"linear\", \"stepped\" or [x1, y1, x2, y2]");
    Curve curve{CurveType::Bezier, (*found)[0].get<float>(), (*found)[1].get<float>(),
                (*found)[2].get<float>(), (*found)[3].get<float>()};
    // Within these limits x never runs backwards along the curve, which the bisection in
    // Curve::Apply needs to find a single answer.
    if (curve.x1 < 0 || curve.x1 > 1 || curve.x2 < 0 || curve.x2 > 1)
        throw Problem(where, "control times must lie between 0 and 1");
    return curve;
}

// Fills a SkeletonData in place and looks names up in what it has already stored there. A Problem
// thrown midway leaves the data incomplete, so the caller has to discard it.
class Reader {
public:
    explicit Reader(SkeletonData& data) : data(data) {}

    void Read(const json& root) {
        CheckKeys(root, "", {"bones", "slots", "animations", "defaultMix", "mixes"});
        ReadBones(List(Need(root, "bones", ""), "/bones"));
        // Indexing a const JSON object with an absent key is undefined behaviour, so contains is
        // asked before each such access.
        if (root.contains("slots")) ReadSlots(List(root["slots"], "/slots"));
        // A negative mix time is raised to 0 rather than refused.
        data.defaultMix = std::max(0.0f, Number(root, "defaultMix", "", 0));
        if (root.contains("animations")) {
            const json& animations = root["animations"];
            if (!animations.is_object())
                throw Problem("/animations", "expected an object of named animations");
            // ordered_json walks an object in file order, so the animations are stored in the
            // order they were written.
            for (const auto& [name, animation] : animations.items())
                ReadAnimation(name, animation, Join("/animations", name));
        }
        if (root.contains("mixes")) ReadMixes(List(root["mixes"], "/mixes"));
    }

private:
    // Stores each bone after its parent, the order Skeleton::UpdateWorldTransform depends on to
    // finish in one pass.
    void ReadBones(const json& bones) {
        if (bones.empty()) throw Problem("/bones", "a skeleton needs at least one bone");
        for (std::size_t i = 0; i < bones.size(); ++i) {
            const std::string path = Join("/bones", i);
            const json& bone = bones[i];
            CheckKeys(bone, path, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
            BoneData out;
            out.name = Text(Need(bone, "name", path), Join(path, "name"));
            if (data.FindBone(out.name) >= 0)
                throw Problem(Join(path, "name"), "a second bone named " + out.name);
            if (bone.contains("parent")) {
                const std::string parent = Text(bone["parent"], Join(path, "parent"));
                // The current bone is not stored yet, so neither itself nor a later bone can be
                // found as its parent. That rules out cycles, and it also means the first bone
                // cannot name a parent.
                out.parent = data.FindBone(parent);
                if (out.parent < 0)
                    throw Problem(Join(path, "parent"), fmt::format("no earlier bone named \"{}\"", parent));
            } else if (i > 0) {
                throw Problem(path, "only the first bone may go without a parent");
            }
            out.x = Number(bone, "x", path, 0);
            out.y = Number(bone, "y", path, 0);
            out.rotation = Number(bone, "rotation", path, 0);
            out.scaleX = Number(bone, "scaleX", path, 1);
            out.scaleY = Number(bone, "scaleY", path, 1);
            out.length = Number(bone, "length", path, 0);
            data.bones.push_back(std::move(out));
        }
    }

    // Gives each sprite name one index in the shared list, adding it at first use: "cat", "hat",
    // "cat" become 0, 1, 0. A JSON null becomes -1, which shows nothing.
    int Attachment(const json& value, const std::string& path) {
        if (value.is_null()) return -1;
        const std::string name = Text(value, path);
        const auto found = std::find(data.attachments.begin(), data.attachments.end(), name);
        if (found != data.attachments.end()) return static_cast<int>(found - data.attachments.begin());
        data.attachments.push_back(name);
        return static_cast<int>(data.attachments.size()) - 1;
    }

    // Slots keep their file order, and their position in the list is the index that SlotTimeline
    // and SlotPose use.
    void ReadSlots(const json& slots) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const std::string path = Join("/slots", i);
            const json& slot = slots[i];
            CheckKeys(slot, path, {"name", "bone", "attachment", "color"});
            SlotData out;
            out.name = Text(Need(slot, "name", path), Join(path, "name"));
            if (data.FindSlot(out.name) >= 0)
                throw Problem(Join(path, "name"), "a second slot named " + out.name);
            // Unlike a parent, the bone may stand anywhere in the file's bone list, since all
            // bones have been read by now.
            const std::string bone = Text(Need(slot, "bone", path), Join(path, "bone"));
            out.bone = data.FindBone(bone);
            if (out.bone < 0) throw Problem(Join(path, "bone"), fmt::format("no bone named \"{}\"", bone));
            if (slot.contains("attachment"))
                out.attachment = Attachment(slot["attachment"], Join(path, "attachment"));
            if (slot.contains("color")) out.color = ColorOf(slot["color"], Join(path, "color"));
            data.slots.push_back(std::move(out));
        }
    }

    /// Walks a key list, checking that times are numbers that do not go backwards.
    template <class Key, class Fill>
    std::vector<Key> Keys(const json& list, const std::string& path,
                          std::initializer_list<std::string_view> known, Fill fill) {
        std::vector<Key> keys;
        // List is called in the loop condition, so a value that is not a list is refused even
        // before the first key.
        for (std::size_t i = 0; i < List(list, path).size(); ++i) {
            const std::string at = Join(path, i);
            CheckKeys(list[i], at, known);
            Key key;
            // A missing time counts as 0, so it passes for the opening key but fails the order
            // check after any key later than 0.
            key.time = Number(list[i], "time", at, 0);
            if (key.time < 0) throw Problem(Join(at, "time"), "time must not be negative");
            // Equal times are allowed: the lookup in Skeleton.cpp takes the last of them, which
            // lets a value jump at one instant. Sorted times are also what its binary search
            // requires.
            if (!keys.empty() && key.time < keys.back().time)
                throw Problem(Join(at, "time"), "keys must come in order of time");
            // The caller's function reads the fields that differ between key types; time and order
            // are already checked by then.
            fill(list[i], at, key);
            keys.push_back(std::move(key));
        }
        return keys;
    }

    // Resolves bone and slot names to indices and notes in `end` the latest time of any key or
    // event, which becomes the length when the file gives none.
    void ReadAnimation(const std::string& name, const json& animation, const std::string& path) {
        CheckKeys(animation, path, {"bones", "slots", "events", "duration"});
        AnimationData out;
        out.name = name;
        float end = 0;
        if (animation.contains("bones")) {
            const json& bones = animation["bones"];
            if (!bones.is_object()) throw Problem(Join(path, "bones"), "expected an object of bone names");
            for (const auto& [boneName, timelines] : bones.items()) {
                const std::string at = Join(Join(path, "bones"), boneName);
                BoneTimeline timeline;
                timeline.bone = data.FindBone(boneName);
                if (timeline.bone < 0) throw Problem(at, "no such bone");
                CheckKeys(timelines, at, {"rotate", "translate", "scale"});
                if (timelines.contains("rotate"))
                    timeline.rotate =
                        Keys<FloatKey>(timelines["rotate"], Join(at, "rotate"), {"time", "angle", "curve"},
                                       [](const json& k, const std::string& p, FloatKey& key) {
                                           key.value = Number(k, "angle", p, 0);
                                           key.curve = CurveOf(k, p);
                                       });
                for (const char* kind : {"translate", "scale"}) {
                    if (!timelines.contains(kind)) continue;
                    // The first letter tells the two kinds apart. A missing axis gets the value
                    // that changes nothing: 1 for scale, which is multiplied, and 0 for translate,
                    // which is added. A scale key with just "y": 2 becomes (1, 2).
                    const float fallback = kind[0] == 's' ? 1.0f : 0.0f;
                    auto keys = Keys<Vec2Key>(
                        timelines[kind], Join(at, kind), {"time", "x", "y", "curve"},
                        [fallback](const json& k, const std::string& p, Vec2Key& key) {
                            key.value = {Number(k, "x", p, fallback), Number(k, "y", p, fallback)};
                            key.curve = CurveOf(k, p);
                        });
                    (kind[0] == 's' ? timeline.scale : timeline.translate) = std::move(keys);
                }
                // Keys are in order of time, so the last one is the latest.
                for (const auto* keys : {&timeline.translate, &timeline.scale})
                    if (!keys->empty()) end = std::max(end, keys->back().time);
                if (!timeline.rotate.empty()) end = std::max(end, timeline.rotate.back().time);
                out.bones.push_back(std::move(timeline));
            }
        }
        if (animation.contains("slots")) {
            const json& slots = animation["slots"];
            if (!slots.is_object()) throw Problem(Join(path, "slots"), "expected an object of slot names");
            for (const auto& [slotName, timelines] : slots.items()) {
                const std::string at = Join(Join(path, "slots"), slotName);
                SlotTimeline timeline;
                timeline.slot = data.FindSlot(slotName);
                if (timeline.slot < 0) throw Problem(at, "no such slot");
                CheckKeys(timelines, at, {"attachment", "color"});
                if (timelines.contains("attachment"))
                    timeline.attachment = Keys<AttachmentKey>(
                        timelines["attachment"], Join(at, "attachment"), {"time", "name"},
                        [this](const json& k, const std::string& p, AttachmentKey& key) {
                            // The name is required but may be null, which hides the slot from that
                            // time on. A sprite first mentioned here is added to the shared
                            // attachment list.
                            key.attachment = Attachment(Need(k, "name", p), Join(p, "name"));
                        });
                if (timelines.contains("color"))
                    timeline.color =
                        Keys<ColorKey>(timelines["color"], Join(at, "color"), {"time", "color", "curve"},
                                       [](const json& k, const std::string& p, ColorKey& key) {
                                           key.color = ColorOf(Need(k, "color", p), Join(p, "color"));
                                           key.curve = CurveOf(k, p);
                                       });
                if (!timeline.attachment.empty()) end = std::max(end, timeline.attachment.back().time);
                if (!timeline.color.empty()) end = std::max(end, timeline.color.back().time);
                out.slots.push_back(std::move(timeline));
            }
        }
        if (animation.contains("events")) {
            const std::string at = Join(path, "events");
            // Events go through the same walk as keys, so their times are ordered and not negative
            // too.
            out.events = Keys<EventData>(animation["events"], at, {"time", "name", "text"},
                                         [](const json& k, const std::string& p, EventData& event) {
                                             event.name = Text(Need(k, "name", p), Join(p, "name"));
                                             if (k.contains("text"))
                                                 event.text = Text(k["text"], Join(p, "text"));
                                         });
            if (!out.events.empty()) end = std::max(end, out.events.back().time);
        }
        // A stated duration wins over the last key, whether longer or shorter: with the last key
        // at 0.8 and a duration of 1, the final pose holds for 0.2 s.
        out.duration = Number(animation, "duration", path, end);
        if (out.duration < 0) throw Problem(Join(path, "duration"), "duration must not be negative");
        data.animations.push_back(std::move(out));
    }

    // Runs after the animations, since both names must belong to one of them.
    void ReadMixes(const json& mixes) {
        for (std::size_t i = 0; i < mixes.size(); ++i) {
            const std::string path = Join("/mixes", i);
            CheckKeys(mixes[i], path, {"from", "to", "duration"});
            MixData mix;
            mix.from = Text(Need(mixes[i], "from", path), Join(path, "from"));
            mix.to = Text(Need(mixes[i], "to", path), Join(path, "to"));
            // Comparing the pointer tells which of the two names failed, so the error path ends in
            // the right key.
            for (const std::string* name : {&mix.from, &mix.to})
                if (!data.FindAnimation(*name))
                    throw Problem(Join(path, name == &mix.from ? "from" : "to"),
                                  "no animation named " + *name);
            mix.duration = std::max(0.0f, Number(mixes[i], "duration", path, 0));
            data.mixes.push_back(std::move(mix));
        }
    }

    SkeletonData& data;
};

// A local static is built at first use, so loading does not depend on the order in which globals
// are initialised. The transparent std::less<> permits lookups by string_view without building a
// string.
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
    return cache;
}

}  // namespace

Skeletons::Parsed Skeletons::Parse(std::string_view text, std::string_view file) {
    json root;
    try {
        // The last two arguments make malformed text throw and let the file contain comments.
        root = json::parse(text, nullptr, true, true);
    } catch (const json::parse_error& error) {
        // The parser reports a byte offset, which PlaceInText turns into a place for the message.
        return {nullptr, fmt::format("{}: {}: malformed JSON", file, PlaceInText(text, error.byte))};
    }
    auto data = std::make_shared<SkeletonData>();
    data->file = std::string(file);
    try {
        Reader(*data).Read(root);
    } catch (const Problem& problem) {
        const std::string what = problem.what();
        // The top-level path is empty; show it as "/".
        return {nullptr, fmt::format("{}: {}", file, what.starts_with(": ") ? "/" + what : what)};
    } catch (const json::exception& error) {
        // Errors raised by the JSON library itself carry no path of ours, so its own text follows
        // the file name.
        return {nullptr, fmt::format("{}: {}", file, error.what())};
    }
    // The pointer becomes one to const here, so figures that share the data cannot change it.
    return {std::move(data), {}};
}

std::shared_ptr<const SkeletonData> Skeletons::Load(std::string_view path) {
    return LoadCachedAsset(Cache(), path, ".skeleton.json",
                           [](std::string_view text, const std::string& file) { return Parse(text, file); });
}

// Drops just the cache's own references; a figure that still holds its data keeps it alive.
void Skeletons::ClearCache() {
    Cache().clear();
}

}  // namespace engine
