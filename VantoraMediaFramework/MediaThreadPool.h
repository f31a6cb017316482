#pragma once

class QThreadPool;

namespace Vantora::Media {

// The one process-wide pool every media loop (frame sources, readers, writers, audio output)
// runs on. Never deleted by the program; a pool deleted from outside is made again on the
// next call unless the application is closing down.
class MediaThreadPool {
public:
    MediaThreadPool() = delete;

    // The pool, made on first use; null only once it is gone and the application is closing.
    static QThreadPool* Instance();
    // Called once at start: enough threads that a media runnable never waits, kept 30 s idle.
    static void Initialize();

    static constexpr int kMaxThreadCount = 10240;
    static constexpr int kExpiryTimeoutMsec = 30000;
};

} // namespace Vantora::Media
