/*
 * Keeps the list of registered slot sets and runs their probe and idle functions over it. One
 * mutex guards the list in each public function.
 */
#include "framework/Wiring.h"

#include <mutex>
#include <utility>

namespace Wiring {
namespace {

struct Entry {
    std::string name;
    SetOps ops;
};

/// Function-local, so that sets registering from other translation units' initialisers find it made.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

bool Register(std::string_view name, SetOps ops) {
    std::lock_guard hold(Lock());
    Entries().push_back({std::string(name), std::move(ops)});
    return true;
}

std::vector<std::string> Missing() {
    std::lock_guard hold(Lock());
    std::vector<std::string> missing;
    // The probes run with the lock held, and std::mutex is not recursive: a probe or idle function
    // that calls back into Register, Missing, Sets or IdleAll would lock up.
    for (const Entry& entry : Entries()) entry.ops.probe(missing);
    return missing;
}

std::vector<std::string> Sets() {
    std::lock_guard hold(Lock());
    std::vector<std::string> names;
    for (const Entry& entry : Entries()) names.push_back(entry.name);
    return names;
}

void IdleAll() {
    std::lock_guard hold(Lock());
    for (const Entry& entry : Entries()) entry.ops.idle();
}

}  // namespace Wiring
