/*
 * Defines the category that logging filter rules address as "vantora.model".
 */
#include "TreeLogging.h"

Q_LOGGING_CATEGORY(lcTreeModel, "vantora.model")
