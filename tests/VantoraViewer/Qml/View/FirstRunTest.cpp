// The first-run password: the password rules, and the first-run screen over the bridge on
// the scripted service, in a real window on Xvfb.
#include "QmlWarnings.h"
#include "QtMessages.h"

#include "LanguageManager.h"
#include "MultiWindow.h"
#include "MultiWindowHandler.h"
#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "VantoraViewerDefine.h"
#include "ViewModel/InitialPasswordSettingViewModel.h"
#include "ViewModel/PasswordStrengthChecker.h"

#include "LogCapture.h"
#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "ScriptedCoreService.h"
#include "ServiceRequests.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Vantora::Viewer;
using Strength = VantoraViewerDefine::VantoraPasswordStrength;

namespace {

// The two verdicts are independent. "qwertyui7" fails the strength rules yet may be exported, and
// "Qwertyu`" passes them yet may not.
struct RuleCase {
    const char* password;
    int strength;
    bool exportable;
};

// The strength rules have an order, and only the first one broken is reported: "abcdefgh" also
// holds a run of letters, but its length verdict comes first. In these rows the export rule holds
// exactly for passwords of eight or more characters with both a letter and a digit.
TEST(PasswordRules, EachPasswordGetsTheFirstRuleItBreaksAndTheExportRuleBesideIt) {
    // Many rows sit just either side of a limit: "Ab1!xyz" has seven characters; "qwertyui7" has
    // nine with two kinds and fails where the ten of "qwertyuio7" pass; three x in "Ab1!xxxz9" are
    // allowed where four are not; 9, 8, 7 passes where 9, 8, 7, 6 is a run.
    const RuleCase cases[] = {
        {"", Strength::Blank, false},
        {"abc", Strength::LengthUnderEight, false},
        {"Ab1!xyz", Strength::LengthUnderEight, false},
        {"abcdefgh", Strength::LengthUnderTenAndNoSymbols, false},
        {"abcdefghij", Strength::NoNumbers, false},
        // Two kinds pass the length rule from ten characters on, then a, b, c, d is a run.
        {"abcdefgh12", Strength::ConsecutiveValue, true},
        {"Ab1!xxxxz", Strength::RepeatedValue, true},
        {"Ab1!xxxz9", Strength::Success, true},
        {"Zq!9876xw", Strength::ConsecutiveValue, true},
        {"Zq!987xwk", Strength::Success, true},
        {"qwertyuio7", Strength::Success, true},
        {"qwertyui7", Strength::LengthUnderTenAndNoSymbols, true},
        {"QWERTYUIOP", Strength::NoNumbers, false},
        // The rule's special characters: the backquote and the double quote count, the
        // backslash and the blank do not.
        {"Qwertyu`", Strength::Success, false},
        {"Qwertyu\"", Strength::Success, false},
        {"Qwertyu\\", Strength::LengthUnderTenAndNoSymbols, false},
        {"Qwerty u", Strength::LengthUnderTenAndNoSymbols, false},
        // Special characters with consecutive codes are no run ...
        {"Qw%&'(7z", Strength::Success, true},
        // ... but one that ends a rising run, or starts a falling one, is not looked at.
        {"aXYZ[1k!", Strength::ConsecutiveValue, true},
        {"a[ZYX1k!", Strength::ConsecutiveValue, true},
        {"abcdefg1", Strength::LengthUnderTenAndNoSymbols, true},
        {"12345678", Strength::LengthUnderTenAndNoSymbols, false},
        {"ABCDEFGH", Strength::LengthUnderTenAndNoSymbols, false},
    };
    const PasswordStrengthChecker* checker = PasswordStrengthChecker::getInstance();
    for (const auto& c : cases) {
        // Names the password in a failure. The checks below do not end the test, so one run
        // reports every row that differs.
        SCOPED_TRACE(c.password);
        EXPECT_EQ(checker->test(QString::fromUtf8(c.password)), c.strength);
        EXPECT_EQ(checker->exportPasswordTest(QString::fromUtf8(c.password)), c.exportable);
    }
}

// The second argument is the shortest run that counts, so three sevens are a repeat at 3 and none
// at 4. Runs count in both directions.
TEST(PasswordRules, RunHelpersTakeTheirRunLength) {
    PasswordStrengthChecker checker;
    EXPECT_TRUE(checker.isRepeatedValue(QStringLiteral("x777y"), 3));
    EXPECT_FALSE(checker.isRepeatedValue(QStringLiteral("x777y"), 4));
    EXPECT_TRUE(checker.isConsecutiveValue(QStringLiteral("x123y"), 3));
    EXPECT_TRUE(checker.isConsecutiveValue(QStringLiteral("x321y"), 3));
    EXPECT_FALSE(checker.isConsecutiveValue(QStringLiteral("x123y"), 4));
    // Text shorter than the run length, down to the null string, holds no run.
    EXPECT_FALSE(checker.isConsecutiveValue(QString(), 4));
    EXPECT_FALSE(checker.isConsecutiveValue(QStringLiteral("ab"), 4));
}

// The path is asked of Qt at each call, so it follows the home and application name then in force.
// It has to be the file QLocalSettings uses: SetUp removes it for a fresh start and the login test
// reads the saved values back from it.
QString settingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/viewer_settings.ini";
}

