#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Vantora::Core {

// What the service uses of the tunnel library's log: it hands the library a log level (the
// bit values of the [linkora] section of the service settings) and a sink that receives
// every line the library logs, on any of the library's threads.
class TunnelLogBridge {
public:
    using LineSink = std::function<void(const std::string&)>;

    virtual ~TunnelLogBridge() = default;
    virtual void SetLog(unsigned level, LineSink sink) = 0;

    // The bridge of a program built without the tunnel library: it keeps the sink, and no
    // line ever reaches it.
    static std::shared_ptr<TunnelLogBridge> Unlinked();
};

} // namespace Vantora::Core
