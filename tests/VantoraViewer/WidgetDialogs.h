#pragma once

// Qt's own widget dialogs as a test finds them on screen: the file dialog the program's QML
// dialogs stand on, and the popup lists of widgets (a path box's completer, a combo box's).
#include "WaitUntil.h"

#include <QApplication>
#include <QFileDialog>
#include <QWidget>

#include <utility>

namespace Vantora::Test {

// The shown file dialog of Qt's widgets, or null.
inline QFileDialog* shownFileDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

// Whether a popup of Qt's widgets is on screen.
inline bool widgetPopupShown() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowType() == Qt::Popup) {
            return true;
        }
    }
    return false;
}

// Waits with a bound, the event loop running meanwhile.
template <typename Predicate> bool Pumped(Predicate&& done) {
    return WaitUntil([&] {
        QApplication::processEvents();
        return done();
    });
}

} // namespace Vantora::Test
