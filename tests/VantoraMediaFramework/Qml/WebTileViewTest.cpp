// The web tile's QML in a real window on an Xvfb display, its web view talking to apache2 on
// loopback: the stored credentials reach the page's own server and no other, refused
// addresses never load, and the bar shows the name and the zoom.
#include "ApacheServer.h"
#include "TestCertificates.h"
#include "TileTestSupport.h"
#include "TlsServer.h"
#include "WaitUntil.h"

#include "ViewModel/MediaLayoutItemViewModel.h"
#include "ViewModel/WebTileGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtWebEngine/QtWebEngine>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace Vantora::Test {
namespace {

// WebEngine shares its GL context with the views: it must be set up before the test main
// makes the application. Tests run as root, where Chromium's sandbox cannot start.
const bool kWebEngineSetUp = [] {
    // The lambda initialises a namespace-scope constant, so it runs before main(). The variable is
    // set first, so that it is in place before the engine is set up. Returning true gives SetUp()
    // a value to assert.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QtWebEngine::initialize();
    return true;
}();

constexpr auto kPageBound = std::chrono::seconds(30);

// The wait runs on the GUI thread, so the predicate itself pumps events, for up to 20 ms a round;
// without that neither the QML nor the web view would move on. done() is asked after the pump and
// so sees what those events changed.
bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = kPageBound) {
    return WaitUntil(
        [&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            return done();
        },
        bound);
}

// WaitForTitle() looks for the title, and the screenshot test looks for the background colour in
// the grabbed window. Both arguments go into the page unescaped, so body may hold markup such as
// links or a frame.
std::string PageCgi(const std::string& title, const std::string& body = {}) {
    return Cgi::Text("<html><head><title>" + title + "</title></head><body style=\"background:#1f7a5a;color:white\">"
                         "<h1>" + title + "</h1>" + body + "</body></html>",
                     "text/html");
}

// The double backslashes reach the script as single ones, and the shell's printf turns them into
// line ends. The location becomes part of printf's format inside single quotes, so it must hold
// neither a percent sign nor a single quote.
std::string RedirectCgi(const std::string& location) {
    return "#!/bin/sh\nprintf 'Status: 302 Found\\r\\nLocation: " + location + "\\r\\n\\r\\n'\n";
}

std::string PageUrl(const ApacheServer& server, const std::string& name) {
    return "http://127.0.0.1:" + std::to_string(server.port()) + "/qjx-cgi/" + name;
}

ApacheServer::Options Digest() { return {}; }

ApacheServer::Options NoAuthentication() {
    ApacheServer::Options options;
    options.digestQop.clear();
    return options;
}

// A test starts its servers, calls ShowTile() with an address that carries the server's port, then
// waits with RunUntil() or WaitForTitle() for what the page brings about. TearDown() fails the
// test on warnings raised since SetUp().
class WebTileViewTest : public ::testing::Test {
protected:
    // OtherServerTest inherits this and is a suite of its own, so a full run registers the types
    // more than once in one process.
    static void SetUpTestSuite() { registerWebTileQml(); }

    void SetUp() override {
        ASSERT_TRUE(kWebEngineSetUp);
        // The captured list is static and is not cleared between tests. If earlier tests left 2
        // warnings, mid(2) in TearDown() gives those of this test alone.
        m_warningsBefore = m_capture.warnings().size();
        m_item.setItemType(MediaLayoutItemViewModel::Webpage);
        m_item.setWebPageName(QStringLiteral("Front door"));
        m_item.setWebPageUser(QStringLiteral("admin"));
        m_item.setWebPagePassword(QStringLiteral("secret"));
        m_item.setWebPageUseAuth(true);
    }

    void TearDown() override {
        // The view goes first, so that warnings raised while the QML is torn down, or by events
        // still queued, are counted too.
        m_view.reset();
        QCoreApplication::processEvents();
        const QStringList warnings = m_capture.warnings().mid(m_warningsBefore);
        EXPECT_TRUE(warnings.isEmpty()) << qPrintable(warnings.join('\n'));
    }

