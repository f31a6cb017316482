#include "FileDialogPopupGuard.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QFileDialog>

FileDialogPopupGuard::FileDialogPopupGuard(QObject* parent) : QObject(parent) {}

void FileDialogPopupGuard::hidePopupsOf(QWidget* dialog) {
    for (QCompleter* completer : dialog->findChildren<QCompleter*>()) {
        if (QAbstractItemView* popup = completer->popup(); popup->isVisible()) {
            popup->hide();
        }
    }
}

bool FileDialogPopupGuard::eventFilter(QObject* watched, QEvent* event) {
    // Every event of the program passes here: the type first, the cast only for a hide.
    if (event->type() == QEvent::Hide) {
        if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
            hidePopupsOf(dialog);
        }
    }
    return QObject::eventFilter(watched, event);
}
