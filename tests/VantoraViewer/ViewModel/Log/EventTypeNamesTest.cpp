// The event-type names of the event log, the event search and the system log: a type is named
// by its English wording looked up as a text of its own, so that every language shows what
// it gives that wording (the event panel's word), not what it gives the bare key.
#include "LanguageManager.h"
#include "Model/BaseTreeItemInfo.h"
#include "Model/BaseTreeModel.h"
#include "ViewModel/EventLog/EventLogThread.h"
#include "ViewModel/EventLog/EventTypeNames.h"
#include "ViewModel/FilterTree/EventFilterTreeSourceModel.h"
#include "ViewModel/SystemLog/SystemLogThread.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTextStream>
#include <QTranslator>
#include <QXmlStreamReader>

#include "TsText.h"

#include <gtest/gtest.h>

namespace Vantora::Test {
namespace {

// A language whose file maps the event keys to themselves, as a file without their
// translations does, and words only some of the English wordings.
class KeyEchoingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QLatin1String(context) != QLatin1String("VantoraLinguist")) {
            return {};
        }
        static const QHash<QString, QString> words{{"Motion detection", "Bewegungserkennung"},
                                                   {"Video loss", "Videoverlust"},
                                                   {"Disk full", "Festplatte voll"},
                                                   {"MotionDetection", "MotionDetection"},
                                                   {"Videoloss.Start", "Videoloss.Start"},
                                                   {"SystemEvent.HDDFull", "SystemEvent.HDDFull"}};
        return words.value(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

struct NameCase {
    const char* type;
    const char* name;
};

TEST(EventTypeNames, EveryViewNamesATypeByItsWordingInTheInstalledLanguage) {
    KeyEchoingTranslator german;
    QCoreApplication::installTranslator(&german);
    const NameCase cases[] = {
        {"MotionDetection", "Bewegungserkennung"},
        {"Videoloss.Start", "Videoverlust"},
        {"SystemEvent.HDDFull", "Festplatte voll"},
        // No wording of the language's own: the English one, never the key.
        {"Videoloss.End", "Video recovery"},
        {"VideoAnalytics.Passing", "Video analytics (Passing)"},
        // Names without an English wording (rule names, device events) show as they are.
        {"Rule 7", "Rule 7"},
    };
    EventFilterTreeSourceModel tree;
    QSet<QString> types;
    for (const auto& c : cases) {
        types.insert(QString::fromUtf8(c.type));
    }
    tree.setEventData(types);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const QString expected = QString::fromUtf8(c.name);
        EXPECT_EQ(EventLogThread::getEventName(c.type), expected);
        EXPECT_EQ(SystemLogThread::getEventName(c.type), expected);
        const QModelIndex index = tree.getIndexByValue(QString::fromUtf8(c.type));
        ASSERT_TRUE(index.isValid());
        const auto* row = tree.data(index, BaseTreeModel::kDisplayRole).value<BaseTreeItemInfo*>();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->displayName(), expected);
    }
    QCoreApplication::removeTranslator(&german);
}

// Each real language file names a type as it names the wording the event panel shows for it.
TEST(EventTypeNames, EveryLanguageShowsThePanelsWordForTheSameType) {
    const NameCase panel[] = {{"MotionDetection", "Motion detection"}, {"FaceDetection", "Face detection"},
                              {"Tampering", "Tampering detection"},   {"AudioDetection", "Audio detection"},
                              {"DefocusDetection", "Defocus detection"}, {"FogDetection", "Fog detection"},
                              {"AlarmInput", "Alarm input"},          {"Videoloss", "Video loss"}};
    LanguageManager languages;
    for (int language = 0; language < Vantora::Viewer::kLanguageCount; ++language) {
        languages.setLanguage(language);
        for (const auto& c : panel) {
            SCOPED_TRACE(std::to_string(language) + " " + c.type);
            EXPECT_EQ(EventLogThread::getEventName(c.type), QCoreApplication::translate("VantoraLinguist", c.name));
        }
    }
    languages.setLanguage(1);  // English
}

// The names agree with the translation files: a type's English wording is what the English
// file gives its key, and it is a source text of its own that translators can word.
TEST(EventTypeNames, TheWordingsAreTheTextTablesAndEachIsATextOfItsOwn) {
    QFile file(QStringLiteral(VANTORA_SOURCE_DIR "/VantoraLanguage/lang_en.ts"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QHash<QString, QString> englishOfSource;
    QSet<QString> sources;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("source")) {
            source = readTsText(xml);
            sources.insert(source);
        } else if (xml.name() == QLatin1String("translation")) {
            const QString english = readTsText(xml);
            englishOfSource.insert(source, english.isEmpty() ? source : english);
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    int named = 0;
    for (auto it = englishOfSource.cbegin(); it != englishOfSource.cend(); ++it) {
        const char* english = EventTypeNames::englishName(it.key().toStdString());
        if (!english) {
            continue;
        }
        ++named;
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_EQ(QString::fromUtf8(english), it.value());
        EXPECT_TRUE(sources.contains(QString::fromUtf8(english)));
    }
    EXPECT_EQ(named, 63);
    EXPECT_EQ(EventTypeNames::englishName("Rule 7"), nullptr);
}

} // namespace
} // namespace Vantora::Test
