#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace Vantora::Device {

// Forwards the tunnel library's log lines into the program's logging.
class LinkoraLogger {
public:
    using Callback = std::function<void(char*)>;

    static LinkoraLogger& getInstance();

    // Stores the callback (dropping the previous one) and hands the library the level mask
    // and Log, without a log file.
    void SetLog(unsigned int level, Callback callback);
    // Calls the stored callback; a line without one is dropped.
    void printLog(char* line);

private:
    LinkoraLogger() = default;

    // The library calls in on any of its threads while a new callback may be stored: each
    // line runs the callback it found, which stays alive for that call.
    std::mutex m_mutex;
    std::shared_ptr<const Callback> m_callback;
};

// The line function the library keeps for its whole life.
void Log(char* line);

} // namespace Vantora::Device
