/*
 * Supplies a log bridge whose SetLog ignores the level and replaces the stored sink under a mutex,
 * so concurrent calls do not race.
 */
#include "TunnelLogBridge.h"

#include <mutex>

namespace Vantora::Core {
namespace {

class UnlinkedTunnelLogBridge : public TunnelLogBridge {
public:
    void SetLog(unsigned, LineSink sink) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sink = std::move(sink);
    }

private:
    std::mutex m_mutex;
    LineSink m_sink;
};

} // namespace

std::shared_ptr<TunnelLogBridge> TunnelLogBridge::Unlinked() {
    return std::make_shared<UnlinkedTunnelLogBridge>();
}

} // namespace Vantora::Core
