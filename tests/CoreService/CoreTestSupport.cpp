#include "CoreTestSupport.h"

#include "LogSinkHub.h"

#include <QFile>
#include <QStandardPaths>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace Vantora::Test {

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> Lines() {
        std::lock_guard<std::mutex> lock(mutex_);
        return m_lines;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        std::string line = message.source.funcname ? message.source.funcname : "";
        line.append(message.payload.data(), message.payload.size());
        m_lines.push_back(std::move(line));
    }
    void flush_() override {}

private:
    std::vector<std::string> m_lines;
};

LogCapture::LogCapture() : m_sink(std::make_shared<Sink>()), m_level(spdlog::default_logger()->level()) {
    AttachLogSink(m_sink);
    spdlog::default_logger()->set_level(spdlog::level::trace);
}

LogCapture::~LogCapture() {
    DetachLogSink(m_sink);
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