    // The tile in a window of the given size, bound to the fixture's item model.
    void ShowTile(const std::string& url, QSize size = QSize(480, 320)) {
        m_item.setWebPageUrl(QUrl(QString::fromStdString(url)));
        m_view = std::make_unique<QQuickView>();
        // The root item takes the window's size, so window and tile coordinates agree, which the
        // clicks and the menu position rely on.
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(size);
        m_view->setSource(QUrl(QStringLiteral("qrc:/VantoraMediaFramework/WebTileView.qml")));
        ASSERT_EQ(m_view->status(), QQuickView::Ready) << qPrintable(m_capture.warnings().join('\n'));
        root()->setProperty("itemModel", QVariant::fromValue<QObject*>(&m_item));
        // The guard is reached through the loaded QML, so the spies can be made only now. They are
        // in place before the waits below run the event loop, and so count what the page load
        // reports through it.
        m_answered = std::make_unique<QSignalSpy>(guard(), &WebTileGuard::authenticationAnswered);
        m_declined = std::make_unique<QSignalSpy>(guard(), &WebTileGuard::authenticationDeclined);
        m_refused = std::make_unique<QSignalSpy>(guard(), &WebTileGuard::navigationRefused);
        m_certificates = std::make_unique<QSignalSpy>(guard(), &WebTileGuard::certificateRefused);
        m_view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
    }

    QQuickItem* root() const { return m_view->rootObject(); }
    WebTileGuard* guard() const { return root()->property("guard").value<WebTileGuard*>(); }
    QQuickItem* webView() const { return root()->findChild<QQuickItem*>(QStringLiteral("webTileView")); }
    QQuickItem* child(const char* name) const { return root()->findChild<QQuickItem*>(QString::fromLatin1(name)); }
    QString title() const { return webView()->property("title").toString(); }
    QString zoomText() const { return child("webTileZoomText")->property("text").toString(); }
    void click(const char* name, Qt::MouseButton button = Qt::LeftButton) {
        QQuickItem* item = child(name);
        ASSERT_NE(item, nullptr) << name;
        const QPointF centre(item->width() / 2, item->height() / 2);
        QTest::mouseClick(m_view.get(), button, {}, item->mapToScene(centre).toPoint());
    }
    // The title alone is not enough: it can be set while the page is still loading, and during a
    // reload it can still be the old page's.
    bool WaitForTitle(const char* expected) {
        return RunUntil(
            [&] { return title() == QString::fromLatin1(expected) && !webView()->property("loading").toBool(); });
    }

    // Declared first, so the handler is installed before the other members are made and removed
    // after they are gone.
    WarningCapture m_capture;
    int m_warningsBefore = 0;
    MediaLayoutItemViewModel m_item;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<QSignalSpy> m_answered;
    std::unique_ptr<QSignalSpy> m_declined;
    std::unique_ptr<QSignalSpy> m_refused;
    std::unique_ptr<QSignalSpy> m_certificates;
};

