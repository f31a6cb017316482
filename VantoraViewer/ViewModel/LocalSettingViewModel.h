#pragma once

// The process-wide view model of the user's local preferences. It copies the values of the
// local settings once, at construction; the setup window's local settings page edits the
// copies and saveSetting writes them back. Start-up reads the interface language from it.
#include <QObject>
#include <QString>

class LocalSettingViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(int liveBufferLength READ liveBufferLength WRITE setLiveBufferLength NOTIFY liveBufferLengthChanged)
    Q_PROPERTY(QString localRecordingPath READ localRecordingPath WRITE setLocalRecordingPath NOTIFY localRecordingPathChanged)
    Q_PROPERTY(int localRecordingTime READ localRecordingTime WRITE setLocalRecordingTime NOTIFY localRecordingTimeChanged)
    Q_PROPERTY(int localRecordingFormat READ localRecordingFormat WRITE setLocalRecordingFormat NOTIFY localRecordingFormatChanged)
    Q_PROPERTY(bool autoRegister READ autoRegister WRITE setAutoRegister NOTIFY autoRegisterChanged)
    Q_PROPERTY(QString autoRegisterId READ autoRegisterId WRITE setAutoRegisterId NOTIFY autoRegisterIdChanged)
    Q_PROPERTY(QString autoRegisterPassword READ autoRegisterPassword WRITE setAutoRegisterPassword NOTIFY autoRegisterPasswordChanged)
public:
    // Created on first use from the bridge's local settings; every window sees this one.
    static LocalSettingViewModel* getInstance();

    QString language() const { return m_language; }
    void setLanguage(const QString& language);
    int liveBufferLength() const { return m_liveBufferLength; }
    void setLiveBufferLength(int length);
    QString localRecordingPath() const { return m_localRecordingPath; }
    void setLocalRecordingPath(const QString& path);
    int localRecordingTime() const { return m_localRecordingTime; }
    void setLocalRecordingTime(int time);
    int localRecordingFormat() const { return m_localRecordingFormat; }
    void setLocalRecordingFormat(int format);
    bool autoRegister() const { return m_autoRegister; }
    void setAutoRegister(bool autoRegister);
    QString autoRegisterId() const { return m_autoRegisterId; }
    void setAutoRegisterId(const QString& id);
    QString autoRegisterPassword() const { return m_autoRegisterPassword; }
    void setAutoRegisterPassword(const QString& password);

    // Writes the page's values (not the device credentials) and tells the page whether the
    // program restarts for a new language. An empty language is no choice: the stored one stays.
    Q_INVOKABLE void saveSetting();
    // An unticked box clears the saved ID and password.
    Q_INVOKABLE void savDeviceCredential(bool autoRegister, const QString& id, const QString& password);

signals:
    void languageChanged(QString language);
    void liveBufferLengthChanged(int liveBuffer);
    void localRecordingPathChanged(QString path);
    void localRecordingTimeChanged(int time);
    void localRecordingFormatChanged(int format);
    void autoRegisterChanged(bool autoRegister);
    void autoRegisterIdChanged(QString autoRegisterId);
    void autoRegisterPasswordChanged(QString autoRegisterPassword);
    void showMessageBox(QString text, bool bQuit);

private:
    LocalSettingViewModel();

    QString m_language;
    int m_liveBufferLength = 100;
    QString m_localRecordingPath;
    int m_localRecordingTime = 5;
    int m_localRecordingFormat = 0;
    bool m_autoRegister = false;
    QString m_autoRegisterId;
    QString m_autoRegisterPassword;
};
