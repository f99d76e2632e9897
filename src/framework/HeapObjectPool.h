#pragma once
// A static stack of idle objects per type, newest first, with optional hooks on make, take and return;
// the shared text-to-value map that views borrow; and a reference-counted value base.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

/// Hooks of an object kept in a HeapObjectPool.
class IHeapObjectInterface {
public:
    virtual ~IHeapObjectInterface() = default;
    virtual void OnInit() = 0;  // once, when made
    virtual void OnPop() = 0;   // each time it is taken
    virtual void OnPush() = 0;  // each time it is returned
};

template <class T>
class HeapObjectPool {
public:
    static std::unique_ptr<T> GetObject() {
        std::unique_ptr<T> object;
        if (s_pool.empty()) {
            object = std::make_unique<T>();
            if constexpr (std::is_base_of_v<IHeapObjectInterface, T>) object->OnInit();
        } else {
            object = std::move(s_pool.back());
            s_pool.pop_back();
        }
        if constexpr (std::is_base_of_v<IHeapObjectInterface, T>) object->OnPop();
        return object;
    }
    static void PutObject(std::unique_ptr<T> object) {
        if (!object) return;
        if constexpr (std::is_base_of_v<IHeapObjectInterface, T>) object->OnPush();
        s_pool.push_back(std::move(object));
    }
    static std::size_t GetCount() { return s_pool.size(); }

private:
    static inline std::vector<std::unique_ptr<T>> s_pool;
};

/// A map from text to any value, as views use for their small caches.
using SODict = std::unordered_map<std::string, std::any>;

namespace HeapObjectPools {

inline std::unique_ptr<SODict> GetSODict() {
    return HeapObjectPool<SODict>::GetObject();
}
/// Clears the map and keeps it for the next taker.
inline void PutSODict(std::unique_ptr<SODict> map) {
    if (!map) return;
    map->clear();
    HeapObjectPool<SODict>::PutObject(std::move(map));
}

}  // namespace HeapObjectPools

/// A value with a reference count of one byte, which wraps at its limits.
class VariableBase {
public:
    virtual ~VariableBase() = default;
    std::uint8_t ReferenceCount() const { return referenceCount; }
    virtual std::type_index Type() const = 0;
    void Retain() { ++referenceCount; }
    void Release() { --referenceCount; }

private:
    std::uint8_t referenceCount = 0;
};