TEST_F(WebTileViewTest, OwnPageGetsTheStoredCredentialsAndShowsUnderItsBar) {
    ApacheServer home(Digest());
    home.AddCgi("page", PageCgi("Home page"));
    ASSERT_TRUE(home.Start()) << home.error();
    ShowTile(PageUrl(home, "page"));
    ASSERT_TRUE(WaitForTitle("Home page")) << home.AccessLog();
    EXPECT_EQ(m_answered->count(), 1);
    EXPECT_EQ(m_declined->count(), 0);
    // The server's log confirms the answer from the other side: the request that got 200 carried a
    // Digest header for admin. The backslashes are part of the searched text, since the log
    // escapes quotes inside a quoted field.
    const std::string log = home.AccessLogWith(" 200 GET /qjx-cgi/page \"Digest username=\\\"admin\\\"");
    EXPECT_NE(log.find(" 200 GET /qjx-cgi/page \"Digest username=\\\"admin\\\""), std::string::npos) << log;
    EXPECT_EQ(child("webTileName")->property("text").toString(), QStringLiteral("Front door"));
    EXPECT_EQ(zoomText(), QStringLiteral("100%"));

    // The title comes before the first painted frame: grab until the page shows.
    const QColor pageColour(0x1f, 0x7a, 0x5a);
    QImage image;
    ASSERT_TRUE(RunUntil([&] {
        image = m_view->grabWindow().convertToFormat(QImage::Format_RGB32);
        // In a window of 480 by 320 this is the pixel at (470, 310), away from the heading and the
        // bar, so it shows the plain page background.
        return !image.isNull() && image.pixelColor(image.width() - 10, image.height() - 10) == pageColour;
    }));
    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + "/web-tile.png"));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(0x2b, 0x2f, 0x36));
    EXPECT_GT(Variance(image), 100.0);

    // A right click in the page asks for the tile's menu, in the tile's coordinates.
    QSignalSpy menu(root(), SIGNAL(contextMenuRequested(double, double)));
    // The web view starts below the 24 pixel bar, so this point has y 176 in the view's own
    // coordinates. The signal has to report 200, which shows that the offset is added.
    const QPoint inPage(200, 200);
    QTest::mouseClick(m_view.get(), Qt::RightButton, {}, inPage);
    ASSERT_TRUE(RunUntil([&] { return menu.count() == 1; }));
    EXPECT_NEAR(menu.at(0).at(0).toDouble(), inPage.x(), 1.0);
    EXPECT_NEAR(menu.at(0).at(1).toDouble(), inPage.y(), 1.0);
}

TEST_F(WebTileViewTest, WrongStoredCredentialsAreSentOnce) {
    ApacheServer home(Digest());
    home.AddCgi("page", PageCgi("Home page"));
    ASSERT_TRUE(home.Start()) << home.error();
    m_item.setWebPagePassword(QStringLiteral("wrong"));
    ShowTile(PageUrl(home, "page"));
    // The second challenge is left to the view's own handling.
    ASSERT_TRUE(RunUntil([&] { return m_declined->count() == 1; })) << home.AccessLog();
    EXPECT_EQ(m_answered->count(), 1);
    const std::string log = home.AccessLogWith("Digest username");
    size_t attempts = 0;
    for (size_t at = log.find("Digest username"); at != std::string::npos; at = log.find("Digest username", at + 1)) {
        ++attempts;
    }
    EXPECT_EQ(attempts, 1u) << log;
}

// A page of a server without authentication that takes the view to the other server.
class OtherServerTest : public WebTileViewTest, public ::testing::WithParamInterface<const char*> {};

