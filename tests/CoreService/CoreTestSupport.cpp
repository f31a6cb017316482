#include "CoreTestSupport.h"

#include <QFile>
#include <QStandardPaths>

#include <spdlog/spdlog.h>

#include <algorithm>

namespace Vantora::Test {

class LogCapture::Sink {
public:
    void Add(const spdlog::details::log_msg& message) {
        std::string line = message.source.funcname ? message.source.funcname : "";
        line.append(message.payload.data(), message.payload.size());
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(std::move(line));
    }
    std::vector<std::string> Lines() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

namespace {

// The one sink the captures share. It joins the default logger once, before any test
// thread runs, and never leaves it: the logger walks its sink list without a lock, so
// adding or removing a sink while service threads log changes that list under them.
class CaptureHub : public spdlog::sinks::base_sink<std::mutex> {
public:
    void Attach(const std::shared_ptr<LogCapture::Sink>& capture) {
        std::lock_guard<std::mutex> lock(mutex_);
        m_captures.push_back(capture);
    }
    // Once this returns no line is being written into `capture`: sink_it_ runs under mutex_.
    void Detach(const std::shared_ptr<LogCapture::Sink>& capture) {
        std::lock_guard<std::mutex> lock(mutex_);
        m_captures.erase(std::remove(m_captures.begin(), m_captures.end(), capture), m_captures.end());
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        for (const auto& capture : m_captures) {
            capture->Add(message);
        }
    }
    void flush_() override {}

private:
    std::vector<std::shared_ptr<LogCapture::Sink>> m_captures;
};

CaptureHub& Hub() {
    static const std::shared_ptr<CaptureHub> hub = [] {
        auto created = std::make_shared<CaptureHub>();
        spdlog::default_logger()->sinks().push_back(created);
        return created;
    }();
    return *hub;
}

// Joins the logger during static initialisation, while the program has one thread.
[[maybe_unused]] const bool g_hubJoined = (Hub(), true);

} // namespace

LogCapture::LogCapture() : m_sink(std::make_shared<Sink>()), m_level(spdlog::default_logger()->level()) {
    Hub().Attach(m_sink);
    spdlog::default_logger()->set_level(spdlog::level::trace);
}

LogCapture::~LogCapture() {
    Hub().Detach(m_sink);
    spdlog::default_logger()->set_level(m_level);
}

std::vector<std::string> LogCapture::Lines() const {
    return m_sink->Lines();
}

int LogCapture::Count(const std::string& text) const {
    int count = 0;
    for (const std::string& line : Lines()) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

QString DataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

void RemoveLogDatabaseFiles() {
    const QString file = DataFolder() + "/log.sqlite";
    for (const QString& name : {file, file + "-wal", file + "-shm"}) {
        QFile::remove(name);
    }
}

ResponseHandler AnswerWaiter::Handler() {
    return [state = m_state](const std::shared_ptr<ResponseBase>& answer) {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->answer = answer;
        ++state->count;
        state->condition.notify_all();
    };
}

std::shared_ptr<ResponseBase> AnswerWaiter::Wait(std::chrono::milliseconds bound) {
    std::unique_lock<std::mutex> lock(m_state->mutex);
    m_state->condition.wait_for(lock, bound, [this] { return m_state->count > 0; });
    EXPECT_LE(m_state->count, 1) << "answered more than once";
    return m_state->answer;
}

} // namespace Vantora::Test
