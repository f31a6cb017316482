// The web tile's guard on its own: which addresses a tile may load, which authentication
// requests the stored credentials answer (and how often), and the zoom steps.
#include "ViewModel/MediaLayoutItemViewModel.h"
#include "ViewModel/WebTileGuard.h"

#include <QObject>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Stands in for the web view's AuthenticationDialogRequest: the same property and method
// names, so the guard meets it exactly as it meets the real one.
class FakeAuthRequest : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl url MEMBER m_url CONSTANT)
    Q_PROPERTY(QString realm MEMBER m_realm CONSTANT)
    Q_PROPERTY(QString proxyHost MEMBER m_proxyHost CONSTANT)
    Q_PROPERTY(int type MEMBER m_type CONSTANT)
    Q_PROPERTY(bool accepted MEMBER m_accepted)

public:
    // The defaults describe a web server's own challenge: type 0 and no proxy host. Type 1 marks a
    // proxy's challenge, which the guard has to turn down.
    FakeAuthRequest(QUrl url, int type = 0, QString proxyHost = {})
        : m_url(std::move(url)), m_proxyHost(std::move(proxyHost)), m_type(type) {}
    // Records the call and leaves m_accepted alone. The accepted property can therefore turn true
    // only when the guard writes it by name, so accepts and accepted() check two separate steps of
    // the guard's answer.
    Q_INVOKABLE void dialogAccept(const QString& user, const QString& password) {
        ++accepts;
        givenUser = user;
        givenPassword = password;
    }

    int accepts = 0;
    QString givenUser;
    QString givenPassword;
    bool accepted() const { return m_accepted; }

private:
    QUrl m_url;
    QString m_realm = QStringLiteral("cam");
    QString m_proxyHost;
    int m_type = 0;
    bool m_accepted = false;
};

// Stands in for the web view's certificate error.
class FakeCertificateError : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl url MEMBER m_url CONSTANT)
    Q_PROPERTY(QString description MEMBER m_description CONSTANT)

public:
    explicit FakeCertificateError(QUrl url) : m_url(std::move(url)) {}
    // Both outcomes are counted, so a test can tell an error that was refused from one that was
    // ignored or got no decision at all.
    Q_INVOKABLE void rejectCertificate() { ++rejects; }
    Q_INVOKABLE void ignoreCertificateError() { ++ignores; }

    int rejects = 0;
    int ignores = 0;

private:
    QUrl m_url;
    QString m_description = QStringLiteral("The certificate is not trusted.");
};

// A page item and a guard bound to it. The item is declared first, so it exists before the guard
// is given its address and is destroyed after the guard. It is filled in before setItemModel(), so
// the guard starts from a complete item.
struct WebItem {
    explicit WebItem(const QString& url, bool useAuth = true) {
        item.setItemType(MediaLayoutItemViewModel::Webpage);
        item.setWebPageUrl(QUrl(url));
        item.setWebPageUser(QStringLiteral("admin"));
        item.setWebPagePassword(QStringLiteral("secret"));
        item.setWebPageUseAuth(useAuth);
        guard.setItemModel(&item);
    }
    MediaLayoutItemViewModel item;
    WebTileGuard guard;
};

struct LoadCase {
    const char* url;
    bool loadable;
};

