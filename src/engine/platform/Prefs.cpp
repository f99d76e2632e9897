/*
 * Keeps the preferences in one in-memory map, filled from a JSON file on first access and written
 * back only by Save. The public functions take the store's mutex and then go through Loaded(),
 * which relies on that lock being held. A file that cannot be read or understood is moved aside
 * whole, and if that fails, saving is refused so that its content survives.
 */
#include "engine/platform/Prefs.h"

#include <map>
#include <mutex>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataPaths.h"

namespace engine {
namespace {

using Entry = std::variant<int, float, std::string>;

struct Store {
    std::mutex mutex;
    std::optional<std::filesystem::path> file;
    std::map<std::string, Entry, std::less<>> entries;
    bool loaded = false;
    // Set by changes in memory, cleared by a load or a successful Save.
    bool dirty = false;
    // A damaged file that could not be moved aside must not be overwritten.
    bool blocked = false;
};

Store& State() {
    static Store store;
    return store;
}

// The range is tested before the conversion, which would otherwise cut the number: 3000000000 is
// above 2147483647 and gives nullopt. So do booleans, null, arrays and objects, and one such value
// makes Load treat the whole file as damaged.
std::optional<Entry> ToEntry(const nlohmann::json& value) {
    if (value.is_number_integer() && value >= INT32_MIN && value <= INT32_MAX) return Entry(value.get<int>());
    if (value.is_number_float()) return Entry(value.get<float>());
    if (value.is_string()) return Entry(value.get<std::string>());
    return std::nullopt;
}

/// Moves a damaged file to `<name>.damaged-<unix seconds>[-n]` so that nothing in it is lost.
bool SetAside(const std::filesystem::path& file) {
    const std::string stem = fmt::format("{}.damaged-{}", file.string(), Clock::UnixSeconds());
    std::filesystem::path target = stem;
    // A rename would replace an existing file, so a free name is sought first: a second damaged
    // file within the same second gets "-1", a third "-2".
    for (int n = 1; std::filesystem::exists(target); ++n) target = fmt::format("{}-{}", stem, n);
    std::error_code failure;
    std::filesystem::rename(file, target, failure);
    if (failure) {
        LogError("Cannot move the damaged preferences {} aside: {}; they will not be overwritten",
                 file.string(), failure.message());
        return false;
    }
    LogError("The damaged preferences were moved to {}; starting with none", target.string());
    return true;
}

/// Reads the file into the store; the caller holds the lock.
void Load(Store& store) {
    // Set before reading, so a missing or damaged file also counts as loaded and is not tried
    // again on each access.
    store.loaded = true;
    store.entries.clear();
    store.dirty = false;
    store.blocked = false;
    if (!store.file) store.file = DataPaths::Data() / "prefs.json";
    const std::filesystem::path& file = *store.file;
    std::error_code failure;
    // No file is the normal first start: an empty store that may be saved.
    if (!std::filesystem::exists(file, failure)) return;

    std::string text;
    std::string error;
    std::string problem;
    if (!ReadWholeFile(file, text, &error)) {
        problem = error;
    } else {
        // With exceptions off, a syntax error yields a discarded value, which is not an object and
        // so is reported just below.
        const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
        if (!root.is_object()) problem = "not a JSON object";
        for (auto it = root.begin(); problem.empty() && root.is_object() && it != root.end(); ++it) {
            if (auto entry = ToEntry(it.value())) {
                store.entries.emplace(it.key(), std::move(*entry));
            } else {
                problem = fmt::format("the value of \"{}\" is not a number or a text", it.key());
            }
        }
    }
    if (problem.empty()) return;
    LogError("The preferences file {} is damaged: {}", file.string(), problem);
    // Drops the entries read before the bad one, so the store never holds half a file.
    store.entries.clear();
    store.blocked = !SetAside(file);
}

// Takes no lock itself, since the callers already hold the mutex and it is not recursive.
Store& Loaded() {
    Store& store = State();
    if (!store.loaded) Load(store);
    return store;
}

}  // namespace

void Prefs::Open(const std::filesystem::path& file) {
    Store& store = State();
    const std::lock_guard lock(store.mutex);
    store.file = file;
    // Replaces whatever is in memory, unsaved changes included; call Save first to keep them.
    Load(store);
}

std::filesystem::path Prefs::File() {
    Store& store = State();
    const std::lock_guard lock(store.mutex);
    return *Loaded().file;
}

template <Prefs::Value T>
T Prefs::Get(std::string_view key, T fallback) {
    Store& store = State();
    const std::lock_guard lock(store.mutex);
    const auto& entries = Loaded().entries;
    const auto found = entries.find(key);
    if (found == entries.end()) return fallback;
    // The type must match exactly: a key set as the int 1 and read as a float gives the fallback,
    // not 1.0.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

template <Prefs::Value T>
void Prefs::Set(std::string_view key, T value) {
    Store& store = State();
    const std::lock_guard lock(store.mutex);
    Loaded().entries.insert_or_assign(std::string(key), Entry(std::move(value)));
    // Must follow Loaded(), because a first load resets the flag and the change would then never
    // be written.
    store.dirty = true;
}

// The template bodies are visible only in this source, so other sources can link only to the types
// listed here. A further type also needs a place in Entry and ToEntry.
template int Prefs::Get<int>(std::string_view, int);
template float Prefs::Get<float>(std::string_view, float);
template std::string Prefs::Get<std::string>(std::string_view, std::string);
template void Prefs::Set<int>(std::string_view, int);
template void Prefs::Set<float>(std::string_view, float);
template void Prefs::Set<std::string>(std::string_view, std::string);

bool Prefs::HasKey(std::string_view key) {
    Store& store = State();
    const std::lock_guard lock(store.mutex);
    return Loaded().entries.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    Store& store = State();
    const std::lock_guard lock(store.mutex);
    auto& entries = Loaded().entries;
    // Deleting an absent key leaves the store as it was, so it causes no write.
    if (const auto found = entries.find(key); found != entries.end()) {
        entries.erase(found);
        store.dirty = true;
    }
}

void Prefs::DeleteAll() {
    Store& store = State();
    const std::lock_guard lock(store.mutex);
    Loaded().entries.clear();
    store.dirty = true;
}

bool Prefs::Save() {
    Store& store = State();
    const std::lock_guard lock(store.mutex);
    // Save may be the first call of all; loading here sets `file`, `blocked` and `dirty` before
    // they are read.
    Loaded();
    if (store.blocked) {
        LogError("Preferences not saved: the damaged file {} is still in the way", store.file->string());
        return false;
    }
    if (!store.dirty) return true;
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, entry] : store.entries) {
        // Visiting writes each value with its own JSON type, which is how ToEntry tells them apart
        // on the next load.
        std::visit([&root, &name = key](const auto& value) { root[name] = value; }, entry);
    }
    std::string error;
    if (!WriteFileAtomically(*store.file,
                             root.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n",
                             &error)) {
        LogError("Preferences not saved: {}", error);
        return false;
    }
    // Reached only after a successful write, so a failed Save can be repeated.
    store.dirty = false;
    return true;
}

}  // namespace engine
