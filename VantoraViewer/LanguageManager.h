#pragma once

// The translators of the process, switched by language index (the `Language` enumeration of
// "Vantora.Define"): the program's texts and Qt's own, and the fonts that suit the start
// language.
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTranslator>

class QGuiApplication;

namespace Vantora::Viewer {

// Noto Sans KR, which the Korean and Japanese texts are drawn with, is in no Debian package:
// the resources carry fonts-noto-cjk's collection under the Noto Sans KR file names, and this
// is the family it gives.
inline constexpr const char* kKoreanFontFamily = "Noto Sans CJK KR";
inline constexpr const char* kLatinFontFamily = "Noto Sans";

inline constexpr int kLanguageCount = 23;

// The language's English name as the local settings store it ("Finnish"), and the
// translation file (":/VantoraLanguage/lang_sv-fi.qm"); English's for an index outside the table.
QString languageName(int index);
QString translationFile(int index);
// The locale whose Qt base translation ("qtbase_<locale>.qm" of Qt's translations folder)
// words Qt's own dialogs in the language; English's for an index outside the table.
QLocale qtBaseLocale(int index);

} // namespace Vantora::Viewer

class LanguageManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(int language READ language WRITE setLanguage NOTIFY languageChanged)
public:
    explicit LanguageManager(QObject* parent = nullptr);
    ~LanguageManager() override;

    int language() const { return m_language; }
    void setLanguage(int index);

public slots:
    void setLanguageString(QString& lang);

signals:
    void languageChanged();

private:
    QTranslator m_translator;
    // Qt's own texts (the widget file dialog's, for one) in the same language.
    QTranslator m_qtTranslator;
    int m_language = -1;
};

// The index of a language name of the table, compared exactly; English (1) for any other.
int languageIndexFromName(const QString& name);

// Adds the fonts of the language to the application font database and makes their family
// the application font; Chinese and Taiwanese keep the platform's font.
void setupFontFamily(QGuiApplication& application, int language);
