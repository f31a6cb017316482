/*
 * Checks the language table and LanguageManager against the translation files built into the
 * program's resources. The tests switch a manager to a table index and read texts back, either
 * straight through QCoreApplication::translate or through a small QML object that reads
 * VantoraLinguist. Translators act on the one application object the tests share, so a manager
 * must take its own away when it is destroyed, or its language would leak into the next test. QML
 * texts follow a switch through the engine's retranslate, which is either connected to
 * languageChanged or called by hand.
 */
#include "LanguageManager.h"
#include "VantoraLanguageResources.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

using namespace Vantora::Viewer;

namespace {

// Asks the translators installed at the moment of the call. When none of them has the text, Qt
// hands back the source itself, so "Login" as the answer means that no file rewords it.
QString translated(const char* source) {
    return QCoreApplication::translate("VantoraLinguist", source);
}

class Languages : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, not before each one. The tests load files by
    // their ":/VantoraLanguage/" resource paths and need them registered by then.
    static void SetUpTestSuite() { initVantoraLanguageResources(); }
};

} // namespace

struct LanguageRowCase {
    const char* name;
    int index;
    // The part of the resource name between "lang_" and ".qm": "zh-cn" stands for
    // :/VantoraLanguage/lang_zh-cn.qm.
    const char* file;
    // What QTranslator::language() reports from inside the file. It can say more than the file's
    // name does: "pt" records pt_BR.
    const char* tag;
};

// Every row of the language table: name, index, translation file and the language it records.
const LanguageRowCase kLanguageRows[] = {
    {"Korean", 0, "ko", "ko_KR"},      {"English", 1, "en", "en_US"},    {"Chinese", 2, "zh-cn", "zh_CN"},
    {"Croatian", 3, "hr", "hr_HR"},    {"Czech", 4, "cs", "cs_CZ"},      {"Danish", 5, "da", "da_DK"},
    {"Dutch", 6, "nl", "nl_NL"},       {"Finnish", 7, "sv-fi", "sv_FI"}, {"French", 8, "fr", "fr_FR"},
    {"German", 9, "de", "de_DE"},      {"Greek", 10, "el", "el_GR"},     {"Hungarian", 11, "hu", "hu_HU"},
    {"Italian", 12, "it", "it_IT"},    {"Japanese", 13, "ja", "ja_JP"},  {"Norwegian", 14, "nb", "nb_NO"},
    {"Polish", 15, "pl", "pl_PL"},     {"Portuguese", 16, "pt", "pt_BR"}, {"Romanian", 17, "ro", "ro_RO"},
    {"Russian", 18, "ru", "ru_RU"},    {"Serbian", 19, "sr", "sr_RS"},   {"Spanish", 20, "es", "es_ES"},
    {"Taiwanese", 21, "zh-tw", "zh_TW"}, {"Turkish", 22, "tr", "tr_TR"},
};

// Goes through the table in both directions, name to index and index to name, so a row that is
// moved or renamed on one side only is noticed.
TEST_F(Languages, EveryNameGivesItsIndexAndACompiledFileOfItsLanguage) {
    for (const auto& row : kLanguageRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(languageIndexFromName(QString::fromLatin1(row.name)), row.index);
        EXPECT_EQ(languageName(row.index), QString::fromLatin1(row.name));
        const QString file = QStringLiteral(":/VantoraLanguage/lang_%1.qm").arg(QLatin1String(row.file));
        EXPECT_EQ(translationFile(row.index), file);
        QTranslator translator;
        // A file that does not load ends the whole test here, because the checks below would only
        // question an empty translator. The trace above names the row.
        ASSERT_TRUE(translator.load(file));
        EXPECT_EQ(translator.language(), QLatin1String(row.tag));
        // Every file translates every text: the placeholder source among them.
        EXPECT_FALSE(translator.translate("VantoraLinguist", "exportCancelWarn?").isEmpty());
    }
}

// Another case or a trailing space is enough to miss a name, and a miss gives 1, the index of
// English. The exact "Japanese" at the end shows that the same lookup does find 13.
TEST_F(Languages, NamesAreComparedExactlyAndAnythingElseIsEnglish) {
    const std::pair<const char*, int> cases[] = {
        {"japanese", 1}, {"JAPANESE", 1}, {"Japanese ", 1}, {"", 1}, {"Klingon", 1}, {"Japanese", 13},
    };
    for (const auto& [name, index] : cases) {
        EXPECT_EQ(languageIndexFromName(QString::fromLatin1(name)), index) << '"' << name << '"';
    }
    // The two indexes just outside the table, whose rows run from 0 to 22: one below the first and
    // one past the last.
    EXPECT_EQ(translationFile(-1), QStringLiteral(":/VantoraLanguage/lang_en.qm"));
    EXPECT_EQ(translationFile(23), QStringLiteral(":/VantoraLanguage/lang_en.qm"));
}

