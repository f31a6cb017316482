// The device web page window in a real window on an Xvfb display, opened from the device pane
// of the device list page over the real bridge on the scripted service, its web view talking
// to apache2 and openssl s_server on loopback: the device's credentials answer only the first
// challenge after a load and only from the device's own origin, a 404 of the set-up page
// loads the plain address, and a certificate error is overridden only for the certificate
// whose SHA-256 is stored with the device.
#include "QmlWarnings.h"

#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include "ApacheServer.h"
#include "TestCertificates.h"
#include "TlsServer.h"
#include "WaitUntil.h"

#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "ViewModel/Setup/Device/DeviceWebGuard.h"

#include <QDir>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtWebEngine/QtWebEngine>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Vantora::Test {
namespace {

// WebEngine shares its GL context with the views: it must be set up before the test main
// makes the application. Tests run as root, where Chromium's sandbox cannot start.
const bool kWebEngineSetUp = [] {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QtWebEngine::initialize();
    return true;
}();

const char* const kHost = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/Qml/View/Popup/Setup/Device"
Window {
    width: 1040; height: 720; visible: true; color: "black"
    property alias page: page
    // One line per finished load: status, error domain, error code, address.
    property string loads: ""
    DeviceListView { id: page; anchors.fill: parent }
    Connections {
        target: page.devicePane.webWindow ? page.devicePane.webWindow.webView : null
        function onLoadingChanged(request) {
            if (request.status !== 0)
                loads += request.status + " " + request.errorDomain + " " + request.errorCode + " " + request.url + "\n"
        }
    }
}
)";

constexpr int kLoadSucceeded = 2;
constexpr int kLoadFailed = 3;
constexpr int kCertificateErrorDomain = 3;

bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = std::chrono::seconds(30)) {
    return WaitUntil(
        [&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            ScriptedBridge::Settle();
            return done();
        },
        bound);
}

std::string PageCgi(const std::string& title) {
    return Cgi::Text("<html><head><title>" + title + "</title></head><body style=\"background:#1f7a5a;color:white\">"
                         "<h1>" + title + "</h1></body></html>",
                     "text/html");
}

std::string RedirectCgi(const std::string& location) {
    return "#!/bin/sh\nprintf 'Status: 302 Found\\r\\nLocation: " + location + "\\r\\n\\r\\n'\n";
}

std::string PageUrl(unsigned short port, const std::string& name) {
    return "http://127.0.0.1:" + std::to_string(port) + "/qjx-cgi/" + name;
}

size_t Count(const std::string& text, const std::string& wanted) {
    size_t count = 0;
    for (size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + 1)) {
        ++count;
    }
    return count;
}

// Pixels of another colour than the top-left one.
int Inked(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) != image.pixel(0, 0) ? 1 : 0;
        }
    }
    return count;
}

// SHA-256 of a PEM certificate as openssl itself prints it, in lower-case hex.
std::string OpensslFingerprint(const std::string& certFile) {
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {"x509", "-in", QString::fromStdString(certFile), "-noout",
                                              "-fingerprint", "-sha256"});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
        ADD_FAILURE() << "openssl: " << openssl.readAllStandardError().toStdString();
        return {};
    }
    const QString line = QString::fromLatin1(openssl.readAllStandardOutput()).trimmed();
    return line.section(QLatin1Char('='), 1).remove(QLatin1Char(':')).toLower().toStdString();
}

struct DeviceSetup {
    DeviceSetup(unsigned short port = 80, bool ssl = false, Device::DeviceType type = Device::Camera,
                bool webSocket = false, std::string password = "secret", std::string fingerprint = {})
        : port(port), ssl(ssl), type(type), webSocket(webSocket), password(std::move(password)),
          fingerprint(std::move(fingerprint)) {}

    unsigned short port;
    bool ssl;
    Device::DeviceType type;
    bool webSocket;
    std::string password;
    std::string fingerprint;
};

class DeviceWebWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Viewer::initProgramResources();
        registerQmlTypes();
    }

    void SetUp() override { ASSERT_TRUE(kWebEngineSetUp); }

    void TearDown() override {
        if (m_window) {
            // Hiding clears the page away.
            m_webWindow->setProperty("visible", false);
            EXPECT_EQ(webView()->property("url").toUrl(), QUrl(QStringLiteral("about:blank")));
        }
        m_engine.reset();
        QCoreApplication::processEvents();
        ScriptedBridge::Settle();
        EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
    }

    // The device "web-dev" as the cache knows it and the page open on it. With `click` its
    // web window is opened with "Open" (loading the device's address), else only made.
    void Open(const DeviceSetup& setup, bool click) {
        auto info = std::make_shared<Core::FullInfoEvent>();
        AddDevice(*info, "web-dev", "127.0.0.1", 4, {{"1", "Front"}});
        auto& device = info->devices["web-dev"];
        device.deviceType = setup.type;
        device.supportWebSocket = setup.webSocket;
        device.connectInfo.user = "admin";
        device.connectInfo.password = setup.password;
        device.connectInfo.isSSL = setup.ssl;
        (setup.ssl ? device.connectInfo.sslPort : device.connectInfo.port) = setup.port;
        device.connectInfo.certificateFingerprint = setup.fingerprint;
        ScriptedBridge::Send(info);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_engine->loadData(kHost);
        ASSERT_FALSE(m_engine->rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
        ASSERT_TRUE(m_window);
        ASSERT_TRUE(RunUntil([&] { return m_window->isExposed(); }));
        QObject* page = m_window->property("page").value<QObject*>();
        m_pane = page->property("devicePane").value<QObject*>();
        QMetaObject::invokeMethod(page, "openDevices", Q_ARG(QVariant, QVariant(QVariantList{"web-dev"})));
        ScriptedBridge::Settle();
        // No web engine until the window is first opened.
        EXPECT_EQ(m_pane->property("webWindow").value<QObject*>(), nullptr);
        if (click) {
            ClickOpen();
        } else {
            QObject* loader = m_pane->findChild<QObject*>(QStringLiteral("webWindowLoader"));
            ASSERT_TRUE(loader);
            loader->setProperty("active", true);
        }
        // Made at once, before any event of a load is handled.
        m_webWindow = m_pane->property("webWindow").value<QQuickWindow*>();
        ASSERT_TRUE(m_webWindow);
        m_guard = m_webWindow->property("guard").value<DeviceWebGuard*>();
        ASSERT_TRUE(m_guard);
        m_answered = std::make_unique<QSignalSpy>(m_guard, &DeviceWebGuard::authenticationAnswered);
        m_declined = std::make_unique<QSignalSpy>(m_guard, &DeviceWebGuard::authenticationDeclined);
        m_accepted = std::make_unique<QSignalSpy>(m_guard, &DeviceWebGuard::certificateAccepted);
        m_refused = std::make_unique<QSignalSpy>(m_guard, &DeviceWebGuard::certificateRefused);
        if (click) {
            ASSERT_TRUE(RunUntil([&] { return m_webWindow->isExposed(); }));
        }
    }

    // The pane's "Open", as a person's click would.
    void ClickOpen() {
        QQuickItem* button = m_pane->findChild<QQuickItem*>(QStringLiteral("webViewerButton"));
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->isVisible());
        EXPECT_EQ(button->property("text").toString(), QStringLiteral("Open"));
        QMetaObject::invokeMethod(button, "clicked");
    }

    // A load of the window as the pane starts it, for the device.
    void Load(const std::string& url) {
        m_webWindow->show();
        ASSERT_TRUE(RunUntil([&] { return m_webWindow->isExposed(); }));
        QMetaObject::invokeMethod(m_webWindow, "loadPage", Q_ARG(QVariant, QStringLiteral("web-dev")),
                                  Q_ARG(QVariant, QString::fromStdString(url)), Q_ARG(QVariant, false));
    }

    QObject* webView() const { return m_webWindow->property("webView").value<QObject*>(); }
    QString title() const { return webView()->property("title").toString(); }
    QString loads() const { return m_window->property("loads").toString(); }
    bool WaitForTitle(const QString& expected) {
        return RunUntil([&] { return title() == expected && !webView()->property("loading").toBool(); });
    }
    bool WaitForLoads(int count) {
        return RunUntil([&] { return loads().count(QLatin1Char('\n')) >= count; });
    }

    QmlWarnings m_warnings;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    QObject* m_pane = nullptr;
    QQuickWindow* m_webWindow = nullptr;
    DeviceWebGuard* m_guard = nullptr;
    std::unique_ptr<QSignalSpy> m_answered;
    std::unique_ptr<QSignalSpy> m_declined;
    std::unique_ptr<QSignalSpy> m_accepted;
    std::unique_ptr<QSignalSpy> m_refused;
};