TEST(WebTileGuard, LoadsOnlyHttpAndHttpsAddresses) {
    // QUrl lower-cases the scheme while parsing, which is why the upper-case HTTPS entry passes.
    // The http:relative/path entry has an allowed scheme but no host, so a check of the scheme
    // alone would let it through.
    const LoadCase cases[] = {
        {"http://127.0.0.1:8080/index.html", true},
        {"https://camera.example/", true},
        {"HTTPS://camera.example/", true},
        {"file:///etc/passwd", false},
        {"ftp://127.0.0.1/file", false},
        {"data:text/html,<title>x</title>", false},
        {"javascript:alert(1)", false},
        {"about:blank", false},
        {"qrc:/VantoraMediaFramework/WebTileView.qml", false},
        {"http:relative/path", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // Each address goes through three ways in: the static check, the page address taken from
        // the item, and a navigation request. A refused one gives an empty pageUrl().
        EXPECT_EQ(WebTileGuard::isLoadableUrl(QUrl(QString::fromUtf8(c.url))), c.loadable) << c.url;
        WebItem web(QString::fromUtf8(c.url));
        EXPECT_EQ(web.guard.pageUrl(), c.loadable ? QUrl(QString::fromUtf8(c.url)) : QUrl()) << c.url;
        QSignalSpy refused(&web.guard, &WebTileGuard::navigationRefused);
        EXPECT_EQ(web.guard.allowNavigation(QUrl(QString::fromUtf8(c.url))), c.loadable) << c.url;
        EXPECT_EQ(refused.count(), c.loadable ? 0 : 1) << c.url;
    }
}

TEST(WebTileGuard, ThePageUrlFollowsTheItemModel) {
    WebItem web(QStringLiteral("http://127.0.0.1/a"));
    QSignalSpy changed(&web.guard, &WebTileGuard::pageUrlChanged);
    web.item.setWebPageUrl(QUrl(QStringLiteral("file:///tmp/page.html")));
    // The change is reported although the new address is refused: pageUrl() goes from a web
    // address to an empty one, and a view bound to it has to drop the old page.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(web.guard.pageUrl().isEmpty());
    web.item.setWebPageUrl(QUrl(QStringLiteral("https://127.0.0.1/b")));
    EXPECT_EQ(web.guard.pageUrl(), QUrl(QStringLiteral("https://127.0.0.1/b")));
}

struct AuthCase {
    const char* name;
    const char* page;
    bool useAuth;
    const char* request;
    int type;
    const char* proxyHost;
    bool answered;
};

TEST(WebTileGuard, StoredCredentialsAnswerOnlyThePagesOwnServer) {
    // An origin is scheme, host and port, with a missing port read as the scheme's default: 80 for
    // http, 443 for https. Host names match regardless of case but are not resolved, so localhost
    // differs from the numeric loopback host. The other-scheme row writes port 443 on both sides,
    // which leaves the scheme as the one difference.
    const AuthCase cases[] = {
        {"same origin, other path", "http://127.0.0.1:8080/a", true, "http://127.0.0.1:8080/b/c?d", 0, "", true},
        {"written default port", "http://127.0.0.1/a", true, "http://127.0.0.1:80/b", 0, "", true},
        {"https default port", "https://cam.example:443/", true, "https://CAM.example/x", 0, "", true},
        {"other port", "http://127.0.0.1:8080/a", true, "http://127.0.0.1:8081/a", 0, "", false},
        {"other host", "http://127.0.0.1:8080/a", true, "http://localhost:8080/a", 0, "", false},
        {"other scheme", "http://127.0.0.1:443/a", true, "https://127.0.0.1:443/a", 0, "", false},
        {"proxy type", "http://127.0.0.1:8080/a", true, "http://127.0.0.1:8080/a", 1, "", false},
        {"proxy of another host", "http://127.0.0.1:8080/a", true, "http://127.0.0.1:8080/a", 1, "10.0.0.1", false},
        // The view names the server itself as the challenger of a server's own request.
        {"server named as challenger", "http://127.0.0.1:8080/a", true, "http://127.0.0.1:8080/a", 0, "127.0.0.1",
         true},
        {"credentials not in use", "http://127.0.0.1:8080/a", false, "http://127.0.0.1:8080/a", 0, "", false},
    };
    for (const auto& c : cases) {
        WebItem web(QString::fromUtf8(c.page), c.useAuth);
        FakeAuthRequest request(QUrl(QString::fromUtf8(c.request)), c.type, QString::fromUtf8(c.proxyHost));
        QSignalSpy answered(&web.guard, &WebTileGuard::authenticationAnswered);
        QSignalSpy declined(&web.guard, &WebTileGuard::authenticationDeclined);
        EXPECT_EQ(web.guard.answerAuthentication(&request), c.answered) << c.name;
        EXPECT_EQ(request.accepts, c.answered ? 1 : 0) << c.name;
        // Left unaccepted, the request falls to the view's own dialog.
        EXPECT_EQ(request.accepted(), c.answered) << c.name;
        EXPECT_EQ(answered.count(), c.answered ? 1 : 0) << c.name;
        EXPECT_EQ(declined.count(), c.answered ? 0 : 1) << c.name;
        if (c.answered) {
            EXPECT_EQ(request.givenUser, QStringLiteral("admin")) << c.name;
            EXPECT_EQ(request.givenPassword, QStringLiteral("secret")) << c.name;
        }
    }
}

TEST(WebTileGuard, AnswersOncePerTileUntilTheUseOfAuthenticationChanges) {
    const QUrl page(QStringLiteral("http://127.0.0.1:8080/a"));
    WebItem web(page.toString());
    // A request of another origin first does not use up the page's answer.
    FakeAuthRequest foreign(QUrl(QStringLiteral("http://127.0.0.1:9090/")));
    EXPECT_FALSE(web.guard.answerAuthentication(&foreign));
    FakeAuthRequest first(page);
    EXPECT_TRUE(web.guard.answerAuthentication(&first));
    // Wrong stored credentials bring the challenge back: it is not answered again.
    FakeAuthRequest second(page);
    EXPECT_FALSE(web.guard.answerAuthentication(&second));
    // New credentials alone do not arm it again; turning their use off and on does.
    web.item.setWebPageUser(QStringLiteral("operator"));
    FakeAuthRequest third(page);
    EXPECT_FALSE(web.guard.answerAuthentication(&third));
    web.item.setWebPageUseAuth(false);
    web.item.setWebPageUseAuth(true);
    FakeAuthRequest fourth(page);
    EXPECT_TRUE(web.guard.answerAuthentication(&fourth));
    // The user name was changed after the model was bound, so the guard takes the credentials at
    // the time it answers, not at the time of binding.
    EXPECT_EQ(fourth.givenUser, QStringLiteral("operator"));
    // A new item model is a new tile's page.
    MediaLayoutItemViewModel other;
    other.setWebPageUrl(page);
    other.setWebPageUseAuth(true);
    // The fourth request used up this tile's answer, so a true result for the fifth shows that
    // binding another model resets the guard. That model has no user or password set: the test is
    // about the reset, not about what is sent.
    web.guard.setItemModel(&other);
    FakeAuthRequest fifth(page);
    EXPECT_TRUE(web.guard.answerAuthentication(&fifth));
}

TEST(WebTileGuard, ThePasswordIsNoPropertyOfTheItemModel) {
    MediaLayoutItemViewModel item;
    item.setWebPagePassword(QStringLiteral("secret"));
    // The meta-object lists declared properties, while property() also finds dynamic ones added at
    // run time, so both are checked.
    EXPECT_EQ(item.metaObject()->indexOfProperty("webPagePassword"), -1);
    EXPECT_FALSE(item.property("webPagePassword").isValid());
}

TEST(WebTileGuard, RefusesEveryCertificateError) {
    WebItem web(QStringLiteral("https://127.0.0.1:8443/"));
    QSignalSpy refused(&web.guard, &WebTileGuard::certificateRefused);
    FakeCertificateError error(QUrl(QStringLiteral("https://127.0.0.1:8443/")));
    web.guard.refuseCertificate(&error);
    EXPECT_EQ(error.rejects, 1);
    EXPECT_EQ(error.ignores, 0);
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).toUrl().port(), 8443);
}