// Both servers run on the loopback host, so the port is what sets their origins apart. The other
// server starts first because home's scripts have its port written into them. The parameter names
// one of those scripts: "redirect" takes the whole view across, "frame" loads the foreign page
// inside home's own.
TEST_P(OtherServerTest, GetsNoStoredCredentials) {
    ApacheServer other(Digest());
    other.AddCgi("page", PageCgi("Other page"));
    ASSERT_TRUE(other.Start()) << other.error();
    ApacheServer home(NoAuthentication());
    home.AddCgi("redirect", RedirectCgi(PageUrl(other, "page")));
    home.AddCgi("frame", PageCgi("Framed", "<iframe src=\"" + PageUrl(other, "page") + "\"></iframe>"));
    ASSERT_TRUE(home.Start()) << home.error();

    ShowTile(PageUrl(home, GetParam()));
    ASSERT_TRUE(RunUntil([&] { return m_declined->count() >= 1; })) << home.AccessLog() << other.AccessLog();
    EXPECT_EQ(m_declined->at(0).at(0).toUrl().port(), other.port());
    EXPECT_EQ(m_answered->count(), 0);
    // The quoted dash is how the log shows a request without credentials: the server asked with
    // 401 and had been sent nothing.
    const std::string log = other.AccessLogWith(" 401 GET /qjx-cgi/page \"-\"");
    EXPECT_NE(log.find(" 401 GET /qjx-cgi/page \"-\""), std::string::npos) << log;
    EXPECT_EQ(log.find("Digest"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Ways, OtherServerTest, ::testing::Values("redirect", "frame"));

TEST_F(WebTileViewTest, RefusedAddressesShowAnEmptyPageAndLinksToThemGoNowhere) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("local.html"));
    {
        // The inner block closes the file, so its content is written out before the view is
        // pointed at it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("<html><head><title>Local file</title></head><body></body></html>");
    }
    const std::string fileUrl = QUrl::fromLocalFile(file).toString().toStdString();
    const std::string refused[] = {fileUrl, "ftp://127.0.0.1/page", "data:text/html,<title>Data</title>"};

    // Links to them from a web page (the engine itself stops a web page's link to a file).
    const std::string linked[] = {"ftp://127.0.0.1/page", "data:text/html,<title>Data</title>"};
    ApacheServer home(NoAuthentication());
    std::string links;
    for (size_t i = 0; i < std::size(linked); ++i) {
        links += "<a id=\"l" + std::to_string(i) + "\" href=\"" + linked[i] + "\">link</a> ";
    }
    home.AddCgi("page", PageCgi("Home page", links));
    ASSERT_TRUE(home.Start()) << home.error();

    // The tile opens on a refused address, so the view has no page from the start, and the loop
    // below moves from one refused address to the next. The url property is read without a wait
    // because the bindings update within the setter call.
    ShowTile(fileUrl);
    // Local content (such as the engine's own pages) reaches neither the web nor files.
    auto* settings = webView()->property("settings").value<QObject*>();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->property("localContentCanAccessRemoteUrls").toBool());
    EXPECT_FALSE(settings->property("localContentCanAccessFileUrls").toBool());
    EXPECT_TRUE(guard()->pageUrl().isEmpty());
    EXPECT_TRUE(webView()->property("url").toUrl().isEmpty());
    for (const std::string& url : refused) {
        m_item.setWebPageUrl(QUrl(QString::fromStdString(url)));
        EXPECT_TRUE(webView()->property("url").toUrl().isEmpty()) << url;
    }

    m_item.setWebPageUrl(QUrl(QString::fromStdString(PageUrl(home, "page"))));
    ASSERT_TRUE(WaitForTitle("Home page"));
    for (size_t i = 0; i < std::size(linked); ++i) {
        // The spy keeps counting across links, so each round compares with the count before its
        // click. The script runs asynchronously in the page, hence the wait.
        const int before = m_refused->count();
        QMetaObject::invokeMethod(webView(), "runJavaScript",
                                  Q_ARG(QString, QStringLiteral("document.getElementById('l%1').click()").arg(i)));
        ASSERT_TRUE(RunUntil([&] { return m_refused->count() > before; })) << linked[i];
        EXPECT_EQ(m_refused->last().at(0).toUrl().scheme(), QUrl(QString::fromStdString(linked[i])).scheme());
    }
    ASSERT_TRUE(WaitForTitle("Home page"));
    EXPECT_EQ(webView()->property("url").toUrl(), QUrl(QString::fromStdString(PageUrl(home, "page"))));
}

TEST_F(WebTileViewTest, AnUntrustedServerCertificateIsRefused) {
    TempDir dir;
    const TestCertificate certificate = MakeCertificate(dir.path(), "server", {"Vantora", "Test", "127.0.0.1"});
    TlsServer server;
    ASSERT_TRUE(server.Start(certificate.certFile, certificate.keyFile)) << server.error();
    const std::string url = "https://127.0.0.1:" + std::to_string(server.port()) + "/";
    ShowTile(url);
    ASSERT_TRUE(RunUntil([&] { return m_certificates->count() == 1; }));
    EXPECT_EQ(m_certificates->at(0).at(0).toUrl(), QUrl(QString::fromStdString(url)));
    // The load has to come to an end after the refusal, not hang on a pending decision.
    ASSERT_TRUE(RunUntil([&] { return !webView()->property("loading").toBool(); }));
}

