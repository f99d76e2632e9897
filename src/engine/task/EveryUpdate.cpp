#include "engine/task/EveryUpdate.h"

#include <exception>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

struct detail::FrameHandler {
    std::function<void()> run;
    Owner owner;
    bool subscribed = true;

    bool Live() const { return subscribed && owner.Alive(); }
};

namespace {

std::vector<std::shared_ptr<detail::FrameHandler>> handlers;

}  // namespace

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        handler = std::move(other.handler);
    }
    return *this;
}

void Subscription::Reset() {
    if (handler) handler->subscribed = false;
    handler.reset();
}

bool Subscription::Active() const {
    return handler && handler->Live();
}

Subscription EveryUpdate(std::function<void()> handler, Owner owner) {
    auto entry = std::make_shared<detail::FrameHandler>();
    entry->run = std::move(handler);
    entry->owner = std::move(owner);
    handlers.push_back(entry);
    return Subscription(std::move(entry));
}

void detail::RunFrameHandlers() {
    // Handlers added during the pass wait for the next frame; the copy keeps a handler alive while it
    // runs even if it drops its own subscription.
    const std::size_t count = handlers.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<FrameHandler> entry = handlers[i];
        if (!entry->Live()) continue;
        try {
            entry->run();
        } catch (const std::exception& error) {
            LogError("Frame handler failed: {}", error.what());
        } catch (...) {
            LogError("Frame handler failed with an unknown exception");
        }
    }
    // Ended handlers are released only after the list is settled: what they captured may subscribe anew.
    std::vector<std::shared_ptr<FrameHandler>> ended;
    std::erase_if(handlers, [&](auto& entry) {
        if (entry->Live()) return false;
        ended.push_back(std::move(entry));
        return true;
    });
}

}  // namespace engine
