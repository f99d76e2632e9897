#pragma once
// Recycles plain objects by their type (request objects, the views' small maps). A type's queue exists
// once an object of it has been asked for; objects returned before that are dropped. Each type keeps
// at most its reside count of idle objects when the pool is trimmed. Safe from any thread.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

class ClassObjectPool {
public:
    ClassObjectPool() = default;
    ClassObjectPool(const ClassObjectPool&) = delete;
    ClassObjectPool& operator=(const ClassObjectPool&) = delete;

    /// The oldest idle T, or a new one.
    template <class T>
    std::unique_ptr<T> Dequeue() {
        const std::lock_guard lock(mutex);
        auto& queue = m_ClassObjectPoolDic[std::type_index(typeid(T))];
        if (queue.empty()) return std::make_unique<T>();
        Idle idle = std::move(queue.front());
        queue.pop_front();
        return std::unique_ptr<T>(static_cast<T*>(idle.Release()));
    }

    /// Keeps `object` in the queue of its run-time type when there is one; otherwise it is destroyed.
    template <class T>
    void Enqueue(std::unique_ptr<T> object) {
        if (!object) return;
        const std::type_index type = typeid(*object);
        const std::lock_guard lock(mutex);
        const auto found = m_ClassObjectPoolDic.find(type);
        if (found == m_ClassObjectPoolDic.end()) return;
        found->second.push_back(Idle(std::move(object)));
    }

    /// The number of idle objects a trim leaves, a byte: 300 keeps 44.
    template <class T>
    void SetResideCount(int count) {
        ClassObjectCount[std::type_index(typeid(T))] = static_cast<std::uint8_t>(count);
    }
    template <class T>
    std::size_t IdleCount() {
        const std::lock_guard lock(mutex);
        const auto found = m_ClassObjectPoolDic.find(std::type_index(typeid(T)));
        return found == m_ClassObjectPoolDic.end() ? 0 : found->second.size();
    }

    /// Drops the oldest idle objects of each type beyond its reside count (none kept when unset).
    void Release();
    void Dispose();

    std::map<std::type_index, std::uint8_t> ClassObjectCount;

private:
    // An idle object of any type, held by its most derived address.
    class Idle {
    public:
        template <class T>
        explicit Idle(std::unique_ptr<T> object)
            : derived(MostDerived(object.get())),
              held(object.release()),
              destroy([](void* p) { delete static_cast<T*>(p); }) {}
        Idle(Idle&& other) noexcept
            : derived(std::exchange(other.derived, nullptr)),
              held(std::exchange(other.held, nullptr)),
              destroy(other.destroy) {}
        Idle& operator=(Idle&& other) noexcept {
            std::swap(derived, other.derived);
            std::swap(held, other.held);
            std::swap(destroy, other.destroy);
            return *this;
        }
        ~Idle() {
            if (held) destroy(held);
        }
        void* Release() {
            held = nullptr;
            return std::exchange(derived, nullptr);
        }

    private:
        template <class T>
        static void* MostDerived(T* object) {
            if constexpr (std::is_polymorphic_v<T>) {
                return dynamic_cast<void*>(object);
            } else {
                return object;
            }
        }
        void* derived;
        void* held;  // as the type it was returned as, for destruction
        void (*destroy)(void*);
    };

    std::mutex mutex;
    std::map<std::type_index, std::deque<Idle>> m_ClassObjectPoolDic;
};
