#include "BridgeTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace Vantora::Test {

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds bound) {
    QElapsedTimer elapsed;
    elapsed.start();
    // Wakes the wait below now and then, so that the bound is kept when nothing arrives.
    QTimer wake;
    wake.start(20);
    while (!done()) {
        if (elapsed.elapsed() > bound.count()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void RunPostedEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace Vantora::Test
