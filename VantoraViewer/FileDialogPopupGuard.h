#pragma once

#include <QObject>

class QWidget;

// Where the platform has no file dialog of its own, every file and folder dialog of the
// program is Qt's widget dialog (behind Qt.labs.platform, QtQuick.Dialogs and the setup
// pages' folder chooser alike). Return in its path box accepts the dialog while the box's
// completer still lists the matches; that list is a popup window of its own, which would stay
// on screen over the program and take the next click. Installed on the application, the guard
// hides a file dialog's completer lists as the dialog hides.
class FileDialogPopupGuard : public QObject {
    Q_OBJECT
public:
    explicit FileDialogPopupGuard(QObject* parent = nullptr);

    static void hidePopupsOf(QWidget* dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
