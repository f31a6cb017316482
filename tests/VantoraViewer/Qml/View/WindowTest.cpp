/*
 * Runs the viewer's dialogs and main window in a real event loop and checks what is on screen,
 * then checks how a language number sets the application font. Window tests first arm whenShown(),
 * then start the loop; the timer inside that loop finds the exposed window and hands it to the
 * test's lambda, which checks it and closes it. Closing ends the loop with 0, while a 30 second
 * timer ends it with 99, so the exit code tells a normal end from a hang. Flags set inside the
 * lambdas prove that the checks ran at all.
 */
#include "QmlWarnings.h"

#include "LanguageManager.h"
#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "VantoraViewer.h"

#include "QCoreServiceManager.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <QQmlComponent>
#include <QQmlContext>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Vantora::Viewer;

namespace {

// Looked for in the grabs as proof that the window's content was painted, not just an empty
// surface.
const QColor kPrimary(0xF3, 0x73, 0x21);

// googletest builds a new fixture object for each test, so m_language and m_warnings start afresh,
// while the resources and QML types are set up once for the suite.
class Windows : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        initProgramResources();
        registerQmlTypes();
    }
    // The first window's view model made the bridge: it goes while the loggers still exist.
    static void TearDownTestSuite() { QCoreServiceManager::Release(); }
    // The expected texts, such as "Close", are the ones language 1 gives; a test that needs
    // another language sets it itself.
    void SetUp() override { m_language.setLanguage(1); }

    // Saves the grab where a person looks at it: <build>/screenshots/<name>.png.
    static QImage grabAndSave(QQuickWindow* window, const QString& name) {
        // Needs a window that is already shown, so callers reach this from whenShown().
        const QImage image = window->grabWindow();
        const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        return image;
    }
    // Counts exact matches only: rgb() leaves out alpha, and a pixel blended at an antialiased
    // edge does not count. Callers therefore ask for more than 0, not for a given number.
    static int pixelsOf(const QImage& image, const QColor& colour) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
            }
        }
        return count;
    }
    // Searches the whole tree of QObject children by objectName. The result is null when no child
    // has both that name and type T, so callers check it before use.
    template <typename T>
    static T* child(QObject* root, const char* name) {
        return root->findChild<T*>(QString::fromLatin1(name));
    }

    LanguageManager m_language;
    QmlWarnings m_warnings;
};

QQuickWindow* topLevelWindow(const char* objectName) {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        // A window can exist before it can be drawn; waiting for isExposed() keeps a grab from
        // coming too early. Until then the result is null and whenShown() goes on polling.
        if (window->objectName() == QLatin1String(objectName) && window->isExposed()) {
            return qobject_cast<QQuickWindow*>(window);
        }
    }
    return nullptr;
}

// Runs `check` once the window is on screen, from inside the event loop `run` starts.
void whenShown(const char* objectName, const std::function<void(QQuickWindow*)>& check) {
    // The application owns the timer, so it is still freed if the window never appears. The lambda
    // holds its own copy of `check`, but whatever `check` captured by reference must live until
    // the loop ends.
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, objectName, check] {
        if (QQuickWindow* window = topLevelWindow(objectName)) {
            // Stopped before the check runs, so the check happens once even if it takes longer
            // than the interval or lets events through. deleteLater() is needed because this
            // lambda, with its captured `check`, belongs to a connection of the timer being
            // deleted.
            poll->stop();
            poll->deleteLater();
            check(window);
        }
    });
    poll->start();
}

} // namespace

TEST_F(Windows, AlreadyRunningDialogShowsItsMessageAndOneCloseButtonAndEndsWhenClosed) {
    // A failed ASSERT in the lambda below returns from the lambda only, not from the test. The
    // flag then stays false, and as the dialog is not closed the loop ends through the 99 timer.
    bool checked = false;
    whenShown("alreadyRunningDialog", [&](QQuickWindow* dialog) {
        const QImage image = grabAndSave(dialog, QStringLiteral("already-running-dialog"));
        EXPECT_GT(pixelsOf(image, kPrimary), 0);
        auto* message = child<QQuickItem>(dialog, "messageText");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->property("text").toString(), QStringLiteral("Vantora Viewer is already running."));
        auto* apply = child<QQuickItem>(dialog, "applyButton");
        ASSERT_NE(apply, nullptr);
        EXPECT_FALSE(apply->isVisible());
        auto* close = child<QQuickItem>(dialog, "cancelButton");
        ASSERT_NE(close, nullptr);
        EXPECT_TRUE(close->isVisible());
        EXPECT_EQ(close->property("text").toString(), QStringLiteral("Close"));
        // It belongs to no window: centred on its screen, not where a new window falls.
        const QRect screen = dialog->screen()->geometry();
        // Both centres are rounded to whole pixels in the same way: on a 1920x1080 screen at 0,0
        // the centre is (959, 539), and a 400x200 dialog placed at (760, 440) has that same
        // centre.
        EXPECT_EQ(dialog->geometry().center(), screen.center());
        checked = true;
        // Emits the button's own signal, so the dialog closes through its QML handler just as
        // after a click.
        QMetaObject::invokeMethod(close, "clicked");
    });
    // Bounds the loop should the dialog never show or never close.
    QTimer::singleShot(30000, [] { QCoreApplication::exit(99); });
    // Blocks until the dialog has ended, which is why the poll and the time limit are both set up
    // before it.
    EXPECT_EQ(runAlreadyRunningDialog(), 0);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
}

