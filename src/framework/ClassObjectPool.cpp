#include "framework/ClassObjectPool.h"

void ClassObjectPool::Release() {
    const std::lock_guard lock(mutex);
    for (auto& [type, queue] : m_ClassObjectPoolDic) {
        const auto count = ClassObjectCount.find(type);
        const std::size_t reside = count == ClassObjectCount.end() ? 0 : count->second;
        while (queue.size() > reside) queue.pop_front();
    }
}

void ClassObjectPool::Dispose() {
    const std::lock_guard lock(mutex);
    m_ClassObjectPoolDic.clear();
}
