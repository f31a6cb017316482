#pragma once

// What a window reads from the window manager that made it: the manager derives from it, so
// a window needs neither the manager's header nor its code, and tells the manager of its own
// events by signal.
#include <QObject>

// No Q_OBJECT: it declares no signal, slot or property of its own.
class WindowHost : public QObject {
public:
    using QObject::QObject;

    // A window opened while logged in starts logged in.
    bool isLoggedIn() const { return m_login; }

protected:
    bool m_login = false;
};
