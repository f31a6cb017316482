// The Add-Device window over the bridge on the real service, in network namespaces the test
// makes: discovery responders answer the service's LAN broadcast as two recorders and a
// camera on two networks, and the recorder simulator stands ready on the client's loopback.
// The client half is this same program re-run inside the client namespace, offscreen.
#include "BridgeSession.h"
#include "PeerProcess.h"
#include "QmlWarnings.h"
#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TemporaryHome.h"
#include "TestPaths.h"
#include "XvfbDisplay.h"

#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "ViewModel/LocalSettingViewModel.h"
#include "ViewModel/Setup/Device/AutoDiscoveryViewModel.h"

#include "QCoreServiceDatabase.h"

#include <QApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace Vantora::Test {
namespace {

using namespace std::chrono_literals;

// The path is fixed at build time from the build directory, so the responder must already have
// been built there.
const std::string kResponder = std::string(VANTORA_BINARY_DIR) + "/tools/discovery-responder/discovery-responder";

// Gives back the raw wait status, which is 0 only when the command ran and exited with 0. The
// command's output is dropped, so a caller learns that a step failed but not why.
int sh(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

// A client namespace joined to two device networks, 10.232.1.0/24 and 10.232.2.0/24.
struct Namespaces {
    // The process number keeps the names of two simultaneous runs apart: process 4321 gets
    // vac4321, va14321 and va24321. It is also short enough for the interface names built from it,
    // which Linux limits to 15 characters.
    std::string tag = std::to_string(::getpid());
    std::string client = "vac" + tag, net1 = "va1" + tag, net2 = "va2" + tag;
    bool ok = false;

    // Every step is chained on the one before, so the first failure stops the rest and leaves ok
    // false. The caller must look at ok, as nothing is thrown.
    Namespaces() {
        ok = sh("ip netns add " + client) == 0 && sh("ip netns add " + net1) == 0 && sh("ip netns add " + net2) == 0;
        for (int n = 1; ok && n <= 2; ++n) {
            const std::string ns = n == 1 ? net1 : net2;
            const std::string c = "ac" + std::to_string(n) + tag, d = "ad" + std::to_string(n) + tag;
            const std::string subnet = "10.232." + std::to_string(n) + ".";
            // The pair is created in the current namespace and each end is then moved. Addresses
            // come after the move because an interface that changes namespace loses its addresses
            // and goes down.
            ok = sh("ip link add " + c + " type veth peer name " + d) == 0 &&
                 sh("ip link set " + c + " netns " + client) == 0 && sh("ip link set " + d + " netns " + ns) == 0 &&
                 sh("ip -n " + client + " addr add " + subnet + "1/24 dev " + c) == 0 &&
                 sh("ip -n " + ns + " addr add " + subnet + "2/24 dev " + d) == 0 &&
                 sh("ip -n " + client + " link set " + c + " up") == 0 &&
                 sh("ip -n " + ns + " link set " + d + " up") == 0 && sh("ip -n " + ns + " link set lo up") == 0;
        }
        // A new namespace starts with its loopback down, and the inner test reaches the simulator
        // at 127.0.0.1.
        ok = ok && sh("ip -n " + client + " link set lo up") == 0;
    }
    // Runs after a partly failed setup too; deleting a name that was never made just fails and is
    // ignored.
    ~Namespaces() {
        sh("ip netns del " + client);
        sh("ip netns del " + net1);
        sh("ip netns del " + net2);
    }
};

struct Responder {
    PeerProcess process;
    TempDir dir;
    // True once the responder has logged READY; false if it could not be started, ended without
    // that word or the wait ran out.
    bool start(const std::string& ns, const std::vector<std::string>& devices) {
        std::vector<std::string> argv = {"ip", "netns", "exec", ns, kResponder, "--listen-port", "7701", "--reply-port",
                                         "7711", "--wire-log", dir.file("wire.log")};
        for (const auto& d : devices) {
            argv.push_back("--device");
            argv.push_back(d);
        }
        if (!process.Start(argv, {}, dir.file("out.log"))) {
            return false;
        }
        bool ready = false;
        // The result of the wait itself is not used, because it also ends when the process dies;
        // ready tells the two apart.
        WaitUntil([&] {
            ready = process.LogText().find("READY") != std::string::npos;
            return ready || !process.Running();
        });
        return ready;
    }
};

// Sets up the networks and responders, then judges the inner test by the exit status and output of
// a second run of this program.
TEST(DiscoveryEndToEnd, TheAddDeviceWindowListsTheNetworksRecordersAndRegistersTheSimulatorByAddress) {
    // The variable marks the inner run, so this test can never start a further copy of itself from
    // there.
    if (std::getenv("VANTORA_INNER_NETNS")) {
        GTEST_SKIP() << "outer test only";
    }
    Namespaces ns;
    if (!ns.ok) {
        GTEST_SKIP() << "network namespaces cannot be made here; the scripted-service tests cover the window";
    }
    // Declared after ns, so both are destroyed before the namespaces they run in are deleted.
    Responder first, second;
    ASSERT_TRUE(first.start(ns.net1, {"mac=00:16:6C:00:01:0A,ip=10.232.1.2,model=XNR-6400,kind=3",
                                      "mac=00:16:6C:00:01:0B,ip=10.232.1.3,model=XNO-6120,kind=1"}))
        << first.process.LogText();
    ASSERT_TRUE(second.start(ns.net2, {"mac=00:16:6C:00:02:0C,ip=10.232.2.2,model=XNR-3200,kind=3"}))
        << second.process.LogText();

    // Resolved here because inside the shell that popen starts, /proc/self would mean another
    // process.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = "VANTORA_INNER_NETNS=1 ip netns exec " + ns.client + " " + self +
                                " --gtest_filter=DiscoveryEndToEndInner.* 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    // Reading to the end before pclose keeps the child from blocking on a full pipe or losing its
    // reader.
    while (std::fgets(buffer, sizeof(buffer), pipe)) {
        output += buffer;
    }
    const int status = ::pclose(pipe);
    EXPECT_EQ(status, 0) << output;
    // A skipped test also exits with 0, but then the summary counts 0 passed tests, so this line
    // proves that the inner test really ran.
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

// Null when the property is missing or holds no object.
QObject* Child(QObject* parent, const char* name) { return parent->property(name).value<QObject*>(); }

// A failed ASSERT here leaves this helper only; the calling test goes on, marked as failed.
void SaveShot(QQuickWindow* window, const char* name) {
    ASSERT_TRUE(WaitPumping([&] { return window->isExposed(); }, 10s));
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull());
    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
}

QString Cells(const QAbstractItemModel& model, int column) {
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row) {
        cells << model.data(model.index(row, column)).toString();
    }
    cells.sort();
    return cells.join(',');
}

TEST(DiscoveryEndToEndInner, ScansRegistersAndCaches) {
    if (!std::getenv("VANTORA_INNER_NETNS")) {
        GTEST_SKIP() << "runs inside the namespaces made by DiscoveryEndToEnd";
    }
    RecorderSimProcess recorder;
    TempDir dir;
    std::string error;
    RecorderSimSetup::Options options;
    options.rtsp = false;
    ASSERT_TRUE(RecorderSimSetup::StartRecorder(recorder, dir, options, error)) << error;
    BridgeSession session;
    ASSERT_TRUE(session.Start(error)) << error;
    ASSERT_EQ(session.Ask(&Core::ICoreService::SetupService, RecorderSimSetup::SetupRequest()), NoError);
    ASSERT_EQ(session.LogIn(), NoError);
    // Stored before the window is loaded; further down the test enters just an address and a port.
    LocalSettingViewModel::getInstance()->savDeviceCredential(true, QString::fromStdString(RecorderSimSetup::kSimUser),
                                                              QString::fromStdString(RecorderSimSetup::kSimPassword));
    // Created outside the engine's block so that it is still there when the engine has been torn
    // down.
    QmlWarnings warnings;
    {
        Vantora::Viewer::initProgramResources();
        registerQmlTypes();
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        // Set before loading, since the QML bindings look the name up as the window is created.
        engine.rootContext()->setContextProperty(QStringLiteral("localSettingViewModel"),
                                                 LocalSettingViewModel::getInstance());
        engine.loadData(R"(
import QtQuick 2.15
import "qrc:/Qml/View/Popup/Setup/Device"
DeviceRegisterView { visible: false }
)");
        ASSERT_FALSE(engine.rootObjects().isEmpty());
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        ASSERT_TRUE(window);
        auto* model = qobject_cast<AutoDiscoveryViewModel*>(Child(window, "autoViewModel"));
        ASSERT_TRUE(model);
        window->show();
        // The service's scan lasts 5 s; its final answer ends the busy state.
        ASSERT_TRUE(WaitPumping([&] { return model->rowCount() > 0 && !model->scanningStatus(); }, 30s));
        EXPECT_EQ(Cells(*model, AutoDiscoveryViewModel::AutoDiscoveryIp), "10.232.1.2,10.232.2.2");
        EXPECT_EQ(Cells(*model, AutoDiscoveryViewModel::AutoDiscoveryModel), "XNR-3200,XNR-6400");
        SaveShot(window, "add-device-end-to-end-auto");

        window->setProperty("autoTab", false);
        QObject* manual = Child(window, "manualPage");
        ASSERT_TRUE(manual->property("visible").toBool());
        Child(manual, "startIp")->setProperty("text", "127.0.0.1");
        Child(manual, "portBox")->setProperty("text", QString::number(recorder.port()));
        QMetaObject::invokeMethod(manual, "register");
        auto* table = qobject_cast<QAbstractItemModel*>(Child(manual, "viewModel"));
        ASSERT_TRUE(table);
        // Compares the whole joined column, which fits the single row expected here; two pending
        // rows would read "Registering,Registering" and end the wait early.
        ASSERT_TRUE(WaitPumping([&] { return Cells(*table, 2) != "Registering"; }, 60s));
        EXPECT_EQ(Cells(*table, 0), "127.0.0.1");
        EXPECT_EQ(Cells(*table, 2), "Success");
        // The row's result and the bridge's cached device are checked separately, so the device
        // gets its own wait.
        EXPECT_TRUE(WaitPumping([&] { return session.Bridge()->DB()->ContainsDeviceByIp("127.0.0.1", recorder.port()); },
                                30s));
        SaveShot(window, "add-device-end-to-end-manual");
        window->close();
    }
    // Objects queued with deleteLater are destroyed now, so warnings raised by their teardown are
    // counted by the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join('\n').toStdString();
}

} // namespace
} // namespace Vantora::Test

// The window half runs on an Xvfb display started inside the client namespace, where a
// display outside could not be reached (its socket is the namespace's own) and where the
// offscreen platform grabs no picture; the outer half needs no display.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Comes before the application object and the tests, and being declared first it is removed
    // last.
    QTemporaryDir home;
    if (!Vantora::Test::UseTemporaryHome(home)) {
        return 2;
    }
    // Declared ahead of the application, so a started display outlives the windows that use it.
    Vantora::Test::XvfbDisplay display;
    // Listing the tests needs no display, so it takes the offscreen branch even in the inner run.
    if (std::getenv("VANTORA_INNER_NETNS") && !::testing::GTEST_FLAG(list_tests)) {
        if (!display.Start()) {
            std::fprintf(stderr, "%s\n", display.error().c_str());
            return 1;
        }
        ::setenv("DISPLAY", display.display().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    } else {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    ::setenv("QT_QUICK_BACKEND", "software", 1);
    // Qt picks its platform plugin in this constructor, so the environment has to be complete by
    // now.
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Vantora");
    QCoreApplication::setApplicationName("VantoraViewer");
    return RUN_ALL_TESTS();
}