// Deferred deletions need the second call: a plain sendPostedEvents made outside the event loop
// that deleteLater belongs to leaves them queued. processEvents then takes what the window system
// has sent, such as exposure and focus.
void runPosted() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The scripted service and the service manager live for the whole suite, while the language,
// window handler and warning recorder are new for each test. State left in the shared pair
// therefore has to be reset in SetUp.
class FirstRun : public ::testing::Test {
protected:
    // Resources and QML types have to be in place before the first engine loads a screen, and once
    // per process is enough.
    static void SetUpTestSuite() {
        initProgramResources();
        registerQmlTypes();
    }
    // The order matters: the manager stops first, what it left queued is delivered while it still
    // exists, and only then is it released and the service dropped.
    static void TearDownTestSuite() {
        QCoreServiceManager::Instance()->Stop();
        runPosted();
        QCoreServiceManager::Release();
        s_service.reset();
    }
    void SetUp() override {
        // Only the first test creates and starts the manager. Later tests find it running, and the
        // service's record of calls runs on from test to test.
        if (!s_service) {
            s_service = std::make_shared<Vantora::Test::ScriptedCoreService>();
            QCoreServiceManager::CreateInstance(s_service)->Start();
        }
        // A fresh installation whose agreement is accepted and whose service has no administrator.
        QFile::remove(settingsFile());
        // This settings object is shared too, so removing the file is not enough: values from the
        // test before would remain in memory until the reload. The agreement is set after the
        // reload, on the fresh settings.
        QLocalSettings* settings = QCoreServiceManager::Instance()->Settings();
        settings->loadSetting();
        settings->setLicenseAgreed();
        s_service->Answer("GetServiceInformation", [](const std::shared_ptr<Vantora::RequestBase>&) {
            auto response = std::make_shared<Vantora::Core::GetServiceInformationResponse>();
            response->serviceID = "None";
            return std::vector<std::shared_ptr<Vantora::ResponseBase>>{response};
        });
        // ARefusedSetUpKeepsTheScreenAndSavesNothing scripts a refusal under this name, and the
        // service outlives that test, so the script is cleared before each one.
        s_service->Answer("SetupService", nullptr);
        m_language.setLanguage(1);
        m_handler = std::make_unique<MultiWindowHandler>(&m_language);
    }
    // Windows go first, then their deferred deletions run, and the handler goes last. The warnings
    // are checked at the very end so that those raised while the screens are torn down fail the
    // test as well.
    void TearDown() override {
        for (const QString& key : m_handler->windowKeys()) {
            m_handler->destroyWindow(key);
        }
        runPosted();
        m_handler.reset();
        EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
    }