TEST_F(DeviceWebWindow, TheDevicesCredentialsAnswerItsFirstChallengeOnly) {
    ApacheServer server;
    server.AddCgi("page", PageCgi("Device page"));
    ASSERT_TRUE(server.Start()) << server.error();
    Open({server.port()}, false);
    // The web window takes the stored credentials from its guard, by the device's id: no
    // property of the window or the guard holds the password.
    EXPECT_EQ(m_guard->metaObject()->indexOfProperty("password"), -1);
    EXPECT_EQ(m_webWindow->metaObject()->indexOfProperty("password"), -1);

    Load(PageUrl(server.port(), "page"));
    ASSERT_TRUE(WaitForTitle(QStringLiteral("Device page"))) << server.AccessLog();
    EXPECT_EQ(m_answered->count(), 1);
    std::string log = server.AccessLogWith(" 200 GET /qjx-cgi/page \"Digest username=\\\"admin\\\"");
    EXPECT_NE(log.find(" 200 GET /qjx-cgi/page \"Digest username=\\\"admin\\\""), std::string::npos) << log;

    // The title comes before the first painted frame: grab until the page shows.
    const QColor pageColour(0x1f, 0x7a, 0x5a);
    QImage image;
    ASSERT_TRUE(RunUntil([&] {
        image = m_webWindow->grabWindow().convertToFormat(QImage::Format_RGB32);
        return !image.isNull() && image.pixelColor(image.width() / 2, image.height() - 10) == pageColour;
    }));
    EXPECT_EQ(image.size(), QSize(1024, 750));
    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + QStringLiteral("/device-web-window.png")));
}

TEST_F(DeviceWebWindow, AWrongStoredPasswordIsSentOnceAndNoDialogShows) {
    ApacheServer server;
    server.AddCgi("page", PageCgi("Device page"));
    ASSERT_TRUE(server.Start()) << server.error();
    Open({server.port(), false, Device::Camera, false, "wrong"}, false);
    Load(PageUrl(server.port(), "page"));
    ASSERT_TRUE(RunUntil([&] { return m_declined->count() == 1; })) << server.AccessLog();
    EXPECT_EQ(m_answered->count(), 1);
    ASSERT_TRUE(WaitForLoads(1));
    EXPECT_EQ(Count(server.AccessLogWith("Digest username", 1), "Digest username"), 1u) << server.AccessLog();

    // A new load answers once again, started at once: no fetch of the refused page's icon is
    // left to overtake it (a load the engine started while that fetch ran never went out).
    Load(PageUrl(server.port(), "page"));
    ASSERT_TRUE(RunUntil([&] { return m_declined->count() == 2; })) << server.AccessLog() << loads().toStdString();
    EXPECT_EQ(m_answered->count(), 2);
    EXPECT_EQ(Count(server.AccessLogWith("Digest username", 2), "Digest username"), 2u) << server.AccessLog();
    EXPECT_EQ(Count(server.AccessLog(), "favicon"), 0u) << server.AccessLog();
}

TEST_F(DeviceWebWindow, ARedirectToTheOtherPortGetsNoCredentials) {
    ApacheServer other;
    other.AddCgi("page", PageCgi("Other page"));
    ASSERT_TRUE(other.Start()) << other.error();
    ApacheServer::Options open;
    open.digestQop.clear();
    ApacheServer device(open);
    device.AddCgi("redirect", RedirectCgi(PageUrl(other.port(), "page")));
    ASSERT_TRUE(device.Start()) << device.error();
    Open({device.port()}, false);
    Load(PageUrl(device.port(), "redirect"));
    ASSERT_TRUE(RunUntil([&] { return m_declined->count() == 1; })) << device.AccessLog() << other.AccessLog();
    EXPECT_EQ(m_declined->at(0).at(0).toUrl().port(), other.port());
    EXPECT_EQ(m_answered->count(), 0);
    const std::string log = other.AccessLogWith(" 401 GET /qjx-cgi/page \"-\"");
    EXPECT_NE(log.find(" 401 GET /qjx-cgi/page \"-\""), std::string::npos) << log;
    EXPECT_EQ(log.find("Digest"), std::string::npos) << log;
}

TEST_F(DeviceWebWindow, ANotFoundSetupPageLoadsThePlainAddress) {
    ApacheServer::Options open;
    open.digestQop.clear();
    ApacheServer server(open);
    ASSERT_TRUE(server.Start()) << server.error();
    Open({server.port(), false, Device::Recorder, true}, true);
    const std::string plain = "http://127.0.0.1:" + std::to_string(server.port());
    ASSERT_TRUE(WaitForLoads(2)) << loads().toStdString() << server.AccessLog();
    const QStringList lines = loads().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The engine files an HTTP status among its own errors: the code is what tells.
    const QStringList first = lines.value(0).split(QLatin1Char(' '));
    ASSERT_EQ(first.size(), 4) << lines.value(0).toStdString();
    EXPECT_EQ(first[0].toInt(), kLoadFailed);
    EXPECT_EQ(first[2].toInt(), 404);
    EXPECT_EQ(first[3].toStdString(), plain + "/uwa/#/setup");
    EXPECT_TRUE(lines.value(1).endsWith(QString::fromStdString(plain + "/"))) << lines.value(1).toStdString();
    const std::string log = server.AccessLogWith(" GET / ");
    EXPECT_NE(log.find(" 404 GET /uwa/ "), std::string::npos) << log;
    EXPECT_NE(log.find(" GET / "), std::string::npos) << log;
    // The plain address is loaded without the fallback: whatever it answers, nothing follows.
    EXPECT_FALSE(m_webWindow->property("fallback").toBool());
}

