/*
 * Keeps posted work in a locked queue until Drain runs it in posting order.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {
std::mutex queueLock;
std::vector<std::function<void()>> queue;
const std::thread::id mainThread = std::this_thread::get_id();
}  // namespace

void MainThread::Post(std::function<void()> work) {
    const std::lock_guard lock(queueLock);
    queue.push_back(std::move(work));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        const std::lock_guard lock(queueLock);
        // Taken under the lock but run after it is released, so work may itself call Post; that
        // waits for the next Drain.
        batch.swap(queue);
    }
    for (auto& work : batch) work();
}

bool MainThread::IsMain() {
    return std::this_thread::get_id() == mainThread;
}

}  // namespace engine
