#pragma once

#include "SealedSecret.h"

#include "CCrypto.h"

#include <QList>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <QStringList>

#include <atomic>

// The user's local settings in viewer_settings.ini. Values live in memory and change through
// the setters on the GUI thread; loadSetting reads the file once at start-up and
// saveSetting writes it back. The two passwords are kept plain in memory and sealed in the
// file; the numbers that the media threads read are atomic.
class QLocalSettings : public QObject {
    Q_OBJECT
public:
    QLocalSettings(QString fileName, QSettings::Format format, QObject* parent);
    ~QLocalSettings() override;

    QString id() const { return m_id; }
    QString loginId() const { return m_loginId; }
    QString password() const { return m_password; }
    bool savePassword() const { return m_savePassword; }
    bool autoLogin() const { return m_autoLogin; }
    bool licenseAgreed() const { return m_licenseAgreed; }
    QString language() const { return m_language; }
    QString localRecordingPath() const { return m_localRecordingPath; }
    int liveBufferLength() const { return m_liveBufferLength; }
    int localRecordingTime() const { return m_localRecordingTime; }
    int localRecordingFormat() const { return m_localRecordingFormat; }
    int maxLayoutVideoItems() const { return m_maxLayoutVideoItems; }
    int maxLayoutWebItems() const { return m_maxLayoutWebItems; }
    int mediaReconnectPeriod() const { return m_mediaReconnectPeriod; }
    bool dpiPassThrough() const { return m_dpiPassThrough; }
    QString autoRegisterId() const { return m_autoRegisterId; }
    QString autoRegisterPassword() const { return m_autoRegisterPassword; }
    bool autoRegister() const { return m_autoRegister; }
    bool eventTestVisible() const { return m_eventTestVisible; }
    int maxEventCount() const { return m_maxEventCount; }
    QString eventTestDeviceId() const { return m_eventTestDeviceId; }
    QString eventTestChannelId() const { return m_eventTestChannelId; }

    // The file that holds the key of the sealed passwords.
    QString keyFileName() const { return m_sealer.keyFile(); }

    void saveLayouts(const QString& key, const QList<QStringList>& layouts);
    void loadLayouts(const QString& key, QList<QStringList>& layouts);
    void saveScreen(const QString& key, const QStringList& screen);
    void loadScreen(const QString& key, QStringList& screen);
    void saveWindowPosition(const QString& key, const QStringList& positions);
    void loadWindowPosition(const QString& key, QStringList& positions);

public slots:
    void loadSetting();
    void saveSetting();
    void setId(QString id);
    void setLoginId(QString loginId);
    void setPassword(QString password);
    void setSavePassword(bool savePassword);
    void setAutoLogin(bool autoLogin);
    void setLicenseAgreed();
    void setLanguage(QString language);
    void setLiveBufferLength(int length);
    void setLocalRecordingPath(QString path);
    void setLocalRecordingTime(int minutes);
    void setLocalRecordingFormat(int format);
    void setAutoRegisterId(QString id);
    void setAutoRegisterPassword(QString password);
    void setAutoRegister(bool autoRegister);
    void reset();

private:
    // Sealed for the file; an empty text stays empty.
    QVariant sealed(const QString& secret) const;
    // A sealed value, or an unmarked value of the older machine-bound form.
    QString opened(const QByteArray& stored);
    // Keeps the file owner-only: made so before QSettings first writes it, and again after.
    void guardFile() const;
    // Writes one value of a list group (Layout, Screen, WindowPosition), keeping the file owner-only.
    void saveList(const QString& group, const QString& key, const QVariant& value);
    static void registerListType();

    QString m_fileName;
    QSettings::Format m_format;
    QString m_id;
    QString m_loginId;
    QString m_password;
    QString m_language;
    QString m_localRecordingPath;
    QString m_autoRegisterId;
    QString m_autoRegisterPassword;
    std::atomic<int> m_liveBufferLength{100};
    std::atomic<int> m_localRecordingTime{5};
    std::atomic<int> m_localRecordingFormat{0};
    std::atomic<int> m_maxLayoutVideoItems{64};
    std::atomic<int> m_maxLayoutWebItems{8};
    std::atomic<int> m_mediaReconnectPeriod{10};
    std::atomic<bool> m_dpiPassThrough{false};
    std::atomic<bool> m_savePassword{false};
    std::atomic<bool> m_autoLogin{false};
    std::atomic<bool> m_autoRegister{false};
    std::atomic<bool> m_licenseAgreed{false};
    std::atomic<bool> m_eventTestVisible{false};
    std::atomic<int> m_maxEventCount{1000};
    QString m_eventTestDeviceId;
    QString m_eventTestChannelId;
    const int m_defaultRecordingTime = 5;
    const int m_defaultRecordingFormat = 0;
    const int m_defaultLiveBufferLength = 100;
    // Pass phrase of the older machine-bound form, kept only to read values written in it.
    QString m_machineKey;
    Vantora::Library::CCrypto m_crypto;
    SealedSecret m_sealer;
};
