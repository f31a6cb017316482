/*
 * Decides which addresses a web tile loads, which authentication requests get the stored
 * credentials, and what follows a certificate error. Setting the item model connects the guard to
 * that item's address and authentication signals and starts it afresh. Page addresses and
 * navigations pass the same scheme and host test. An authentication request goes through a chain
 * of checks, the last being a flag that a successful pass uses up and that a new item or a
 * switched authentication setting restores.
 */
#include "ViewModel/WebTileGuard.h"

#include "Logging.h"
#include "ViewModel/MediaLayoutItemViewModel.h"

#include <QQmlEngine>
#include <QVariant>
#include <QtMath>

namespace {

constexpr const char* kTag = "[WebTileGuard] ";
// The web view's AuthenticationDialogRequest.type for a server's own challenge.
constexpr int kServerAuthentication = 0;

int defaultPort(const QString& scheme) {
    if (scheme == QLatin1String("http")) {
        return 80;
    }
    if (scheme == QLatin1String("https")) {
        return 443;
    }
    // The same value QUrl gives for a port that is not written, so for other schemes two addresses
    // without a port still compare equal.
    return -1;
}

// Whole tenths, so that repeated steps land on the same values as the buttons show.
double toTenths(double zoom) { return qRound(zoom * 10.0) / 10.0; }

} // namespace

WebTileGuard::WebTileGuard(QObject* parent) : QObject(parent) {}

QObject* WebTileGuard::itemModel() const { return m_item.data(); }

void WebTileGuard::setItemModel(QObject* model) {
    // An object of another type casts to null and is treated as no item at all.
    auto* item = qobject_cast<MediaLayoutItemViewModel*>(model);
    if (item == m_item) {
        return;
    }
    if (m_item) {
        // Without this the previous item would go on driving the guard through its signals.
        disconnect(m_item, nullptr, this, nullptr);
    }
    m_item = item;
    m_armed = true;
    // Remembered as the baseline that onAuthChanged compares with.
    m_useAuth = item && item->webPageUseAuth();
    if (item) {
        connect(item, &MediaLayoutItemViewModel::webPageUrlChanged, this, &WebTileGuard::onUrlChanged);
        connect(item, &MediaLayoutItemViewModel::webPageAuthChanged, this, &WebTileGuard::onAuthChanged);
    }
    emit itemModelChanged();
    // The connections report later changes only, so the new item's current address is announced by
    // hand.
    onUrlChanged();
}

QUrl WebTileGuard::pageUrl() const {
    if (!m_item) {
        return {};
    }
    const QUrl url = m_item->webPageUrl();
    return isLoadableUrl(url) ? url : QUrl();
}

void WebTileGuard::onUrlChanged() {
    const QUrl url = m_item ? m_item->webPageUrl() : QUrl();
    // An empty address just means there is no page, so it is not logged as a refusal.
    if (!url.isEmpty() && !isLoadableUrl(url)) {
        VLOG_INFO(kTag, "WebTileGuard::onUrlChanged() refused, scheme={}", url.scheme().toStdString());
    }
    emit pageUrlChanged();
}

