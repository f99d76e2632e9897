#pragma once
// A per-frame stream: handlers that run once a frame, in the tasks' phase (at the start of
// TaskScheduler::Tick), in the order they subscribed. A handler runs until its Subscription is
// dropped or reset, or its owner dies; one that subscribes during a pass first runs in the next frame.

#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
struct FrameHandler;
}

/// Keeps one per-frame handler alive. Move-only; dropping it ends the subscription.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::FrameHandler> handler) : handler(std::move(handler)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }

    /// Ends the subscription; the handler never runs again, even within the current pass.
    void Reset();
    /// True while the handler is subscribed and its owner lives.
    bool Active() const;

private:
    std::shared_ptr<detail::FrameHandler> handler;
};

/// Runs `handler` once every frame. A handler that throws is logged as an error and stays subscribed.
[[nodiscard]] Subscription EveryUpdate(std::function<void()> handler, Owner owner = {});

namespace detail {
/// Called by TaskScheduler::Tick.
void RunFrameHandlers();
}  // namespace detail

}  // namespace engine
