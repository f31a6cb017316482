/*
 * Defines each logging category once, so that the header's declarations link.
 */
#include "ViewerLogging.h"

Q_LOGGING_CATEGORY(lcWindow, "vantora.window")
Q_LOGGING_CATEGORY(lcViewModel, "vantora.viewmodel")
Q_LOGGING_CATEGORY(lcModel, "vantora.model")
