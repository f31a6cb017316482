#pragma once

#include "LogCapture.h"
#include "ServiceRecords.h"
#include "ThreadPool.h"

#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vantora::Test {

// The application-local data folder, where the service keeps its databases.
QString DataFolder();
// Removes the log database and its journal files from the data folder.
void RemoveLogDatabaseFiles();

// One answer of an asynchronous operation, awaited with a bound.
class AnswerWaiter {
public:
    ResponseHandler Handler();
    // The answer, or null when none came within the bound.
    std::shared_ptr<ResponseBase> Wait(std::chrono::milliseconds bound = std::chrono::seconds(10));

private:
    // Shared with the handler, which may outlive the waiter.
    struct State {
        std::mutex mutex;
        std::condition_variable condition;
        std::shared_ptr<ResponseBase> answer;
        int count = 0;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace Vantora::Test
