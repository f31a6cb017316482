/*
 * Creates the shared thread pool on demand under a mutex and sets its thread limit and idle time.
 */
#include "MediaThreadPool.h"

#include "Logging.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <mutex>

namespace Vantora::Media {

namespace {
constexpr const char* kTag = "[MediaThreadPool] ";

std::mutex g_poolMutex;
QPointer<QThreadPool> g_pool;
} // namespace

QThreadPool* MediaThreadPool::Instance() {
    std::lock_guard<std::mutex> lock(g_poolMutex);
    // QPointer turns null when the pool is destroyed elsewhere, so the next call makes a new one.
    // That one has Qt's default limits until Initialize() runs again.
    if (g_pool.isNull() && !QCoreApplication::closingDown()) {
        g_pool = new QThreadPool();
    }
    return g_pool.data();
}

void MediaThreadPool::Initialize() {
    QThreadPool* pool = Instance();
    if (pool == nullptr) {
        return;
    }
    pool->setMaxThreadCount(kMaxThreadCount);
    pool->setExpiryTimeout(kExpiryTimeoutMsec);
    VLOG_DEBUG(kTag, "MediaThreadPool::Initialize(), maxThreadCount={}, expirytimeout={}, activeThreadCount={}",
               pool->maxThreadCount(), pool->expiryTimeout(), pool->activeThreadCount());
}

} // namespace Vantora::Media