// English needs its file as much as the others do: the sources are partly keys
// ("exportCancelWarn?") and partly other wordings ("Login" is shown as "Log in").
TEST_F(Languages, EnglishRewordsItsSourcesAndTheOthersTranslateThem) {
    LanguageManager manager;
    manager.setLanguage(1);
    EXPECT_EQ(translated("Login"), QStringLiteral("Log in"));
    EXPECT_EQ(translated("exportCancelWarn?"),
              QStringLiteral("If you cancel, only the progress for the section until now will be saved. Would you "
                             "like to cancel?"));
    EXPECT_EQ(translated("Event Search"), QStringLiteral("Event search"));
    manager.setLanguage(9);
    EXPECT_EQ(translated("Login"), QStringLiteral("Anmelden"));
    EXPECT_TRUE(translated("exportCancelWarn?").startsWith(QStringLiteral("Wenn Sie abbrechen")));
}

// The expected counts add up over the test: 1 after setting English twice, 3 after German and
// English again, 4 after Finnish by its name and 5 after Japanese through the property.
TEST_F(Languages, SetLanguageEmitsOnlyOnAChange) {
    LanguageManager manager;
    // A new manager stands at -1, outside the table, so the first setLanguage counts as a change
    // even when it chooses English.
    EXPECT_EQ(manager.language(), -1);
    QSignalSpy changed(&manager, &LanguageManager::languageChanged);
    manager.setLanguage(1);
    manager.setLanguage(1);
    EXPECT_EQ(changed.count(), 1);
    manager.setLanguage(9);
    manager.setLanguage(1);
    EXPECT_EQ(changed.count(), 3);
    QString finnish = QStringLiteral("Finnish");
    manager.setLanguageString(finnish);
    EXPECT_EQ(manager.language(), 7);
    // Goes through the meta-object by the property's name, the way QML reaches it. The final count
    // of 5 shows that this way emits the signal too.
    manager.setProperty("language", 13);
    EXPECT_EQ(manager.property("language").toInt(), 13);
    EXPECT_EQ(changed.count(), 5);
}

TEST_F(Languages, AnIndexOutsideTheTableLoadsEnglishAndIsKept) {
    LanguageManager manager;
    // German comes first, so that "Log in" at the end can only come from the switch to 42 and not
    // from what was shown before.
    manager.setLanguage(9);
    QSignalSpy changed(&manager, &LanguageManager::languageChanged);
    manager.setLanguage(42);
    // The manager reports the index it was given, not the 1 whose file it uses. Code that reads
    // language() can therefore meet a number that has no row in the table.
    EXPECT_EQ(manager.language(), 42);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(translated("Login"), QStringLiteral("Log in"));
}

TEST_F(Languages, TheTranslatorLeavesWithItsManager) {
    {
        LanguageManager manager;
        manager.setLanguage(1);
        // Proves that a translator was at work inside the block; without this, the bare source
        // after the block would show nothing about its removal.
        ASSERT_EQ(translated("Login"), QStringLiteral("Log in"));
    }
    EXPECT_EQ(translated("Login"), QStringLiteral("Login"));
}

TEST_F(Languages, ASwitchRewordsABoundVantoraLinguistText) {
    LanguageManager manager;
    // The language is set before the object is created, so the first evaluation of its bindings
    // already reads English.
    manager.setLanguage(1);
    QQmlEngine engine;
    // Lets the engine find the VantoraLanguage module of the import below among the program's
    // resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
    // Without this connection the bindings would keep the wording they were first evaluated with.
    // The call is direct, so the new text can be read as soon as setLanguage returns.
    QObject::connect(&manager, &LanguageManager::languageChanged, &engine, &QQmlEngine::retranslate);
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport VantoraLanguage 1.0\n"
                      "QtObject { property string shown: VantoraLinguist.login\n"
                      "           property string warn: VantoraLinguist.exportCancelWarn }\n",
                      QUrl());
    // create() gives the object to its caller and returns null when the QML fails, which the next
    // line reports with the component's errors. Declared after the engine, the object is destroyed
    // before it.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("shown").toString(), QStringLiteral("Log in"));
    EXPECT_TRUE(object->property("warn").toString().startsWith(QStringLiteral("If you cancel")));
    manager.setLanguage(9);
    EXPECT_EQ(object->property("shown").toString(), QStringLiteral("Anmelden"));
    manager.setLanguage(1);
    EXPECT_EQ(object->property("shown").toString(), QStringLiteral("Log in"));
}

