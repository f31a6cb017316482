// Qt Quick Test runner for the timeline control view, in real windows on an Xvfb display of
// the run's own: the program's resources and registrations, the English texts, the local time
// zone pinned, and the process-wide bridge over the scripted service logged in with the
// playback right, so that the timeline model fetches the recorder's blocks as in the program.
// A Qt or QML warning during the run fails it.
#include "ModelTestSupport.h"
#include "ScriptedCoreService.h"
#include "QuickTestRun.h"

#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "ViewModel/MediaController/MediaControlModel.h"

#include "DeviceRequests.h"
#include "QCoreServiceManager.h"
#include "QLocaleManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>
#include <QVariantList>
#include <QtQml>
#include <QtQuickTest>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

using namespace Vantora;

std::shared_ptr<Test::ScriptedCoreService> g_service;

bool settle() {
    for (int round = 0; round < 4; ++round) {
        if (!g_service->Drain()) {
            return false;
        }
        Test::RunPostedEvents();
    }
    return true;
}

// What the QML tests drive: the recorder "d1" and its recorded blocks behind the timeline model.
class TimelineProbe : public QObject {
    Q_OBJECT
public:
    // Selects "d1"/"1" on the model against a recorder whose period and blocks (rows of
    // [start, end, type]) are given, for the overlapped ids given (the first list for each).
    Q_INVOKABLE bool loadRecorder(QObject* model, double periodStart, double periodEnd, const QVariantList& rows,
                                  const QVariantList& overlappedIds = {}) {
        auto* timeline = qobject_cast<MediaControlModel*>(model);
        if (!timeline) {
            return false;
        }
        std::vector<Device::ChannelTimeline> blocks;
        for (const QVariant& row : rows) {
            const QVariantList cells = row.toList();
            Device::ChannelTimeline block;
            block.startTime = static_cast<std::int64_t>(cells.value(0).toDouble());
            block.endTime = static_cast<std::int64_t>(cells.value(1).toDouble());
            block.type = cells.value(2, 0x1).toInt();
            blocks.push_back(block);
        }
        auto reply = std::make_shared<Device::DeviceGetAllPeriodTimelineResponse>();
        reply->startTime = static_cast<std::int64_t>(periodStart);
        reply->endTime = static_cast<std::int64_t>(periodEnd);
        if (overlappedIds.isEmpty()) {
            reply->channelTimelines["1"][0] = blocks;
        }
        for (const QVariant& id : overlappedIds) {
            reply->channelTimelines["1"][id.toInt()] = blocks;
        }
        g_service->Answer("DeviceGetAllPeriodTimeline", [reply](const std::shared_ptr<RequestBase>&) {
            return std::vector<std::shared_ptr<ResponseBase>>{reply};
        });
        // The reloads find nothing newer.
        g_service->AnswerCode("DeviceGetRecordingPeriod", NoResponse);
        g_service->AnswerCode("DeviceGetTimeline", NoResponse);
        timeline->setSelectedChannel(QStringLiteral("d1"), QStringLiteral("1"), -1, 0);
        return settle() && timeline->recordingStartTime() == static_cast<qulonglong>(periodStart);
    }
    // Where a grab named `name` is kept: the build's screenshots folder.
    Q_INVOKABLE QString screenshotPath(const QString& name) const {
        const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        return QDir(folder).filePath(name);
    }
};

// The login user's group may play back; "d1" is a connected recorder with channel "1".
void sendRecorder() {
    auto info = std::make_shared<Core::FullInfoEvent>();
    Test::AddOperator(*info, "admin", true);
    Test::AddDevice(*info, "d1", "127.0.0.1", Device::Connected, {{"1", "Gate"}});
    info->devices["d1"].deviceType = Device::Recorder;
    info->devices["d1"].deviceCapabilities.supportSearchPeriod = true;
    g_service->Emit(info);
    settle();
}

} // namespace

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        Viewer::initProgramResources();
        registerQmlTypes();
        qmlRegisterSingletonType<TimelineProbe>("TimelineTest", 1, 0, "TimelineProbe",
                                                [](QQmlEngine*, QJSEngine*) -> QObject* { return new TimelineProbe; });
        if (m_translator.load(QStringLiteral(":/VantoraLanguage/lang_en.qm"))) {
            QCoreApplication::installTranslator(&m_translator);
        }
        QLocaleManager::Instance()->setLocale(QStringLiteral("English"));
        g_service = std::make_shared<Test::ScriptedCoreService>();
        QCoreServiceManager* bridge = QCoreServiceManager::CreateInstance(g_service);
        bridge->Start();
        bridge->Login(QStringLiteral("admin"), QStringLiteral("x"), &m_receiver, nullptr);
        if (!g_service->WaitCalls("StartEventService", 1)) {
            std::fprintf(stderr, "the bridge never started the event service\n");
            // The bridge goes before the loggers the exit handlers destroy.
            QCoreServiceManager::Release();
            g_service.reset();
            std::exit(1);
        }
        settle();
        sendRecorder();
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("localeManager"), QLocaleManager::Instance());
        Test::QuickRun::CountEngineWarnings(engine);
    }

private:
    QTranslator m_translator;
    QObject m_receiver;
};

int main(int argc, char** argv) {
    // Dates and ticks are local time: one zone with daylight saving, whatever the machine's.
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    Setup setup;
    Test::QuickRun::Options options;
    options.afterRun = [] {
        if (QCoreServiceManager* bridge = QCoreServiceManager::Instance()) {
            bridge->Stop();
        }
        QCoreServiceManager::Release();
        g_service.reset();
    };
    return Test::QuickRun::Run(argc, argv, "Timeline", QUICK_TEST_SOURCE_DIR, &setup, options);
}

#include "TimelineQuickTestMain.moc"
