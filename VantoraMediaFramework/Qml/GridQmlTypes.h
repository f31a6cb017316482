#pragma once

// Registers the layout view models and the grid's QML components into the module
// "VantoraMediaFramework" 1.0 and makes the grid's compiled-in QML reachable under
// "qrc:/VantoraMediaFramework/". Called by VantoraMediaPlayer::registerQml.
void registerGridQmlTypes();
