#include "DummyDevice.h"
#include "WaitUntil.h"

#include "DeviceRequests.h"
#include "ThreadPool.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Device;

using Operation = void (IDeviceClient::*)(const std::shared_ptr<RequestBase>&, const ResponseHandler&);

// One device operation: how to call it, the request it takes and a reading of its answer
// as the record the operation promises (reading a smaller record trips the sanitizer).
struct DeviceOperation {
    const char* name;
    Operation call;
    std::function<std::shared_ptr<RequestBase>()> makeRequest;
    std::function<void(const std::shared_ptr<ResponseBase>&)> readAnswer;
};

template <typename Request>
std::function<std::shared_ptr<RequestBase>()> requestOf() {
    return [] {
        auto request = std::make_shared<Request>();
        request->deviceID = "unregistered-device";
        return request;
    };
}

template <typename Response>
std::function<void(const std::shared_ptr<ResponseBase>&)> answerOf() {
    return [](const std::shared_ptr<ResponseBase>& answer) {
        const Response copy = *std::static_pointer_cast<Response>(answer);
        EXPECT_EQ(copy.errorCode, InvalidRequest);
        EXPECT_FALSE(copy.isContinue);
    };
}

#define OP(Name, Response) \
    DeviceOperation { #Name, &IDeviceClient::Name, requestOf<Name##Request>(), answerOf<Response>() }

const std::vector<DeviceOperation>& AllOperations() {
    static const std::vector<DeviceOperation> operations = {
        OP(DeviceConnect, DeviceConnectResponse),
        OP(DeviceDisconnect, ResponseBase),
        OP(DeviceMediaOpen, ResponseBase),
        OP(DeviceMediaClose, ResponseBase),
        OP(DeviceMediaControl, ResponseBase),
        OP(DeviceTalk, ResponseBase),
        OP(DeviceSendTalkData, ResponseBase),
        OP(DeviceGetOverlappedId, DeviceGetOverlappedIdResponse),
        OP(DeviceCalendarSearch, DeviceCalendarSearchResponse),
        OP(DeviceGetTimeline, DeviceGetTimelineResponse),
        OP(DeviceGetRecordingPeriod, DeviceGetRecordingPeriodResponse),
        OP(DeviceGetAllPeriodTimeline, DeviceGetAllPeriodTimelineResponse),
        OP(DeviceChangeUserPassword, ResponseBase),
        OP(DeviceSnapshot, DeviceSnapshotResponse),
        OP(DeviceConfigBackup, ResponseBase),
        OP(DeviceConfigRestore, ResponseBase),
        OP(DeviceFirmwareUpdate, DeviceFirmwareUpdateResponse),
        OP(DevicePTZContinuous, ResponseBase),
        OP(DevicePTZFocus, ResponseBase),
        OP(DevicePTZStop, ResponseBase),
        OP(DeviceImageFocusMode, ResponseBase),
        OP(DeviceGetPreset, DeviceGetPresetResponse),
        OP(DeviceAddPreset, ResponseBase),
        OP(DeviceRemovePreset, ResponseBase),
        OP(DeviceMovePreset, ResponseBase),
        OP(DevicePTZAuxControl, ResponseBase),
        OP(DeviceAreaZoom, ResponseBase),
        OP(DeviceGetAutoTracking, DeviceGetAutoTrackingResponse),
        OP(DeviceSetAutoTracking, ResponseBase),
        OP(DeviceSetDigitalAutoTracking, ResponseBase),
        OP(DeviceSetTargetLockCoordinate, ResponseBase),
        OP(DeviceGetDefog, DeviceGetDefogResponse),
        OP(DeviceSetDefog, ResponseBase),
        OP(DeviceSetAlarmOutput, ResponseBase),
    };
    return operations;
}

#undef OP

// Captures what the default logger writes while it lives.
class CapturedLog {
public:
    CapturedLog() : m_previous(spdlog::default_logger()) {
        auto logger = std::make_shared<spdlog::logger>("captured",
                                                       std::make_shared<spdlog::sinks::ostream_sink_mt>(m_out));
        logger->set_pattern("%l|%!%v");
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(logger);
    }
    ~CapturedLog() { spdlog::set_default_logger(m_previous); }
    std::string text() const { return m_out.str(); }

private:
    std::shared_ptr<spdlog::logger> m_previous;
    std::ostringstream m_out;
};

std::shared_ptr<DummyDevice> MakeDummy(boost::asio::io_context& io) {
    return std::make_shared<DummyDevice>(io, "", Vxapi);
}

TEST(DummyDevice, AnswersEveryOperationOnceWithInvalidRequestAfterTheCallReturned) {
    ASSERT_EQ(AllOperations().size(), 34u);
    CapturedLog quiet;
    boost::asio::io_context io;
    auto dummy = MakeDummy(io);
    for (const auto& op : AllOperations()) {
        SCOPED_TRACE(op.name);
        int answers = 0;
        std::shared_ptr<ResponseBase> answer;
        const auto request = op.makeRequest();
        // Called from a thread of the placeholder's own io_context, where an inline answer
        // would be possible.
        boost::asio::post(io, [&] {
            ((*dummy).*op.call)(request, [&](const std::shared_ptr<ResponseBase>& response) {
                ++answers;
                answer = response;
            });
            EXPECT_EQ(answers, 0) << "answered before the call returned";
        });
        io.run();
        io.restart();
        ASSERT_EQ(answers, 1);
        op.readAnswer(answer);
    }
    // The connect answer is a default connect record apart from its code.
    std::shared_ptr<ResponseBase> answer;
    dummy->DeviceConnect(std::make_shared<DeviceConnectRequest>(),
                         [&](const std::shared_ptr<ResponseBase>& response) { answer = response; });
    io.run();
    ASSERT_TRUE(answer);
    const auto& connect = static_cast<const DeviceConnectResponse&>(*answer);
    EXPECT_EQ(connect.device.connectInfo.port, 80);
    EXPECT_EQ(connect.deviceStatus.status, DisconnectedByService);
    EXPECT_TRUE(connect.device.channels.empty());
}

TEST(DummyDevice, AnswersOnItsPoolInTheOrderRequestsWereHandedOver) {
    CapturedLog quiet;
    Library::ThreadPool pool(4);
    pool.Start();
    auto dummy = MakeDummy(pool.ioContext());
    std::mutex mutex;
    std::condition_variable done;
    std::vector<std::string> order;
    bool onCallerThread = false;
    const auto caller = std::this_thread::get_id();
    for (const auto& op : AllOperations()) {
        ((*dummy).*op.call)(op.makeRequest(), [&, name = op.name](const std::shared_ptr<ResponseBase>&) {
            std::lock_guard<std::mutex> lock(mutex);
            onCallerThread = onCallerThread || std::this_thread::get_id() == caller;
            order.emplace_back(name);
            done.notify_all();
        });
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(Vantora::Test::WaitUntil(done, lock, [&] { return order.size() == 34; }, std::chrono::seconds(10)));
    }
    pool.Stop();
    std::vector<std::string> expected;
    for (const auto& op : AllOperations()) {
        expected.emplace_back(op.name);
    }
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(onCallerThread);
}

TEST(DummyDevice, GivesNoAnswerOnceDestroyed) {
    CapturedLog quiet;
    boost::asio::io_context io;
    for (const auto& op : AllOperations()) {
        SCOPED_TRACE(op.name);
        auto dummy = MakeDummy(io);
        int answers = 0;
        ((*dummy).*op.call)(op.makeRequest(), [&](const std::shared_ptr<ResponseBase>&) { ++answers; });
        dummy.reset();
        io.run();
        io.restart();
        EXPECT_EQ(answers, 0);
    }
}

TEST(DummyDevice, EmptyCallbackOnlyLogsTheUnknownDevice) {
    CapturedLog log;
    boost::asio::io_context io;
    auto dummy = MakeDummy(io);
    auto request = std::make_shared<DeviceSendTalkDataRequest>();
    request->deviceID = "1b4e28ba-2fa1-11d2-883f-0016d3cca427";
    dummy->DeviceSendTalkData(request, ResponseHandler());
    EXPECT_EQ(io.run(), 0u);
    EXPECT_EQ(log.text(),
              "warning|[SERVICE] DummyDevice > Invalid deviceUUID=(1b4e28ba-2fa1-11d2-883f-0016d3cca427)\n");
}

TEST(DummyDevice, KeepsTheBaseIdentityAndReleasesAtOnce) {
    CapturedLog log;
    boost::asio::io_context io;
    auto dummy = MakeDummy(io);
    dummy->SetDeviceEventHandler([](const std::shared_ptr<DeviceEventBase>&) { FAIL() << "no events"; });
    dummy->Release();
    EXPECT_TRUE(dummy->IsReleased());
    EXPECT_EQ(dummy->GetDeviceProtocolType(), Vxapi);
    EXPECT_EQ(dummy->GetDeviceID(), "");
    EXPECT_EQ(io.run(), 0u);
    EXPECT_EQ(log.text(), "warning|[SERVICE] SetDeviceEventHandler for dummy device, deviceUUID=\n"
                          "warning|[SERVICE] Release dummy device, deviceUUID=\n");
}

} // namespace
