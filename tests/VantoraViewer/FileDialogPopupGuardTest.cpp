// Qt's widget file dialog behind the program's QML dialogs (Qt.labs.platform's and
// QtQuick.Dialogs') in a real window on Xvfb, with the guard the start-up installs: a path
// typed until the completer lists its matches, then Return; once the dialog is gone no list
// of it stays on screen.
#include "QmlWarnings.h"

#include "FileDialogPopupGuard.h"

#include "TestPaths.h"
#include "WidgetDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QQmlApplicationEngine>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Vantora::Test::Pumped;
using Vantora::Test::shownFileDialog;
using Vantora::Test::widgetPopupShown;

const char* const kHost = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Dialogs 1.3 as Dialogs
import Qt.labs.platform 1.1 as Platform
Window {
    width: 400; height: 300; visible: true
    property string chosen
    property alias platformOpen: platformOpen
    property alias platformSave: platformSave
    property alias quickOpen: quickOpen
    Platform.FileDialog { id: platformOpen; onAccepted: chosen = file }
    Platform.FileDialog { id: platformSave; fileMode: Platform.FileDialog.SaveFile; onAccepted: chosen = file }
    Dialogs.FileDialog { id: quickOpen; onAccepted: chosen = fileUrl }
}
)";

TEST(FileDialogPopupGuard, NoCompleterListOutlivesTheDialogItBelongsTo) {
    QmlWarnings warnings;
    Vantora::Test::TempDir dir;
    const QString folder = QString::fromStdString(dir.path());
    ASSERT_TRUE(QDir().mkpath(folder + "/clips"));
    // Each typed name is the start of another one, so the list still shows at Return; the
    // saved one is new, so no question of replacing a file comes first.
    for (const char* name : {"/clips/yard.mp4", "/clips/yard.mp4.bak", "/clips/new.mp4.bak"}) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto* guard = new FileDialogPopupGuard(qApp);
    qApp->installEventFilter(guard);
    QQmlApplicationEngine engine;
    engine.loadData(kHost);
    ASSERT_FALSE(engine.rootObjects().isEmpty());
    QObject* host = engine.rootObjects().first();
    const std::pair<const char*, const char*> cases[] = {
        {"platformOpen", "yard.mp4"}, {"platformSave", "new.mp4"}, {"quickOpen", "yard.mp4"}};
    for (const auto& [dialogName, typed] : cases) {
        SCOPED_TRACE(dialogName);
        host->setProperty("chosen", QString());
        QObject* qmlDialog = host->property(dialogName).value<QObject*>();
        ASSERT_NE(qmlDialog, nullptr);
        QMetaObject::invokeMethod(qmlDialog, "open");
        QFileDialog* dialog = nullptr;
        ASSERT_TRUE(Pumped([&] { return (dialog = shownFileDialog()) != nullptr; })) << "no widget dialog";
        auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, folder + "/clips/" + typed);
        ASSERT_TRUE(Pumped([] { return widgetPopupShown(); })) << "the completer never listed the matches";
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_TRUE(Pumped([&] { return shownFileDialog() == nullptr; }));
        EXPECT_TRUE(host->property("chosen").toString().endsWith(QStringLiteral("/clips/") + typed))
            << host->property("chosen").toString().toStdString();
        EXPECT_FALSE(widgetPopupShown()) << "the completer's list stayed";
    }
    qApp->removeEventFilter(guard);
    delete guard;
    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join('\n').toStdString();
}

} // namespace