struct ZoomClicks {
    double start;
    int ins;
    int outs;
    const char* text;
};

TEST_F(WebTileViewTest, ZoomButtonsStepWithinTheBoundsAndTheViewFollows) {
    ApacheServer home(NoAuthentication());
    home.AddCgi("page", PageCgi("Home page"));
    ASSERT_TRUE(home.Start()) << home.error();
    ShowTile(PageUrl(home, "page"));
    ASSERT_TRUE(WaitForTitle("Home page"));
    // Clicks in come before clicks out. From 0.4, three steps out give 0.3, 0.3, 0.3; from 4.8,
    // four in give 4.9, 5.0, 5.0, 5.0; from 0.3, two in and one out give 0.4, 0.5, 0.4.
    const ZoomClicks cases[] = {
        {1.0, 1, 0, "110%"}, {1.0, 0, 1, "90%"}, {0.4, 0, 3, "30%"}, {4.8, 4, 0, "500%"}, {0.3, 2, 1, "40%"},
    };
    for (const auto& c : cases) {
        root()->setProperty("zoomFactor", c.start);
        for (int i = 0; i < c.ins; ++i) {
            click("webTileZoomIn");
        }
        for (int i = 0; i < c.outs; ++i) {
            click("webTileZoomOut");
        }
        EXPECT_EQ(zoomText(), QString::fromLatin1(c.text)) << c.start << " +" << c.ins << " -" << c.outs;
        const double zoom = root()->property("zoomFactor").toDouble();
        EXPECT_NEAR(zoom * 100, QString::fromLatin1(c.text).chopped(1).toDouble(), 1e-6);
        EXPECT_TRUE(RunUntil([&] { return std::abs(webView()->property("zoomFactor").toDouble() - zoom) < 1e-6; }));
    }
    // A reload brings new contents: the tile's zoom is applied to them again.
    root()->setProperty("zoomFactor", 1.5);
    click("webTileReload");
    // The reloaded page has the same title, so without first seeing loading turn true the next
    // wait could pass on the old page.
    ASSERT_TRUE(RunUntil([&] { return webView()->property("loading").toBool(); }));
    ASSERT_TRUE(WaitForTitle("Home page"));
    EXPECT_DOUBLE_EQ(webView()->property("zoomFactor").toDouble(), 1.5);
    EXPECT_EQ(zoomText(), QStringLiteral("150%"));

    QSignalSpy closing(root(), SIGNAL(closeRequested()));
    click("webTileClose");
    EXPECT_EQ(closing.count(), 1);
}

struct BarCase {
    QSize size;
    double height;
};

TEST_F(WebTileViewTest, TheBarIsAPartOfTheShorterSideAndHidesBelowOnePixel) {
    // The heights fit 15 percent of the shorter side, at most 24: 320 gives 48 and is capped, 80
    // gives 12, 30 gives 4.5, and 5 gives 0.75, which is below one pixel and becomes 0.
    const BarCase cases[] = {{{480, 320}, 24.0}, {{100, 80}, 12.0}, {{60, 30}, 4.5}, {{6, 5}, 0.0}};
    ShowTile("");
    for (const auto& c : cases) {
        // The item is resized directly, not through the window, so its bindings update at once and
        // nothing has to be waited for. The view's y must equal the bar's height, so a hidden bar
        // leaves no gap.
        root()->setSize(c.size);
        EXPECT_DOUBLE_EQ(root()->property("barHeight").toDouble(), c.height) << c.size.width();
        EXPECT_EQ(child("webTileBar")->isVisible(), c.height > 0) << c.size.width();
        EXPECT_DOUBLE_EQ(webView()->y(), c.height) << c.size.width();
    }
}

} // namespace
} // namespace Vantora::Test