    // Opens a window and waits for its first-run screen.
    QQuickItem* openFirstRunScreen() {
        m_window = m_handler->window(m_handler->initializeNewWindow(true));
        // value(0) gives null when the QML did not load and the list is empty, so the caller's
        // assertion fails instead of an index going out of range.
        m_root = qobject_cast<QQuickWindow*>(m_window->engine()->rootObjects().value(0));
        if (m_root == nullptr) {
            return nullptr;
        }
        QQuickItem* view = nullptr;
        // Nothing else runs the event loop here, so the condition pumps events itself on each try.
        // Exposure is awaited too, since grabbing and key input need a window that is really on
        // screen.
        Vantora::Test::WaitUntil([&] {
            runPosted();
            view = m_root->findChild<QQuickItem*>(QStringLiteral("initialPasswordSettingView"));
            return view != nullptr && m_root->isExposed();
        });
        return view;
    }
    // Looks the object up afresh each time, because screens are replaced as the walk goes on. It
    // needs m_root from openFirstRunScreen, and gives null for a name that is not on the current
    // screen.
    QQuickItem* item(const char* name) const { return m_root->findChild<QQuickItem*>(QString::fromLatin1(name)); }
    QString status() const { return item("passwordStatusText")->property("text").toString(); }
    // Sets the properties directly, which passes by the filter that applies to keystrokes. A test
    // of what the box accepts has to send keys instead.
    void type(const QString& password, const QString& confirmation) const {
        item("initialPasswordBox")->setProperty("text", password);
        item("confirmPasswordBox")->setProperty("text", confirmation);
    }
    static QImage grabAndSave(QQuickWindow* window, const QString& name) {
        const QImage image = window->grabWindow();
        const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        return image;
    }

    static inline std::shared_ptr<Vantora::Test::ScriptedCoreService> s_service;
    // Declared before the handler, which keeps a pointer to it, so that it is destroyed after the
    // handler.
    LanguageManager m_language;
    std::unique_ptr<MultiWindowHandler> m_handler;
    // Both pointers are borrowed from the window the handler manages and are no longer valid once
    // TearDown destroys it.
    MultiWindow* m_window = nullptr;
    QQuickWindow* m_root = nullptr;
    QmlWarnings m_warnings;
};

struct StatusCase {
    const char* password;
    const char* confirmation;
    const char* status;
    bool okEnabled;
};

