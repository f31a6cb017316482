#include "LinkoraLogger.h"

#include "tunnara.h"

namespace Vantora::Device {

LinkoraLogger& LinkoraLogger::getInstance() {
    static LinkoraLogger instance;
    return instance;
}

void LinkoraLogger::SetLog(unsigned int level, Callback callback) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_callback = callback ? std::make_shared<const Callback>(std::move(callback)) : nullptr;
    }
    // Outside the mutex: the library calls Log with its logger lock held, and this call takes
    // that lock.
    TUNNARA_SetLogLevel(std::string(), static_cast<int>(level), &Log);
}

void LinkoraLogger::printLog(char* line) {
    std::shared_ptr<const Callback> callback;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        callback = m_callback;
    }
    if (callback && line) {
        (*callback)(line);
    }
}

void Log(char* line) { LinkoraLogger::getInstance().printLog(line); }

} // namespace Vantora::Device
