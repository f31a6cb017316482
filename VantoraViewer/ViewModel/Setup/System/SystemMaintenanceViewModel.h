#pragma once

// The setup window's maintenance page: backs up, restores and resets the service's data,
// reports each outcome, restarts the program where the outcome needs it, and opens the log
// folder and the licence text with the desktop's handlers. One per window.
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class SystemMaintenanceViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString version READ version WRITE setVersion NOTIFY versionChanged)
public:
    // Ends this run and starts the program detached; the seam lets a test see the program
    // and its arguments. A seam stands in for the quit too, which would end every later event
    // loop of the test's thread.
    using ProcessStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

    explicit SystemMaintenanceViewModel(QObject* parent = nullptr);

    QString version() const { return m_version; }
    void setVersion(const QString& version);

    // Null restores the real detached start.
    static void setProcessStarter(ProcessStarter starter);

    Q_INVOKABLE void startBackup(const QString& path);
    Q_INVOKABLE void startRestore(const QString& path);
    Q_INVOKABLE void startReset();
    // Quits the event loop and starts this very program again with "--restart".
    Q_INVOKABLE void restartApplication();
    Q_INVOKABLE void openSourceLicense();
    Q_INVOKABLE void openLogDir();

signals:
    void versionChanged(QString version);
    void showMessageBox(QString tile, QString text, bool bQuit, QString fileName);

private:
    // Restore and reset: the local settings go back to their defaults whatever the answer;
    // only a success restarts.
    void finishStagedChange(const char* title, int errorCode);

    QString m_version;
};
