#include "LanguageManager.h"
#include "VantoraLanguageResources.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

using namespace Vantora::Viewer;

namespace {

QString translated(const char* source) {
    return QCoreApplication::translate("VantoraLinguist", source);
}

class Languages : public ::testing::Test {
protected:
    static void SetUpTestSuite() { initVantoraLanguageResources(); }
};

} // namespace

struct LanguageRowCase {
    const char* name;
    int index;
    const char* file;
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

TEST_F(Languages, EveryNameGivesItsIndexAndACompiledFileOfItsLanguage) {
    for (const auto& row : kLanguageRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(languageIndexFromName(QString::fromLatin1(row.name)), row.index);
        EXPECT_EQ(languageName(row.index), QString::fromLatin1(row.name));
        const QString file = QStringLiteral(":/VantoraLanguage/lang_%1.qm").arg(QLatin1String(row.file));
        EXPECT_EQ(translationFile(row.index), file);
        QTranslator translator;
        ASSERT_TRUE(translator.load(file));
        EXPECT_EQ(translator.language(), QLatin1String(row.tag));
        // Every file translates every text: the placeholder source among them.
        EXPECT_FALSE(translator.translate("VantoraLinguist", "exportCancelWarn?").isEmpty());
    }
}

TEST_F(Languages, NamesAreComparedExactlyAndAnythingElseIsEnglish) {
    const std::pair<const char*, int> cases[] = {
        {"japanese", 1}, {"JAPANESE", 1}, {"Japanese ", 1}, {"", 1}, {"Klingon", 1}, {"Japanese", 13},
    };
    for (const auto& [name, index] : cases) {
        EXPECT_EQ(languageIndexFromName(QString::fromLatin1(name)), index) << '"' << name << '"';
    }
    EXPECT_EQ(translationFile(-1), QStringLiteral(":/VantoraLanguage/lang_en.qm"));
    EXPECT_EQ(translationFile(23), QStringLiteral(":/VantoraLanguage/lang_en.qm"));
}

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

TEST_F(Languages, SetLanguageEmitsOnlyOnAChange) {
    LanguageManager manager;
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
    manager.setProperty("language", 13);
    EXPECT_EQ(manager.property("language").toInt(), 13);
    EXPECT_EQ(changed.count(), 5);
}

TEST_F(Languages, AnIndexOutsideTheTableLoadsEnglishAndIsKept) {
    LanguageManager manager;
    manager.setLanguage(9);
    QSignalSpy changed(&manager, &LanguageManager::languageChanged);
    manager.setLanguage(42);
    EXPECT_EQ(manager.language(), 42);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(translated("Login"), QStringLiteral("Log in"));
}

TEST_F(Languages, TheTranslatorLeavesWithItsManager) {
    {
        LanguageManager manager;
        manager.setLanguage(1);
        ASSERT_EQ(translated("Login"), QStringLiteral("Log in"));
    }
    EXPECT_EQ(translated("Login"), QStringLiteral("Login"));
}

TEST_F(Languages, ASwitchRewordsABoundVantoraLinguistText) {
    LanguageManager manager;
    manager.setLanguage(1);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(&manager, &LanguageManager::languageChanged, &engine, &QQmlEngine::retranslate);
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport VantoraLanguage 1.0\n"
                      "QtObject { property string shown: VantoraLinguist.login\n"
                      "           property string warn: VantoraLinguist.exportCancelWarn }\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("shown").toString(), QStringLiteral("Log in"));
    EXPECT_TRUE(object->property("warn").toString().startsWith(QStringLiteral("If you cancel")));
    manager.setLanguage(9);
    EXPECT_EQ(object->property("shown").toString(), QStringLiteral("Anmelden"));
    manager.setLanguage(1);
    EXPECT_EQ(object->property("shown").toString(), QStringLiteral("Log in"));
}

// Qt's own dialogs speak the chosen language where Qt has its words (Debian's
// qttranslations5-l10n), change with it, and are English where it has none (Greek).
TEST_F(Languages, QtsOwnDialogTextsFollowTheLanguage) {
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    LanguageManager manager;
    manager.setLanguage(9);
    ASSERT_EQ(lookIn(), QStringLiteral("Suchen in:")) << "is qttranslations5-l10n installed?";
    EXPECT_EQ(cancel(), QStringLiteral("Abbrechen"));
    manager.setLanguage(13);
    EXPECT_EQ(lookIn(), QStringLiteral("アドレス:"));
    manager.setLanguage(16);
    EXPECT_EQ(cancel(), QStringLiteral("Cancelar"));
    manager.setLanguage(10);
    EXPECT_EQ(lookIn(), QStringLiteral("Look in:"));
    manager.setLanguage(9);
    manager.setLanguage(1);
    EXPECT_EQ(lookIn(), QStringLiteral("Look in:"));
}
