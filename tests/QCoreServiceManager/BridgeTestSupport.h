#pragma once

#include <QObject>

#include <chrono>
#include <functional>

namespace Vantora::Test {

// Runs the calling thread's Qt events until `done` holds or the bound passes.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = std::chrono::seconds(10));
// Runs the Qt events already posted to the calling thread.
void RunPostedEvents();

// A receiver object whose lifetime the test controls.
class Receiver : public QObject {
public:
    using QObject::QObject;
};

} // namespace Vantora::Test