// A count's text takes the plural form its number has in the language (French names 0 and 1
// alike, Polish has three forms), and a bound count follows a switch of the language.
TEST_F(Languages, ACountTakesThePluralFormOfItsNumberAndFollowsASwitch) {
    LanguageManager manager;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(&manager, &LanguageManager::languageChanged, &engine, &QQmlEngine::retranslate);
    QQmlComponent component(&engine);
    // resultCount(n) picks the wording for the number, and arg(n) then writes the number into it.
    // The binding depends on n as well as on the language.
    component.setData("import QtQml 2.15\nimport VantoraLanguage 1.0\n"
                      "QtObject { property int n: 1\n"
                      "           property string shown: VantoraLinguist.resultCount(n).arg(n) }\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    struct Case {
        int language;
        int n;
        const char* shown;
    };
    // Polish takes one form for 1, another for 3 and 22, and a third for 5 and 12: 12 ends in 2 as
    // 22 does, yet goes with 5. Japanese has a single form for all numbers.
    const Case cases[] = {
        {1, 1, "1 result"},   {1, 0, "0 results"},   {1, 2, "2 results"},    {8, 0, "0 résultat"},
        {8, 1, "1 résultat"}, {8, 2, "2 résultats"}, {15, 1, "1 wynik"},     {15, 3, "3 wyniki"},
        {15, 5, "5 wyników"}, {15, 22, "22 wyniki"}, {15, 12, "12 wyników"}, {13, 3, "3 件の結果"},
    };
    for (const Case& c : cases) {
        manager.setLanguage(c.language);
        object->setProperty("n", c.n);
        EXPECT_EQ(object->property("shown").toString(), QString::fromUtf8(c.shown)) << c.language << " " << c.n;
    }
    // Only the language changes: the binding rewords the same count.
    manager.setLanguage(9);
    // The 3 is left in n by the last case of the table above. A case added after it with another
    // number changes the text expected here.
    EXPECT_EQ(object->property("shown").toString(), QStringLiteral("3 Ergebnisse"));
    // The view models take the same forms.
    EXPECT_EQ(QCoreApplication::translate("VantoraLinguist", "%1 channel(s)", nullptr, 1).arg(1),
              QStringLiteral("1 Kanal"));
}

struct QuotedTextCase {
    // The name of a property of VantoraLinguist, looked up at run time.
    const char* id;
    // Compared whole for English only. For the other languages it just tells whether the text must
    // carry a %1.
    const char* english;
    bool everyLanguageRewords; // its source is a key or another wording: no language may show it
};

