#pragma once

// The process-wide view model of the user's local preferences. It copies the values of the
// local settings once, at construction; start-up reads the interface language from it.
#include <QObject>
#include <QString>

class LocalSettingViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
public:
    // Created on first use from the bridge's local settings; every window sees this one.
    static LocalSettingViewModel* getInstance();

    QString language() const { return m_language; }
    void setLanguage(const QString& language);

    int liveBufferLength() const { return m_liveBufferLength; }
    QString localRecordingPath() const { return m_localRecordingPath; }
    int localRecordingTime() const { return m_localRecordingTime; }
    int localRecordingFormat() const { return m_localRecordingFormat; }
    bool autoRegister() const { return m_autoRegister; }
    QString autoRegisterId() const { return m_autoRegisterId; }
    QString autoRegisterPassword() const { return m_autoRegisterPassword; }

signals:
    void languageChanged(QString language);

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
