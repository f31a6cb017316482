#include "DeviceWebGuard.h"

#include "DeviceListViewModel.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "DeviceRecords.h"
#include "Logging.h"
#include "ViewModel/WebTileGuard.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QQuickWebEngineProfile>
#include <QQmlEngine>
#include <QSslSocket>
#include <QTimer>

using namespace Vantora;

namespace {

constexpr const char* kTag = "[DeviceWebGuard] ";
// The web view's AuthenticationDialogRequest.type for a server's own challenge.
constexpr int kServerAuthentication = 0;

bool findDevice(const QString& id, Device::Device& device) {
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    QCoreServiceDatabase* db = bridge ? bridge->DB().data() : nullptr;
    return db && !id.isEmpty() && db->FindDevice(id.toStdString(), device);
}

// While deferred the error must outlive the QML handler that handed it over.
void holdError(QObject* error, bool held) {
    QQmlEngine::setObjectOwnership(error, held ? QQmlEngine::CppOwnership : QQmlEngine::JavaScriptOwnership);
}

} // namespace

DeviceWebGuard::DeviceWebGuard(QObject* parent) : QObject(parent) {}

QQuickWebEngineProfile* DeviceWebGuard::profile() {
    static QPointer<QQuickWebEngineProfile> shared;
    if (!shared) {
        shared = new QQuickWebEngineProfile(QCoreApplication::instance());
        shared->setOffTheRecord(true);
        shared->setHttpCacheType(QQuickWebEngineProfile::NoCache);
        shared->setPersistentCookiesPolicy(QQuickWebEngineProfile::NoPersistentCookies);
        QQmlEngine::setObjectOwnership(shared, QQmlEngine::CppOwnership);
    }
    return shared;
}

DeviceWebGuard::~DeviceWebGuard() {
    // Whatever still waits is refused: the view must not keep loading unjudged pages.
    if (m_currentError) {
        QMetaObject::invokeMethod(m_currentError, "rejectCertificate", Qt::DirectConnection);
        holdError(m_currentError, false);
    }
    for (const QPointer<QObject>& error : m_pendingErrors) {
        if (error) {
            QMetaObject::invokeMethod(error, "rejectCertificate", Qt::DirectConnection);
            holdError(error, false);
        }
    }
}

QUrl DeviceWebGuard::prepareLoad(const QString& deviceId, const QUrl& url) {
    if (deviceId != m_deviceId) {
        m_deviceId = deviceId;
        emit deviceIdChanged();
    }
    m_armed = true;
    if (!WebTileGuard::isLoadableUrl(url)) {
        VLOG_INFO(kTag, "DeviceWebGuard::prepareLoad() refused, scheme={}", url.scheme().toStdString());
        return {};
    }
    return url;
}

QUrl DeviceWebGuard::DeviceOrigin(const QString& deviceId) {
    Device::Device device;
    if (!findDevice(deviceId, device)) {
        return {};
    }
    const Device::DeviceConnectInfo& info = device.connectInfo;
    const std::string address = info.ip.empty() ? info.host : info.ip;
    const int port = info.isSSL ? info.sslPort : info.port;
    return QUrl(MakeUrl(info.connectedType, false, address, port, info.isSSL, device.deviceType));
}

bool DeviceWebGuard::answerAuthentication(QObject* request) {
    if (!request) {
        return false;
    }
    const QUrl url = request->property("url").toUrl();
    // The view names the challenger in proxyHost for servers too: only the type tells a proxy.
    if (request->property("type").toInt() != kServerAuthentication) {
        decline(request, url, "proxy authentication");
        return false;
    }
    Device::Device device;
    if (!findDevice(m_deviceId, device)) {
        decline(request, url, "device not known");
        return false;
    }
    if (!WebTileGuard::sameOrigin(url, DeviceOrigin(m_deviceId))) {
        decline(request, url, "not the device's origin");
        return false;
    }
    // One answer per load: wrong stored credentials are not sent again and again.
    if (!m_armed) {
        decline(request, url, "already answered since the load");
        return false;
    }
    m_armed = false;
    request->setProperty("accepted", true);
    const bool invoked =
        QMetaObject::invokeMethod(request, "dialogAccept", Qt::DirectConnection,
                                  Q_ARG(QString, QString::fromStdString(device.connectInfo.user)),
                                  Q_ARG(QString, QString::fromStdString(device.connectInfo.password)));
    VLOG_INFO(kTag, "DeviceWebGuard::answerAuthentication() host={}, invoked={}", url.host().toStdString(), invoked);
    if (!invoked) {
        return false;
    }
    emit authenticationAnswered(url);
    return true;
}