// The texts the screens quote with their ids, in the English the operator reads, and a real
// wording of them in every other language (the placeholder sources never show).
TEST_F(Languages, QuotedTextIdsShowTheirEnglishWordingAndEveryLanguageTranslatesThem) {
    const QuotedTextCase cases[] = {
        {"setupAdminPassword", "Set up admin password", true},
        {"saveIdPassword", "Save ID/password", false},
        {"passwordWarningSameWithId", "This password is identical with the ID.", true},
        {"passwordWarningEmpty", "Please enter password.", true},
        {"passwordWarningUnderTen",
         "For 8 to 9 characters, it should be a combination of at least three of the following: alphabets (case "
         "sensitive), numbers, or special characters.",
         true},
        {"passwordWarningOverTen",
         "For 10 letters or more, it should be a combination of at least two of the following: alphabets (case "
         "sensitive), numbers, or special characters.",
         true},
        {"passwordWarningRepeated", "The string uses the same character four or more times in a row (e.g. 1111, aaaa).",
         true},
        {"passwordWarningConsecutive", "The string uses four or more consecutive characters (e.g. 1234, abcd).", true},
        {"passwordHighSecurity", "This password is available.", true},
        // The English wordings of the pages' rule lines, whose sources the pages quote.
        {"passwordRuleUnderTen",
         "If the password is 8-9 characters long, it must include at least 3 of the following character types: "
         "English uppercase letters, English lowercase letters, numbers, and special characters.",
         true},
        {"passwordRuleId", "The password and ID cannot be identical.", true},
        {"passwordRuleConsecutive", "Do not use 4 or more consecutive characters together (e.g., 1234, abcd).", true},
        {"passwordRuleRepeated", "Don't use 4 or more characters repeated (e.g., !!!!, 1111, aaaa).", true},
        {"invalidIdorPassword", "Invalid ID or password.", true},
        {"loginLocked", "The user account has been locked. Please try again in %1 second(s).", true},
        {"licenseAgreement", "License agreement", false},
        {"licenseWarn",
         "Please read the following license agreement.\r\nYou must accept the terms cotained in this agreement "
         "before continuing with this program.",
         true},
        {"licenseAccept", "I accept the license.", true},
        {"enterNameMessage", "Enter the name.", true},
        {"deviceDeleteConfirmMessage", "Are you sure you want to delete the selected device?", true},
        {"savedAuthenticationMessage", "The saved ID and password are used to register devices automatically.", true},
        {"checkExistUnregisterDeviceMessage", "There are devices that could not be registered.", true},
        {"deleteEventRuleConfirmMessage", "Are you sure you want to delete the selected event rule?", true},
        {"alertAlarm", "Priority alarm", true},
        {"clearScreen", "Remove all video", true},
        {"videoStatus", "Status", true},
        {"videoStatusEntry", "Video Status", false},
        {"resources", "Resource", false},
        {"layouts", "Layout", false},
        {"root", "Root", false},
        {"mediaFiles", "Media file", false},
        {"newGroupWithSelection", "Group", false},
        {"disconnectDeviceStatus", "Disconnect Device", true},
        // The preset list's number header, whole: no language takes an English full stop.
        {"no_", "No.", false},
    };
    LanguageManager manager;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    // One function serves all the ids by looking the property up by name. An id that
    // VantoraLinguist does not have gives undefined, which arrives as an empty string and fails
    // the check for empty texts below.
    component.setData("import QtQml 2.15\nimport VantoraLanguage 1.0\n"
                      "QtObject { function text(id) { return VantoraLinguist[id] } }\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    const auto shown = [&](const char* id) {
        QVariant text;
        // Functions written in QML take and return QVariant as seen from C++, so both the argument
        // and the result have to be passed as that type for the call to match.
        QMetaObject::invokeMethod(object.get(), "text", Q_RETURN_ARG(QVariant, text),
                                  Q_ARG(QVariant, QString::fromLatin1(id)));
        return text.toString();
    };
    // No file installed: the sources themselves.
    QStringList sources;
    // Has to run before the first setLanguage, while the manager is still at -1 and has installed
    // nothing. The list keeps the order of the cases, since the loop below compares by the same
    // position.
    for (const QuotedTextCase& c : cases) {
        sources << shown(c.id);
        EXPECT_FALSE(sources.last().isEmpty()) << c.id;
    }
    // Covers the rows 0 to 22 of the language table. A language added to the table is not reached
    // here until this bound grows with it.
    for (int language = 0; language < 23; ++language) {
        manager.setLanguage(language);
        // Nothing connects the manager to the engine in this test, so the refresh is made by hand
        // after the switch and before any id is read.
        engine.retranslate();
        for (int i = 0; i < int(std::size(cases)); ++i) {
            const QuotedTextCase& c = cases[i];
            const QString text = shown(c.id);
            SCOPED_TRACE(std::to_string(language) + " " + c.id + ": " + text.toStdString());
            if (language == 1) {
                EXPECT_EQ(text, QString::fromUtf8(c.english));
                continue;
            }
            EXPECT_FALSE(text.isEmpty());
            // Both must have the place marker or both must lack it. In "loginLocked" a translation
            // without %1 would lose the number of seconds, and a stray %1 elsewhere would be shown
            // to the operator as it stands.
            EXPECT_EQ(text.contains(QStringLiteral("%1")), QString::fromUtf8(c.english).contains(QStringLiteral("%1")));
            if (c.everyLanguageRewords) {
                EXPECT_NE(text, sources.at(i));
            }
        }
    }
}

// Qt's own dialogs speak the chosen language where Qt has its words (Debian's
// qttranslations5-l10n), change with it, and are English where it has none (Greek).
TEST_F(Languages, QtsOwnDialogTextsFollowTheLanguage) {
    // Looks the text up again at each call, in the context Qt's own file dialog uses, so no dialog
    // has to be opened. Where Qt has no translation the English source comes back.
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    LanguageManager manager;
    manager.setLanguage(9);
    // Stops the test at once when Qt's German words are not there, since the later languages would
    // fail for the same reason.
    ASSERT_EQ(lookIn(), QStringLiteral("Suchen in:")) << "is qttranslations5-l10n installed?";
    EXPECT_EQ(cancel(), QStringLiteral("Abbrechen"));
    manager.setLanguage(13);
    EXPECT_EQ(lookIn(), QStringLiteral("アドレス:"));
    manager.setLanguage(16);
    EXPECT_EQ(cancel(), QStringLiteral("Cancelar"));
    // Follows Portuguese, so the English text also shows that a language without Qt words does not
    // keep those of the one before it.
    manager.setLanguage(10);
    EXPECT_EQ(lookIn(), QStringLiteral("Look in:"));
    // German goes in again first: after Greek the text was already English, and a switch straight
    // to English would not show that Qt's translation is taken out.
    manager.setLanguage(9);
    manager.setLanguage(1);
    EXPECT_EQ(lookIn(), QStringLiteral("Look in:"));
}
