// Qt Quick Test runner for the media controller panel, in real windows on an Xvfb display of
// the run's own: the program's QML vocabulary over the real bridge on the scripted service,
// logged in with the playback right, two recorders "d1" (speeds up to x16) and "d2" (x4), the English texts
// installed, and a fixture through which the QML tests script the recorders' recordings. A
// Qt or QML warning during the run fails it.
#include "ModelTestSupport.h"
#include "RtspTestServer.h"
#include "ScriptedCoreService.h"
#include "QuickTestRun.h"

#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"
#include "WaitUntil.h"

#include "DeviceRequests.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQuickTest>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace {

using namespace Vantora;

std::shared_ptr<Test::ScriptedCoreService> g_service;

// The recorders' recordings as the tests script them, and the run's screenshots folder.
class PanelFixture : public QObject {
    Q_OBJECT
public:
    PanelFixture() {
        g_service->Answer("DeviceGetAllPeriodTimeline", [this](const std::shared_ptr<RequestBase>& request) {
            auto asked = std::dynamic_pointer_cast<Device::DeviceRequestBase>(request);
            std::lock_guard<std::mutex> lock(m_mutex);
            auto reply = std::make_shared<Device::DeviceGetAllPeriodTimelineResponse>();
            if (asked && m_replies.count(asked->deviceID)) {
                *reply = *m_replies[asked->deviceID];
            }
            return std::vector<std::shared_ptr<ResponseBase>>{reply};
        });
    }

    // The all-period answer of a recorder: its period and, for one channel, lists of blocks
    // by overlapped id: { "<id>": [[start, end, type], ...] }.
    Q_INVOKABLE void setRecordings(const QString& device, const QString& channel, double start, double end,
                                   const QVariantMap& lists) {
        auto reply = std::make_shared<Device::DeviceGetAllPeriodTimelineResponse>();
        reply->startTime = static_cast<std::int64_t>(start);
        reply->endTime = static_cast<std::int64_t>(end);
        for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
            auto& blocks = reply->channelTimelines[channel.toStdString()][it.key().toInt()];
            for (const QVariant& row : it.value().toList()) {
                const QVariantList cells = row.toList();
                Device::ChannelTimeline block;
                block.startTime = static_cast<std::int64_t>(cells.value(0).toDouble());
                block.endTime = static_cast<std::int64_t>(cells.value(1).toDouble());
                block.type = cells.value(2, 1).toInt();
                blocks.push_back(block);
            }
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_replies[device.toStdString()] = reply;
    }
    // Runs the service's worker and the GUI thread's queue dry.
    Q_INVOKABLE bool settle() {
        const bool drained = g_service->Drain();
        Test::RunPostedEvents();
        return drained;
    }
    Q_INVOKABLE int callCount(const QString& operation) const {
        return static_cast<int>(g_service->CallsOf(operation.toStdString()).size());
    }
    // A two-second MP4 file in the run's own folder, made with ffmpeg on first use; empty
    // when ffmpeg cannot make it.
    Q_INVOKABLE QUrl mediaFileUrl() const {
        const QString path = QDir::home().filePath(QStringLiteral("panel-clip.mp4"));
        if (!QFileInfo::exists(path) &&
            !Test::MakeMediaFile(path.toStdString(), {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25", "-t", "2",
                                                      "-c:v", "libx264", "-pix_fmt", "yuv420p"})) {
            return QUrl();
        }
        return QUrl::fromLocalFile(path);
    }
    Q_INVOKABLE QString screenshotPath(const QString& name) const {
        const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        return QDir(folder).filePath(name);
    }

private:
    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<Device::DeviceGetAllPeriodTimelineResponse>> m_replies;
};

// The login user with the playback right, and the two recorders with their recording kinds.
std::shared_ptr<Core::FullInfoEvent> ServiceData() {
    auto info = std::make_shared<Core::FullInfoEvent>();
    Test::AddOperator(*info, "admin", true);
    Test::AddDevice(*info, "d1", "127.0.0.1", Device::Connected, {{"1", "Gate"}, {"2", "Yard"}});
    Test::AddDevice(*info, "d2", "127.0.0.2", Device::Connected, {{"1", "Dock"}});
    for (const char* id : {"d1", "d2"}) {
        auto& device = info->devices[id];
        device.deviceType = Device::Recorder;
        device.deviceCapabilities.supportSearchPeriod = true;
        device.deviceCapabilities.recordingTypes = {1, 0, 16, 1024, 1 << 29};
    }
    info->devices["d1"].deviceCapabilities.playbackSpeeds = {-16, -8, -4, -2, -1, 1, 2, 4, 8, 16};
    info->devices["d2"].deviceCapabilities.playbackSpeeds = {-4, -2, -1, 1, 2, 4};
    return info;
}

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        Vantora::Viewer::initProgramResources();
        registerQmlTypes();
        if (m_translator.load(QStringLiteral(":/VantoraLanguage/lang_en.qm"))) {
            QCoreApplication::installTranslator(&m_translator);
        }
        g_service = std::make_shared<Test::ScriptedCoreService>();
        QCoreServiceManager* bridge = QCoreServiceManager::CreateInstance(g_service);
        bridge->Start();
        bridge->Login(QStringLiteral("admin"), "x", &m_receiver, nullptr);
        // The login's answer is taken on this thread before the first event arrives, as in the
        // program: a cache filled before it would be emptied by it.
        const bool started = g_service->WaitCalls("StartEventService", 1) && g_service->Drain();
        if (started) {
            Test::RunPostedEvents();
        }
        if (!started || !g_service->Emit(ServiceData()) || !g_service->Drain()) {
            std::fprintf(stderr, "the scripted service did not come up\n");
            // The bridge goes before the loggers the exit handlers destroy.
            QCoreServiceManager::Release();
            g_service.reset();
            std::exit(1);
        }
        Test::RunPostedEvents();
        // Every case needs the recorders in the bridge's cache: wait until the snapshot is there.
        Vantora::Device::Device recorder;
        if (!Test::WaitUntil([&] {
                Test::RunPostedEvents();
                return bridge->DB() && bridge->DB()->FindDevice("d1", recorder);
            })) {
            std::fprintf(stderr, "the recorders never reached the bridge's cache\n");
            QCoreServiceManager::Release();
            g_service.reset();
            std::exit(1);
        }
        m_fixture = std::make_unique<PanelFixture>();
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("panelFixture"), m_fixture.get());
        Test::QuickRun::CountEngineWarnings(engine);
    }
    void cleanupTestCase() {
        if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
            bridge->Stop();
            Test::RunPostedEvents();
        }
    }

private:
    QTranslator m_translator;
    QObject m_receiver;
    std::unique_ptr<PanelFixture> m_fixture;
};

} // namespace

int main(int argc, char** argv) {
    Setup setup;
    Vantora::Test::QuickRun::Options options;
    options.afterRun = [] {
        QCoreServiceManager::Release();
        g_service.reset();
    };
    return Vantora::Test::QuickRun::Run(argc, argv, "MediaControllerPanel", QUICK_TEST_SOURCE_DIR, &setup, options);
}

#include "PanelQuickTestMain.moc"