void DeviceWebGuard::decline(QObject* request, const QUrl& url, const char* reason) {
    VLOG_INFO(kTag, "DeviceWebGuard::answerAuthentication() declined, host={}, reason={}", url.host().toStdString(),
              reason);
    request->setProperty("accepted", true);
    QMetaObject::invokeMethod(request, "dialogReject", Qt::DirectConnection);
    emit authenticationDeclined(url);
}

QString DeviceWebGuard::Fingerprint(const QByteArray& der) {
    return QString::fromLatin1(QCryptographicHash::hash(der, QCryptographicHash::Sha256).toHex());
}

void DeviceWebGuard::judgeCertificate(QObject* error) {
    if (!error) {
        return;
    }
    QMetaObject::invokeMethod(error, "defer", Qt::DirectConnection);
    holdError(error, true);
    m_pendingErrors.append(error);
    if (!m_currentError) {
        startNextCertificate();
    }
}

void DeviceWebGuard::startNextCertificate() {
    while (!m_pendingErrors.isEmpty()) {
        m_currentError = m_pendingErrors.takeFirst();
        if (!m_currentError) {
            continue;
        }
        const QUrl url = m_currentError->property("url").toUrl();
        Device::Device device;
        const bool known = findDevice(m_deviceId, device);
        const QString fingerprint = known ? QString::fromStdString(device.connectInfo.certificateFingerprint) : QString();
        if (fingerprint.isEmpty() || !m_currentError->property("overridable").toBool() ||
            url.scheme().toLower() != QLatin1String("https") ||
            !WebTileGuard::sameOrigin(url, DeviceOrigin(m_deviceId))) {
            VLOG_WARN(kTag, "DeviceWebGuard::judgeCertificate() refused, host={}, stored fingerprint={}",
                      url.host().toStdString(), !fingerprint.isEmpty());
            finishCertificate(false);
            continue;
        }
        // The certificate the device's address presents, from a handshake of our own: the
        // handshake completes only for a holder of the certificate's key.
        m_socket = new QSslSocket(this);
        m_socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        m_bound = new QTimer(this);
        m_bound->setSingleShot(true);
        connect(m_bound, &QTimer::timeout, this, [this] { finishCertificate(false); startNextCertificate(); });
        connect(m_socket, &QSslSocket::encrypted, this, [this, fingerprint] {
            const QString presented = Fingerprint(m_socket->peerCertificate().toDer());
            finishCertificate(presented.compare(fingerprint, Qt::CaseInsensitive) == 0);
            startNextCertificate();
        });
        connect(m_socket, &QAbstractSocket::errorOccurred, this,
                [this](QAbstractSocket::SocketError) {
                    finishCertificate(false);
                    startNextCertificate();
                });
        m_bound->start(kCertificateBoundMs);
        m_socket->connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(443)));
        return;
    }
}

void DeviceWebGuard::finishCertificate(bool accept) {
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    if (m_bound) {
        m_bound->stop();
        m_bound->deleteLater();
        m_bound = nullptr;
    }
    QObject* error = m_currentError.data();
    m_currentError.clear();
    if (!error) {
        return;
    }
    const QUrl url = error->property("url").toUrl();
    VLOG_INFO(kTag, "DeviceWebGuard::judgeCertificate() host={}, accepted={}", url.host().toStdString(), accept);
    QMetaObject::invokeMethod(error, accept ? "ignoreCertificateError" : "rejectCertificate", Qt::DirectConnection);
    holdError(error, false);
    if (accept) {
        emit certificateAccepted(url);
    } else {
        emit certificateRefused(url);
    }
}
