#pragma once

// Owns every top-level window of the process: creates them, passes login-state requests
// from any window to all, saves each window's tabs, the screens and the window positions
// per login id at logout and exit, and reopens them after the next login.
#include "QCoreServiceEvent.h"
#include "ViewerRequest.h"
#include "WindowHost.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariantList>

class DragItemListModel;
class LanguageManager;
class MultiWindow;
class QWindow;

class MultiWindowHandler : public WindowHost {
    Q_OBJECT
    Q_PROPERTY(bool isSettingsOpened READ isSettingsOpened WRITE setIsSettingsOpened NOTIFY isSettingsOpenedChanged)
public:
    explicit MultiWindowHandler(LanguageManager* languageManager, QObject* parent = nullptr);
    ~MultiWindowHandler() override;

    bool isSettingsOpened() const { return m_isSettingsOpened; }
    void setIsSettingsOpened(bool opened);

    // The windows in creation order.
    QStringList windowKeys() const { return m_windowsKeyList; }
    MultiWindow* window(const QString& key) const { return m_windows.value(key, nullptr); }

    Q_INVOKABLE int windowCount() const { return m_windowsKeyList.size(); }
    // The frames of the process's shown windows but `except` (rects), so that a window about
    // to open is placed clear of their title bars.
    Q_INVOKABLE QVariantList windowFrames(QWindow* except = nullptr) const;
    // Where the display's pointer is now, in the virtual desktop: a window moved or resized by
    // a drag follows it from the press on, whatever its own position says meanwhile.
    Q_INVOKABLE QPoint pointerPosition() const;

public slots:
    QString initializeNewWindow(bool isFirst = true);
    QString initializeNewWindowWithLayouts(const QStringList& layoutIds);
    // One camera (device id and channel id), web page or local file in the new window's tab.
    QString initializeNewWindowWithMediaOpen(int type, const QString& itemId, const QString& channelNumber = QString());
    // The items of a tree's selection; the list is read before this returns.
    QString initializeNewWindowWithItems(DragItemListModel* dragItemListModel);
    // The item models of a grid's selection, opened in the new window's tab.
    QString initializeNewWindowWithGridItems(const QVariantList& items);
    void destroyWindow(const QString& key);
    void exitProgram();
    void coreServiceEventTriggered(QCoreServiceEventPtr event);
    void Request(VantoraViewerDefine::ViewerRequestSharedPtr request);

signals:
    void SetLogin(bool login);
    void isSettingsOpenedChanged(bool opened);

private:
    // `detail` follows the form's name in the first debug line (the plain form's isFirst).
    MultiWindow* createWindow(const char* form, bool initializeObjects, const QString& detail = QString());
    void saveLatestSetting();
    void loadLatestSetting(QList<QStringList>& layouts, QStringList& screens, QStringList& positions);
    void closeWindows(int downTo);

    LanguageManager* m_languageManager;
    QMap<QString, MultiWindow*> m_windows;
    QStringList m_windowsKeyList;
    bool m_isSettingsOpened = false;
};