struct ZoomCase {
    double from;
    double in;
    double out;
    const char* text;
};

TEST(WebTileGuard, ZoomStepsByATenthWithinItsBounds) {
    // The rows at 0.3 and 5.0 hold the bounds: a step out from 0.3 stays at 0.3, and a step in
    // from 5.0 stays at 5.0. Their neighbours 0.4 and 4.9 land on a bound.
    const ZoomCase cases[] = {
        {1.0, 1.1, 0.9, "100%"}, {0.3, 0.4, 0.3, "30%"}, {0.4, 0.5, 0.3, "40%"},
        {4.9, 5.0, 4.8, "490%"}, {5.0, 5.0, 4.9, "500%"}, {2.0, 2.1, 1.9, "200%"},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(WebTileGuard::zoomedIn(c.from), c.in) << c.from;
        EXPECT_DOUBLE_EQ(WebTileGuard::zoomedOut(c.from), c.out) << c.from;
        EXPECT_EQ(WebTileGuard::zoomText(c.from), QString::fromUtf8(c.text)) << c.from;
    }
    EXPECT_EQ(WebTileGuard::zoomText(1.254), QStringLiteral("125%"));
    // Steps never drift: 47 steps up from the minimum land exactly on the maximum.
    double zoom = WebTileGuard::kMinimumZoom;
    // From 0.3 to 5.0 is 4.7, or 47 tenths. Adding 0.1 repeatedly in binary floating point can
    // gather a rounding error, and the EXPECT_EQ after the loop, unlike EXPECT_DOUBLE_EQ above,
    // tolerates none.
    for (int i = 0; i < 47; ++i) {
        zoom = WebTileGuard::zoomedIn(zoom);
    }
    EXPECT_EQ(zoom, WebTileGuard::kMaximumZoom);
    EXPECT_EQ(WebTileGuard::zoomText(zoom), QStringLiteral("500%"));
}

} // namespace

#include "WebTileGuardTest.moc"