// A start whose lock cannot be made says so in the same dialog, naming the lock file, and in
// the operator's language.
TEST_F(Windows, ALockThatCannotBeMadeIsToldInTheDialogWithItsFile) {
    const QString path = QStringLiteral("/home/operator/.local/share/Marqen Stavlor/VantoraViewer/VantoraViewer.lock");
    struct Case {
        int language;
        const char* message;
        const char* picture;
    };
    // Each message is a template: arg(path) puts the lock file's path in place of %1 before the
    // comparison. The French text holds accented letters, hence fromUtf8() there.
    const Case cases[] = {
        {1, "Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.",
         "lock-failed-dialog"},
        {8,
         "Vantora Viewer ne peut pas démarrer : le fichier de verrouillage %1 de son dossier de données ne peut être ni "
         "créé ni verrouillé.",
         "lock-failed-dialog-fr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // Set before the dialog is created, so that its texts come up in this language from the
        // start.
        m_language.setLanguage(c.language);
        bool checked = false;
        whenShown("alreadyRunningDialog", [&](QQuickWindow* dialog) {
            grabAndSave(dialog, QLatin1String(c.picture));
            auto* message = child<QQuickItem>(dialog, "messageText");
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->property("text").toString(), QString::fromUtf8(c.message).arg(path));
            // The whole path is shown, wrapped inside the dialog.
            EXPECT_LE(message->property("contentHeight").toReal(), message->height());
            EXPECT_FALSE(child<QQuickItem>(dialog, "applyButton")->isVisible());
            checked = true;
            QMetaObject::invokeMethod(child<QQuickItem>(dialog, "cancelButton"), "clicked");
        });
        QTimer::singleShot(30000, [] { QCoreApplication::exit(99); });
        EXPECT_EQ(runLockFailedDialog(path), 0);
        EXPECT_TRUE(checked);
    }
    m_language.setLanguage(1);
    EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
}

TEST_F(Windows, TheFirstWindowIsFramelessTitledAndNeverSmallerThan1280By720) {
    // The viewer is given a pointer to m_language, a fixture member, which outlives this local
    // object.
    auto viewer = std::make_unique<VantoraViewer>(&m_language);
    ASSERT_NE(viewer->window(), nullptr);
    ASSERT_EQ(viewer->window()->rootObjects().size(), 1);
    auto* window = qobject_cast<QQuickWindow*>(viewer->window()->rootObjects().first());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), QStringLiteral("Vantora Viewer"));
    EXPECT_EQ(window->minimumSize(), QSize(1280, 720));
    EXPECT_EQ(window->size(), QSize(1280, 720));
    EXPECT_TRUE(window->flags() & Qt::FramelessWindowHint);
    for (const char* name : {"languageManager", "localSettingViewModel", "userGroupModel", "windowHandler", "mainViewModel",
                             "filePathConveter", "localeManager", "exportVideoProgressModel"}) {
        // An unknown name yields an invalid QVariant and so a null pointer. The lookup goes by the
        // exact string, so renaming a context property means changing this list as well.
        EXPECT_NE(viewer->window()->rootContext()->contextProperty(QString::fromLatin1(name)).value<QObject*>(), nullptr)
            << name;
    }
    bool shown = false;
    whenShown("mainWindow", [&](QQuickWindow* shownWindow) {
        const QImage image = grabAndSave(shownWindow, QStringLiteral("main-window"));
        EXPECT_GT(pixelsOf(image, kPrimary), 0);
        shown = true;
        shownWindow->close();
    });
    QTimer::singleShot(30000, [] { QCoreApplication::exit(99); });
    // Closing the last window ends the program by itself.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(shown);
    // Closing the last window deleted it as the loop returned.
    EXPECT_EQ(viewer->window(), nullptr);
    EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
}

