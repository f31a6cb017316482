/*
 * Switches the language of the running program and picks the start-up font, both by one index into
 * a fixed table of languages. setLanguage() turns the index into a translation file and a Qt
 * locale through the table, swaps two long-lived translators and then signals the change. A
 * language given by name is first turned into its index, with English for an unknown name.
 * setupFontFamily() stands apart: it works on the application object and does not follow later
 * language changes.
 */
#include "LanguageManager.h"

#include "Logging.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QStringList>

#include <array>

namespace {
constexpr const char* kTag = "[LanguageManager] ";
} // namespace

namespace Vantora::Viewer {
namespace {

// One language under its three keys: the English name that is matched against settings, the code
// inside the translation file name, and the locale for Qt's own texts.
struct LanguageRow {
    const char* name;
    const char* code;
    const char* locale;  // of Qt's base translation
};

// In the order of the `Language` enumeration.
constexpr std::array<LanguageRow, kLanguageCount> kLanguages = {{
    {"Korean", "ko", "ko_KR"},       {"English", "en", "en_US"},    {"Chinese", "zh-cn", "zh_CN"},
    {"Croatian", "hr", "hr_HR"},     {"Czech", "cs", "cs_CZ"},      {"Danish", "da", "da_DK"},
    {"Dutch", "nl", "nl_NL"},        {"Finnish", "sv-fi", "sv_FI"}, {"French", "fr", "fr_FR"},
    {"German", "de", "de_DE"},       {"Greek", "el", "el_GR"},      {"Hungarian", "hu", "hu_HU"},
    {"Italian", "it", "it_IT"},      {"Japanese", "ja", "ja_JP"},   {"Norwegian", "nb", "nb_NO"},
    {"Polish", "pl", "pl_PL"},       {"Portuguese", "pt", "pt_BR"}, {"Romanian", "ro", "ro_RO"},
    {"Russian", "ru", "ru_RU"},      {"Serbian", "sr", "sr_RS"},    {"Spanish", "es", "es_ES"},
    {"Taiwanese", "zh-tw", "zh_TW"}, {"Turkish", "tr", "tr_TR"},
}};
constexpr int kEnglish = 1;

// Guards each lookup by index: -1 or 23 gives the English row, since the table ends at 22.
const LanguageRow& row(int index) {
    return index >= 0 && index < kLanguageCount ? kLanguages[static_cast<std::size_t>(index)] : kLanguages[kEnglish];
}

const QStringList kKoreanFonts = {
    QStringLiteral(":/Assets/font/Noto_Sans_KR/NotoSansKR-Bold.otf"),
    QStringLiteral(":/Assets/font/Noto_Sans_KR/NotoSansKR-Regular.otf"),
};
const QStringList kLatinFonts = {
    QStringLiteral(":/Assets/font/Noto_Sans/NotoSans-Regular.ttf"),
    QStringLiteral(":/Assets/font/Noto_Sans/NotoSans-Italic.ttf"),
    QStringLiteral(":/Assets/font/Noto_Sans/NotoSans-Bold.ttf"),
    QStringLiteral(":/Assets/font/Noto_Sans/NotoSans-BoldItalic.ttf"),
};

std::string fontText(const QFont& font) {
    return font.toString().toStdString();
}

} // namespace

QString languageName(int index) {
    return QString::fromLatin1(row(index).name);
}

// Index 21, for example, gives ":/VantoraLanguage/lang_zh-tw.qm".
QString translationFile(int index) {
    return QStringLiteral(":/VantoraLanguage/lang_%1.qm").arg(QLatin1String(row(index).code));
}

QLocale qtBaseLocale(int index) {
    return QLocale(QLatin1String(row(index).locale));
}

} // namespace Vantora::Viewer

LanguageManager::LanguageManager(QObject* parent) : QObject(parent) {}

// The application keeps plain pointers to installed translators, so both are taken out while the
// members still exist.
LanguageManager::~LanguageManager() {
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::removeTranslator(&m_qtTranslator);
}

void LanguageManager::setLanguage(int index) {
    // The index starts at -1, so the first call with a table index gets past this test, also for
    // Korean at 0.
    if (index == m_language) {
        return;
    }
    // One translator object serves all languages, so it is taken out before load() replaces its
    // content. When the load fails it stays out, and the source texts show.
    QCoreApplication::removeTranslator(&m_translator);
    if (m_translator.load(Vantora::Viewer::translationFile(index))) {
        QCoreApplication::installTranslator(&m_translator);
    } else {
        VLOG_DEBUG(kTag, "set will be default language.");
    }
    // Qt's own dialogs follow; a language Qt has no words for keeps them in English.
    QCoreApplication::removeTranslator(&m_qtTranslator);
    const QLocale locale = Vantora::Viewer::qtBaseLocale(index);
    // The load tries names from the specific to the general, for German qtbase_de_DE.qm and later
    // qtbase_de.qm.
    if (m_qtTranslator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&m_qtTranslator);
    } else {
        VLOG_DEBUG(kTag, "no Qt base translation for {}", locale.name().toStdString());
    }
    // Stored and signalled last, so a listener finds the new index and both translators already
    // switched.
    m_language = index;
    emit languageChanged();
}

void LanguageManager::setLanguageString(QString& lang) {
    VLOG_DEBUG(kTag, "LanguageManager::setLanguageString:{}", lang.toStdString());
    setLanguage(languageIndexFromName(lang));
}

int languageIndexFromName(const QString& name) {
    for (int i = 0; i < Vantora::Viewer::kLanguageCount; ++i) {
        if (name == QLatin1String(Vantora::Viewer::kLanguages[static_cast<std::size_t>(i)].name)) {
            return i;
        }
    }
    return Vantora::Viewer::kEnglish;
}

void setupFontFamily(QGuiApplication& application, int language) {
    using namespace Vantora::Viewer;
    VLOG_DEBUG(kTag, "--------setupFontFamily START, language = {}", language);
    const QStringList* files = &kLatinFonts;
    const char* family = kLatinFontFamily;
    // 0 and 13 are Korean and Japanese, 2 and 21 Chinese and Taiwanese. These are positions in
    // kLanguages, so reordering the table means changing them too.
    if (language == 0 || language == 13) {
        files = &kKoreanFonts;
        family = kKoreanFontFamily;
    } else if (language == 2 || language == 21) {
        return;
    }
    for (const QString& path : *files) {
        const int id = QFontDatabase::addApplicationFont(path);
        // One font that cannot be added ends the set-up: the application font stays as it was,
        // though fonts added earlier in the loop remain in the database.
        if (id < 0) {
            VLOG_INFO(kTag, "Cannot add font, path={}", path.toStdString());
            return;
        }
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        VLOG_DEBUG(kTag, "Add font into font database, path={}, family={}", path.toStdString(),
                   families.isEmpty() ? std::string() : families.first().toStdString());
    }
    VLOG_DEBUG(kTag, ">> Current Font settings:{}", fontText(application.font()));
    // The family comes from the constant and not from the names the files reported, so the
    // constant has to match the family inside the font files.
    QFont font(QString::fromLatin1(family));
    font.setItalic(false);
    application.setFont(font);
    VLOG_DEBUG(kTag, ">> New Font settings:{}", fontText(application.font()));
    VLOG_DEBUG(kTag, "--------setupFontFamily END");
}