// The status and the OK button answer different questions: "Ab1!xxxz9" with an empty confirmation
// is called available, yet OK stays off until the second box matches. The screen also puts its own
// ID check before the length rule, so the five letters of "admin" get the ID message.
TEST_F(FirstRun, TheScreenRatesThePasswordBoxAndEnablesOkOnlyForAValidPasswordTypedTwice) {
    const StatusCase cases[] = {
        {"", "", "Please enter password.", false},
        {"admin", "admin", "This password is identical with the ID.", false},
        {"abc", "abc",
         "For 8 to 9 characters, it should be a combination of at least three of the following: alphabets (case "
         "sensitive), numbers, or special characters.",
         false},
        {"abcdefghij", "abcdefghij",
         "For 10 letters or more, it should be a combination of at least two of the following: alphabets (case "
         "sensitive), numbers, or special characters.",
         false},
        {"Ab1!xxxxz", "Ab1!xxxxz", "The string uses the same character four or more times in a row (e.g. 1111, aaaa).",
         false},
        {"Zq!9876xw", "Zq!9876xw", "The string uses four or more consecutive characters (e.g. 1234, abcd).", false},
        // A valid password not yet typed again, then typed differently.
        {"Ab1!xxxz9", "", "This password is available.", false},
        {"Ab1!xxxz9", "Ab1!xxxz8", "The passwords do not match.", false},
        {"Ab1!xxxz9", "Ab1!xxxz9", "This password is available.", true},
    };
    ASSERT_NE(openFirstRunScreen(), nullptr);
    EXPECT_EQ(item("initialPasswordTitle")->property("text").toString(), QStringLiteral("Set up admin password"));
    EXPECT_EQ(item("adminIdText")->property("text").toString(), QStringLiteral("ID : admin"));
    EXPECT_EQ(item("initialPasswordBox")->property("maximumLength").toInt(), 32);
    EXPECT_EQ(item("confirmPasswordBox")->property("maximumLength").toInt(), 32);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        type(QString::fromUtf8(c.password), QString::fromUtf8(c.confirmation));
        // No events are run between typing and reading, since QML bindings update as soon as the
        // property they depend on changes.
        EXPECT_EQ(status(), QString::fromUtf8(c.status));
        EXPECT_EQ(item("initialPasswordOkButton")->property("enabled").toBool(), c.okEnabled);
    }
    // The rules beside the password box, as the English screen words them.
    const QString rules = item("passwordRuleButton")->property("toolTipText").toString();
    EXPECT_TRUE(rules.contains(QStringLiteral("- If the password is 10 characters or longer, it must include at least 2 "
                                              "of the following character types")))
        << rules.toStdString();
    EXPECT_TRUE(rules.contains(QString::fromUtf8("- The following special characters are available for use. "
                                                 "~`!@#$%^&*()_-+={}[]|\\;:\u2018\u201c<>.,?/")))
        << rules.toStdString();
    EXPECT_TRUE(rules.contains(QStringLiteral("- The password and ID cannot be identical.\n"))) << rules.toStdString();
    // The confirmation box is shown in clear exactly when the password box's eye is on.
    EXPECT_FALSE(item("confirmPasswordBox")->property("showPassword").toBool());
    item("initialPasswordBox")->setProperty("showPassword", true);
    EXPECT_TRUE(item("confirmPasswordBox")->property("showPassword").toBool());
    // Hidden again so that the picture shows the boxes masked.
    item("initialPasswordBox")->setProperty("showPassword", false);
    runPosted();
    grabAndSave(m_root, QStringLiteral("initial-password"));
}

// The screen's texts come from the translation files: a German operator reads German.
TEST_F(FirstRun, TheScreenSpeaksTheChosenLanguage) {
    ASSERT_NE(openFirstRunScreen(), nullptr);
    // The language changes while the screen is already open, so its texts have to be translated
    // again in place.
    m_language.setLanguage(9);
    runPosted();
    EXPECT_EQ(item("initialPasswordTitle")->property("text").toString(),
              QStringLiteral("Administratorpasswort festlegen"));
    EXPECT_EQ(item("initialSavePasswordCheck")->property("text").toString(), QStringLiteral("ID/Passwort speichern"));
    type(QString(), QString());
    EXPECT_EQ(status(), QStringLiteral("Bitte geben Sie ein Passwort ein."));
    type(QStringLiteral("admin"), QString());
    EXPECT_EQ(status(), QStringLiteral("Das Passwort ist mit der ID identisch."));
    type(QStringLiteral("Ab1!xxxz9"), QStringLiteral("Ab1!xxxz9"));
    EXPECT_EQ(status(), QStringLiteral("Dieses Passwort kann verwendet werden."));
    runPosted();
    grabAndSave(m_root, QStringLiteral("initial-password-de"));
}

TEST_F(FirstRun, TheBoxRefusesTheBackquoteTheRulesCountWhileItTakesTheBackslashTheRulesDoNot) {
    ASSERT_NE(openFirstRunScreen(), nullptr);
    // Activation is only a request to the window manager. Keys sent before the inner text field
    // has focus would be lost, hence the wait.
    m_root->requestActivate();
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        return item("initialPasswordBox")->property("textField").value<QQuickItem*>()->hasActiveFocus();
    }));
    // Real key events pass through the box's input filter. Nine are sent and the backquote is
    // dropped, which leaves eight characters.
    for (const char c : std::string("Qwer`ty\\u")) {
        QTest::keyClick(m_root, c);
    }
    runPosted();
    EXPECT_EQ(item("initialPasswordBox")->property("text").toString(), QStringLiteral("Qwerty\\u"));
    // Upper and lower case only for the rules, so eight characters are not enough.
    EXPECT_EQ(PasswordStrengthChecker::getInstance()->test(QStringLiteral("Qwerty\\u")), Strength::LengthUnderTenAndNoSymbols);
}

