#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWebEngineProfile>
#include <QString>
#include <QUrl>

class QSslSocket;
class QTimer;

// What the device web page window may hand out. The device's user name and password are read
// here from the bridge's cache and go straight into the web view's authentication request:
// only once after each load and only to the device's own scheme, host and port. A
// certificate error is overridden only when the certificate the device's address presents
// has the SHA-256 that was stored for the device.
class DeviceWebGuard : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString deviceId READ deviceId NOTIFY deviceIdChanged)
    // The device pages' web profile: nothing cached, no cookies kept, nothing on disk.
    Q_PROPERTY(QQuickWebEngineProfile* profile READ profile CONSTANT)

public:
    // How long the certificate of an erroneous page may take to be fetched.
    static constexpr int kCertificateBoundMs = 10000;

    explicit DeviceWebGuard(QObject* parent = nullptr);
    ~DeviceWebGuard() override;

    QString deviceId() const { return m_deviceId; }
    // One for the whole program: the engine tears a profile down badly while pages of it
    // are still closing, so it lives as long as the application.
    static QQuickWebEngineProfile* profile();

    // A new load of `url` for the device: arms the next authentication answer. Returns the
    // address to load, or an empty one when it is not a web address.
    Q_INVOKABLE QUrl prepareLoad(const QString& deviceId, const QUrl& url);

    // Answers the web view's authentication request (url, type, accepted, dialogAccept,
    // dialogReject). No dialog is ever left to the view: a request not answered with the
    // device's credentials is rejected. Returns true when the credentials were given.
    Q_INVOKABLE bool answerAuthentication(QObject* request);

    // Judges the web view's certificate error (url, overridable, defer, ignoreCertificateError,
    // rejectCertificate): deferred while the certificate of the device's address is fetched,
    // then ignored only when its SHA-256 is the device's stored fingerprint.
    Q_INVOKABLE void judgeCertificate(QObject* error);

    // Lower-case hex SHA-256 of a certificate's DER.
    static QString Fingerprint(const QByteArray& der);
    // The origin the device's web pages are served from, from its cached record; empty when
    // the device is not cached.
    static QUrl DeviceOrigin(const QString& deviceId);

signals:
    void deviceIdChanged();
    void authenticationAnswered(const QUrl& url);
    void authenticationDeclined(const QUrl& url);
    void certificateAccepted(const QUrl& url);
    void certificateRefused(const QUrl& url);

private:
    void decline(QObject* request, const QUrl& url, const char* reason);
    void finishCertificate(bool accept);
    void startNextCertificate();

    QString m_deviceId;
    bool m_armed = false;
    // Certificate errors wait here, one fetched at a time.
    QList<QPointer<QObject>> m_pendingErrors;
    QPointer<QObject> m_currentError;
    QSslSocket* m_socket = nullptr;
    QTimer* m_bound = nullptr;
};
