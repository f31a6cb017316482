// The setup pages' folder dialog in a real window on Xvfb, declared in QML as the pages do:
// where Qt's widget dialog opens, the folder typed into its path box and accepted with
// Return, and a cancel.
#include "QmlWarnings.h"

#include "QmlRegistrations.h"
#include "ViewModel/Setup/System/FolderChooser.h"

#include "TestPaths.h"
#include "WidgetDialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Vantora::Test::Pumped;
using Vantora::Test::shownFileDialog;
using Vantora::Test::widgetPopupShown;

// Loads this scene into a fresh QML engine for each test and drives its FolderChooser from C++,
// while the file dialog it opens is found and worked as a Qt widget. The alias puts the chooser on
// the root object, where SetUp picks it up. A test sets the folder, opens the chooser and waits
// for the dialog, then waits again for the close or the answer before it goes on.
const char* const kHost = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import Vantora.Setup 1.0
Window {
    width: 400; height: 300; visible: true
    property alias chooser: chooser
    FolderChooser { id: chooser; title: "Backup" }
}
)";

// The member order matters: the warning list is built before the engine and destroyed after it,
// and the temporary folder outlives the engine too. The chooser belongs to the loaded scene, so
// the pointer to it ends with the engine.
class FolderChooserWindow : public ::testing::Test {
protected:
    void SetUp() override {
        registerQmlTypes();
        QDir().mkpath(QString::fromStdString(m_dir.path()) + "/start/inner");
        QDir().mkpath(QString::fromStdString(m_dir.path()) + "/target");
        m_engine.loadData(kHost);
        ASSERT_FALSE(m_engine.rootObjects().isEmpty());
        // The alias comes back as a plain QObject pointer. The cast gives null if the property is
        // missing or holds another type, which the next line turns into a failed setup.
        m_chooser = qobject_cast<FolderChooser*>(m_engine.rootObjects().first()->property("chooser").value<QObject*>());
        ASSERT_NE(m_chooser, nullptr);
    }
    void TearDown() override {
        // A test that stops at a failed ASSERT can leave its dialog open, so it is rejected here
        // while the engine and the chooser still exist.
        if (QFileDialog* dialog = shownFileDialog()) {
            dialog->reject();
        }
        EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
    }
    QString path(const char* below) const { return QString::fromStdString(m_dir.path()) + below; }

    QmlWarnings m_warnings;
    Vantora::Test::TempDir m_dir;
    QQmlApplicationEngine m_engine;
    FolderChooser* m_chooser = nullptr;
};

TEST_F(FolderChooserWindow, OpensAtTheFolderAskedOrTheNearestOneAboveItThatExists) {
    struct Case {
        const char* name;
        QString asked;
        QString shown;
    };
    // For /start/not/made neither "made" nor "not" exists, so the dialog is expected one step
    // further up, in /start, which SetUp made. With no folder asked for it is the home folder.
    const Case cases[] = {
        {"an existing folder", path("/start/inner"), path("/start/inner")},
        {"a folder not made yet", path("/start/not/made"), path("/start")},
        {"none", QString(), QDir::homePath()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_chooser->setFolder(c.asked);
        m_chooser->open();
        QFileDialog* dialog = nullptr;
        // The lookup is repeated until a dialog is shown, and the last try leaves its pointer in
        // the variable for the checks below.
        ASSERT_TRUE(Pumped([&] { return (dialog = shownFileDialog()) != nullptr; }));
        EXPECT_EQ(QDir::cleanPath(dialog->directory().absolutePath()), QDir::cleanPath(c.shown));
        EXPECT_EQ(dialog->windowTitle(), "Backup");
        EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(m_chooser->isVisible());
        m_chooser->close();
        // Without this wait the next case could find the dialog of this one and compare the wrong
        // folder.
        ASSERT_TRUE(Pumped([&] { return shownFileDialog() == nullptr; }));
    }
}

// The pages' dialogs start in the documents folder: on a fresh account it is made for them,
// as the exports make theirs, rather than the dialog opening in the home folder above it.
TEST_F(FolderChooserWindow, TheDocumentsFolderIsMadeOnFirstUseAndOpened) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The next line deletes the documents folder with its contents, so the test stops first if
    // that path does not begin with the home folder's.
    ASSERT_TRUE(documents.startsWith(QDir::homePath())) << "the run's own home";
    ASSERT_TRUE(QDir(documents).removeRecursively());
    m_chooser->setFolder(FolderChooser::documentsFolder());
    // Asking for the path already makes the folder; this is checked before the dialog opens, so
    // the dialog cannot be what made it.
    EXPECT_TRUE(QFileInfo(documents).isDir());
    m_chooser->open();
    QFileDialog* dialog = nullptr;
    ASSERT_TRUE(Pumped([&] { return (dialog = shownFileDialog()) != nullptr; }));
    EXPECT_EQ(QDir::cleanPath(dialog->directory().absolutePath()), QDir::cleanPath(documents));
    m_chooser->close();
    ASSERT_TRUE(Pumped([&] { return shownFileDialog() == nullptr; }));
}

// Typed as a person types a path, the completer listing the matches, and Return.
TEST_F(FolderChooserWindow, ATypedFolderAcceptedWithReturnIsTheChosenOneAndNoListStays) {
    QSignalSpy accepted(m_chooser, &FolderChooser::accepted);
    QSignalSpy rejected(m_chooser, &FolderChooser::rejected);
    m_chooser->setFolder(path("/start"));
    m_chooser->open();
    QFileDialog* dialog = nullptr;
    ASSERT_TRUE(Pumped([&] { return (dialog = shownFileDialog()) != nullptr; }));
    // This is the object name Qt gives the path box inside its own widget dialog, so the lookup
    // gives null for a dialog without that box.
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // The typing stops at "/targ", which matches the existing "/target", and then goes on, so the
    // completer has an unfinished path to work on before Return.
    QTest::keyClicks(box, path("/targ"));
    QTest::keyClicks(box, "et");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(Pumped([&] { return accepted.size() == 1; }));
    EXPECT_EQ(accepted[0][0].toString(), path("/target"));
    EXPECT_EQ(m_chooser->folder(), path("/target"));
    EXPECT_TRUE(rejected.isEmpty());
    EXPECT_FALSE(m_chooser->isVisible());
    EXPECT_FALSE(widgetPopupShown()) << "the completer's list stayed";

    // Cancelled: nothing chosen, the folder as it was.
    m_chooser->open();
    // The pointer is looked up again for the second opening; the one from the first is not used
    // past its acceptance.
    ASSERT_TRUE(Pumped([&] { return (dialog = shownFileDialog()) != nullptr; }));
    EXPECT_EQ(QDir::cleanPath(dialog->directory().absolutePath()), path("/target"));
    dialog->reject();
    ASSERT_TRUE(Pumped([&] { return rejected.size() == 1; }));
    // The count still includes the acceptance from the first half, so 1 means that the cancel
    // added none.
    EXPECT_EQ(accepted.size(), 1);
    EXPECT_EQ(m_chooser->folder(), path("/target"));
}

} // namespace