TEST_F(FirstRun, OkSetsUpAdminSavesTheLoginWhenAskedAndShowsTheLoginScreenWithNoPasswordInAnyLog) {
    const QString password = QStringLiteral("Secr3t!Pwq");
    // Both recorders start before the window opens, so the search at the end covers the whole
    // course from first screen to login.
    Vantora::Test::LogCapture logs;
    QtMessages messages;
    ASSERT_NE(openFirstRunScreen(), nullptr);
    QSignalSpy requests(m_window->initialPasswordSettingViewModel(), &InitialPasswordSettingViewModel::SendRequest);
    QSignalSpy loginShown(m_window->mainViewModel(), &MainViewModel::showLoginView);
    type(password, password);
    m_window->initialPasswordSettingViewModel()->setSavePasswordChecked(true);
    EXPECT_TRUE(item("initialSavePasswordCheck")->property("checked").toBool());
    QMetaObject::invokeMethod(item("initialPasswordOkButton"), "clicked");

    ASSERT_TRUE(s_service->WaitCalls("SetupService", 1));
    const auto setup =
        std::dynamic_pointer_cast<Vantora::Core::SetupServiceRequest>(s_service->CallsOf("SetupService").back().request);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->password, password.toStdString());
    // The answer reaches the view models through the event loop, so the wait has to pump it.
    ASSERT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        return loginShown.count() == 1;
    }));
    // Asserted rather than expected, because the next line reads the first entry.
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.at(0).at(0).value<VantoraViewerDefine::ViewerRequestSharedPtr>()->type, 1u);
    EXPECT_TRUE(Vantora::Test::WaitUntil([&] {
        runPosted();
        return item("loginView") != nullptr;
    }));
    EXPECT_EQ(item("idField")->property("text").toString(), QStringLiteral("admin"));
    EXPECT_EQ(item("passwordField")->property("text").toString(), password);

    // A separate reader of the file shows that the login reached the disk and is not merely held
    // in memory.
    QSettings file(settingsFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value("Login/ID").toString(), QStringLiteral("admin"));
    EXPECT_TRUE(file.value("Login/SavePassword").toBool());
    QFile raw(settingsFile());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_FALSE(raw.readAll().contains(password.toUtf8())) << "the saved password is sealed";

    EXPECT_FALSE(QString::fromStdString(logs.Text()).contains(password));
    EXPECT_FALSE(messages.text().contains(password));
}

TEST_F(FirstRun, ARefusedSetUpKeepsTheScreenAndSavesNothing) {
    s_service->AnswerCode("SetupService", Vantora::InvalidRequest);
    ASSERT_NE(openFirstRunScreen(), nullptr);
    QSignalSpy requests(m_window->initialPasswordSettingViewModel(), &InitialPasswordSettingViewModel::SendRequest);
    m_window->initialPasswordSettingViewModel()->setSavePasswordChecked(true);
    type(QStringLiteral("Ab1!xxxz9"), QStringLiteral("Ab1!xxxz9"));
    // Earlier tests may have added calls under this name, so the wait below counts from here.
    const std::size_t before = s_service->CallsOf("SetupService").size();
    QMetaObject::invokeMethod(item("confirmPasswordBox"), "accepted");
    ASSERT_TRUE(s_service->WaitCalls("SetupService", before + 1));
    // The checks below are that nothing happened, which means something only once the refusal has
    // been answered and its events delivered.
    ASSERT_TRUE(s_service->Drain());
    runPosted();
    EXPECT_EQ(requests.count(), 0);
    EXPECT_NE(item("initialPasswordSettingView"), nullptr);
    // The save box was ticked above, yet neither the ID nor the choice is stored, as that waits
    // for a successful set-up.
    EXPECT_TRUE(QCoreServiceManager::Instance()->Settings()->id().isEmpty());
    EXPECT_FALSE(QCoreServiceManager::Instance()->Settings()->savePassword());
}

} // namespace