struct OriginCase {
    Device::ConnectedType connected;
    bool ssl;
    const char* ip;
    const char* expected;
};

// The origin the credentials may answer comes from the cached record, as the pane's address does.
TEST(DeviceWebOrigin, FollowsTheCachedRecord) {
    const OriginCase cases[] = {
        {Device::StaticIPv4, false, "", "http://10.1.2.3:8080"},
        {Device::StaticIPv4, true, "", "https://10.1.2.3:8443"},
        {Device::StaticIPv4, false, "192.168.0.9", "http://192.168.0.9:8080"},
        {Device::P2P, true, "", "https://localhost:8443"},
        {Device::P2PRelay, false, "", "http://localhost:8080"},
    };
    for (const auto& c : cases) {
        auto info = std::make_shared<Core::FullInfoEvent>();
        AddDevice(*info, "origin-dev", "10.1.2.3", 4, {});
        auto& device = info->devices["origin-dev"];
        device.deviceType = Device::Recorder;
        device.supportWebSocket = true;
        device.connectInfo.connectedType = c.connected;
        device.connectInfo.isSSL = c.ssl;
        device.connectInfo.ip = c.ip;
        device.connectInfo.port = 8080;
        device.connectInfo.sslPort = 8443;
        ScriptedBridge::Send(info);
        EXPECT_EQ(DeviceWebGuard::DeviceOrigin(QStringLiteral("origin-dev")).toString().toStdString(), c.expected)
            << c.expected;
    }
    EXPECT_TRUE(DeviceWebGuard::DeviceOrigin(QStringLiteral("no-such-device")).isEmpty());
}

struct CertificateCase {
    const char* name;
    bool storedIsPresented;
};

class DeviceWebCertificate : public DeviceWebWindow, public ::testing::WithParamInterface<CertificateCase> {};

TEST_P(DeviceWebCertificate, AnErroneousCertificateLoadsOnlyWithTheStoredFingerprint) {
    TempDir dir;
    const TestCertificate presented = MakeCertificate(dir.path(), "device", {"Vantora", "Test", "127.0.0.1"});
    const TestCertificate other = MakeCertificate(dir.path(), "other", {"Vantora", "Test", "127.0.0.1"});
    TlsServer server;
    ASSERT_TRUE(server.Start(presented.certFile, presented.keyFile)) << server.error();
    const std::string fingerprint = OpensslFingerprint(GetParam().storedIsPresented ? presented.certFile : other.certFile);
    ASSERT_EQ(fingerprint.size(), 64u);
    // The pane's own address of the device.
    Open({server.port(), true, Device::Camera, false, "secret", fingerprint}, true);
    const std::string url = "https://127.0.0.1:" + std::to_string(server.port()) + "/";
    ASSERT_TRUE(WaitForLoads(1)) << loads().toStdString();
    const QString line = loads().split(QLatin1Char('\n')).value(0);
    if (GetParam().storedIsPresented) {
        EXPECT_EQ(m_accepted->count(), 1);
        EXPECT_EQ(m_refused->count(), 0);
        EXPECT_TRUE(line.startsWith(QString("%1 ").arg(kLoadSucceeded))) << line.toStdString();
    } else {
        EXPECT_EQ(m_accepted->count(), 0);
        EXPECT_EQ(m_refused->count(), 1);
        EXPECT_TRUE(line.startsWith(QString("%1 %2 ").arg(kLoadFailed).arg(kCertificateErrorDomain))) << line.toStdString();
    }
    EXPECT_TRUE(line.endsWith(QString::fromStdString(url))) << line.toStdString();
    // Either page has text on a plain ground: grab until it is painted.
    QImage image;
    EXPECT_TRUE(RunUntil([&] {
        image = m_webWindow->grabWindow().convertToFormat(QImage::Format_RGB32);
        return !webView()->property("loading").toBool() && Inked(image) > 200;
    }));
    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    image.save(folder + QStringLiteral("/device-web-certificate-%1.png").arg(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Stored, DeviceWebCertificate,
                         ::testing::Values(CertificateCase{"presented", true}, CertificateCase{"other", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantora::Test
