#pragma once

#include <QLoggingCategory>

// The trace lines of the tree models: Qt's debug stream under one category, so a filter
// rule that turns them off also spares their formatting on the hot paths.
Q_DECLARE_LOGGING_CATEGORY(lcTreeModel)