bool WebTileGuard::isLoadableUrl(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool WebTileGuard::sameOrigin(const QUrl& a, const QUrl& b) {
    const QString scheme = a.scheme().toLower();
    // An empty host matches nothing, not even another empty one.
    if (scheme != b.scheme().toLower() || a.host().compare(b.host(), Qt::CaseInsensitive) != 0 || a.host().isEmpty()) {
        return false;
    }
    // Under https, an address that writes port 443 therefore equals one that writes none.
    const int fallback = defaultPort(scheme);
    return a.port(fallback) == b.port(fallback);
}

bool WebTileGuard::allowNavigation(const QUrl& url) {
    if (isLoadableUrl(url)) {
        return true;
    }
    VLOG_INFO(kTag, "WebTileGuard::allowNavigation() refused, scheme={}", url.scheme().toStdString());
    emit navigationRefused(url);
    return false;
}

bool WebTileGuard::answerAuthentication(QObject* request) {
    if (!request) {
        return false;
    }
    const QUrl url = request->property("url").toUrl();
    if (!m_item || !m_item->webPageUseAuth()) {
        decline(url, "stored credentials not in use");
        return false;
    }
    // The view names the challenger in proxyHost for servers too: only the type tells a proxy.
    if (request->property("type").toInt() != kServerAuthentication) {
        decline(url, "proxy authentication");
        return false;
    }
    if (!sameOrigin(url, m_item->webPageUrl())) {
        decline(url, "not the page's origin");
        return false;
    }
    if (!m_armed) {
        decline(url, "stored credentials already answered");
        return false;
    }
    // Used up before the call, so a request arriving while dialogAccept runs finds it spent. It
    // stays spent if the call fails.
    m_armed = false;
    // In Qt WebEngine this marks the request as handled, which keeps the view from showing its own
    // dialog.
    request->setProperty("accepted", true);
    // The direct call finishes before this returns; the result is false when the object has no
    // dialogAccept taking two strings.
    const bool invoked = QMetaObject::invokeMethod(request, "dialogAccept", Qt::DirectConnection,
                                                   Q_ARG(QString, m_item->webPageUser()),
                                                   Q_ARG(QString, m_item->webPagePassword()));
    VLOG_INFO(kTag, "WebTileGuard::answerAuthentication() host={}, port={}, invoked={}", url.host().toStdString(),
              url.port(defaultPort(url.scheme().toLower())), invoked);
    if (!invoked) {
        // Hands the request back, so that the view can still ask the user.
        request->setProperty("accepted", false);
        return false;
    }
    emit authenticationAnswered(url);
    return true;
}

void WebTileGuard::decline(const QUrl& url, const char* reason) {
    VLOG_INFO(kTag, "WebTileGuard::answerAuthentication() left to the view, host={}, reason={}",
              url.host().toStdString(), reason);
    emit authenticationDeclined(url);
}

void WebTileGuard::refuseCertificate(QObject* error) {
    if (!error) {
        return;
    }
    const QUrl url = error->property("url").toUrl();
    VLOG_WARN(kTag, "WebTileGuard::refuseCertificate() host={}, error={}", url.host().toStdString(),
              error->property("description").toString().toStdString());
    QMetaObject::invokeMethod(error, "rejectCertificate", Qt::DirectConnection);
    emit certificateRefused(url);
}

void WebTileGuard::onAuthChanged() {
    const bool useAuth = m_item && m_item->webPageUseAuth();
    // Only a real switch re-arms: a signal that leaves the setting as it was earns no second
    // answer.
    if (useAuth != m_useAuth) {
        m_useAuth = useAuth;
        m_armed = true;
    }
}

// Rounded first, then capped: 1.2 becomes 1.3, while 4.97 gives 5.07, rounds to 5.1 and is held at
// 5.0.
double WebTileGuard::zoomedIn(double zoom) { return qMin(kMaximumZoom, toTenths(zoom + kZoomStep)); }

// From 0.3 the step gives 0.2, which is held at 0.3.
double WebTileGuard::zoomedOut(double zoom) { return qMax(kMinimumZoom, toTenths(zoom - kZoomStep)); }

// Rounding matters because 1.1 * 100 is slightly above 110 in floating point.
QString WebTileGuard::zoomText(double zoom) { return QString::number(qRound(zoom * 100.0)) + QLatin1Char('%'); }

// Outside every namespace, as the resource initialiser's name must be; the library is static,
// so nothing else keeps its resources linked in. Loading them twice is harmless.
static void initWebTileResources() { Q_INIT_RESOURCE(VantoraMediaFrameworkQml); }

void registerWebTileQml() {
    initWebTileResources();
    // Must have run before any QML that imports this type is loaded.
    qmlRegisterType<WebTileGuard>("VantoraMediaFramework", 1, 0, "WebTileGuard");
}