// Without a platform file dialog, Qt.labs.platform shows Qt's own widget one, for its file
// dialogs (the video and log exports, the firmware and configuration restores) and its folder
// dialogs (the backups) alike: that last widget closing, accepted or cancelled, leaves the
// program's windows and its loop as they were.
TEST_F(Windows, TheWindowsOutliveQtsOwnFileDialogAcceptedOrCancelled) {
    auto viewer = std::make_unique<VantoraViewer>(&m_language);
    // Filled in by whenShown() before walk(0) runs, and used by every later step.
    QQuickWindow* main = nullptr;
    struct Case {
        const char* kind;
        bool accept;
    };
    const std::vector<Case> cases = {{"FileDialog", true}, {"FileDialog", false}, {"FolderDialog", true}, {"FolderDialog", false}};
    std::vector<bool> survived;
    // Takes one case per call and goes on through the event loop: walk(0) to walk(3) each open a
    // dialog, and walk(4) closes the main window, which ends the loop. It is captured by reference
    // in its own callbacks, so it must stay alive until exec() returns.
    std::function<void(size_t)> walk = [&](size_t index) {
        if (index == cases.size()) {
            main->close();
            return;
        }
        QQmlComponent component(viewer->window());
        // Builds a one-element document in memory, for example "import Qt.labs.platform 1.1", a
        // line break, then "FileDialog {}". The object it creates has no parent and is deleted in
        // the finished handler.
        component.setData(QByteArray("import Qt.labs.platform 1.1\n") + cases[index].kind + " {}\n", QUrl());
        QObject* dialog = component.create();
        ASSERT_NE(dialog, nullptr) << component.errorString().toStdString();
        QMetaObject::invokeMethod(dialog, "open");
        QFileDialog* widget = nullptr;
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            // Visibility matters because a closed dialog's widget may still be in the list; only
            // the one just opened should be picked.
            if (qobject_cast<QFileDialog*>(shown) != nullptr && shown->isVisible()) {
                widget = qobject_cast<QFileDialog*>(shown);
            }
        }
        ASSERT_NE(widget, nullptr) << "no widget dialog for " << cases[index].kind;
        // The dialog announces its end after it has closed, and with it the last widget.
        QObject::connect(widget, &QDialog::finished, dialog, [&, index, dialog] {
            // The order counts: if the engine is gone, so is the window `main` points to, and &&
            // then keeps it from being touched.
            survived.push_back(viewer->window() != nullptr && main->isVisible());
            dialog->deleteLater();
            // The next dialog waits for a new turn of the loop, so this one's closing signal is
            // fully handled first.
            QTimer::singleShot(0, [&walk, index] { walk(index + 1); });
        });
        const bool accept = cases[index].accept;
        QTimer::singleShot(0, widget, [widget, accept] {
            // done() is protected in QFileDialog but public in QDialog, hence the cast; being
            // virtual, it still runs the file dialog's version. It passes the result directly, so
            // accepting needs no chosen file.
            static_cast<QDialog*>(widget)->done(accept ? QDialog::Accepted : QDialog::Rejected);
        });
    };
    whenShown("mainWindow", [&](QQuickWindow* shownWindow) {
        main = shownWindow;
        walk(0);
    });
    QTimer::singleShot(30000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    // Compares length as well as values, so a walk that stopped early fails here too.
    EXPECT_EQ(survived, std::vector<bool>(cases.size(), true));
    EXPECT_EQ(viewer->window(), nullptr);
    EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
}

// A language number and the family that setupFontFamily() must leave as the application font for
// it.
struct FontCase {
    int language;
    const char* family;  // null: the application font stays
};

TEST_F(Windows, TheLanguageChoosesTheFontsAndTheirFamily) {
    // Covers both families, two numbers that leave the font alone (2 and 21), and -1, which gets
    // the Latin family.
    const FontCase cases[] = {
        {1, kLatinFontFamily}, {0, kKoreanFontFamily}, {9, kLatinFontFamily},  {13, kKoreanFontFamily},
        {2, nullptr},          {21, nullptr},          {22, kLatinFontFamily}, {-1, kLatinFontFamily},
    };
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const QFont marker(QStringLiteral("DejaVu Serif"));
        // Reset for each case, or the previous result would leak: after 13 sets the Korean family,
        // 2 could not be seen to leave the font unchanged.
        QGuiApplication::setFont(marker);
        setupFontFamily(*app, c.language);
        const QFont font = QGuiApplication::font();
        if (c.family == nullptr) {
            EXPECT_EQ(font.family(), marker.family());
            continue;
        }
        EXPECT_EQ(font.family(), QString::fromLatin1(c.family));
        EXPECT_FALSE(font.italic());
        // The family is really there: the font database resolves it to itself.
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.family));
    }
}
