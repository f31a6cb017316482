#pragma once

#include <QLoggingCategory>

// The viewer's lines that go to Qt's own message output (and so to "qt.log" when the Qt log is
// on) instead of the default logger; everything else logs through Logging.h with a class tag.
// The window manager's and the windows' "[MultiWindowHandler]" / "[MultiWindow]" lines.
Q_DECLARE_LOGGING_CATEGORY(lcWindow)
// The view models' reply, destructor and sort-and-filter lines.
Q_DECLARE_LOGGING_CATEGORY(lcViewModel)
// The tree, list and proxy models' trace lines: one filter rule ("vantora.model.debug=false")
// turns them all off and spares their formatting on the hot paths.
Q_DECLARE_LOGGING_CATEGORY(lcModel)
