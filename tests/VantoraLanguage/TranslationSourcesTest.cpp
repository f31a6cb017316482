// The translation sources as a translator and Qt's tools see them: every language file carries
// every text of the VantoraLinguist definition, finished, with the placeholders and line breaks
// of the English wording; and lupdate merges a changed definition without losing translations.

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "TsText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace {

const QString kLanguageDir = QStringLiteral(VANTORA_SOURCE_DIR "/VantoraLanguage");
const char* const kLupdate = "/usr/lib/qt5/bin/lupdate";

// (source, disambiguation) as Qt keys a message.
using Key = std::pair<QString, QString>;

struct Entry {
    QString translation;
    QString type; // empty when finished
};

struct TsFile {
    QString language;
    std::map<Key, Entry> messages;
    QString error;
};

TsFile ReadTs(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString source, comment;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("TS")) {
                ts.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (xml.name() == QLatin1String("message")) {
                source.clear();
                comment.clear();
                entry = {};
            } else if (xml.name() == QLatin1String("source")) {
                source = readTsText(xml);
            } else if (xml.name() == QLatin1String("comment")) {
                comment = readTsText(xml);
            } else if (xml.name() == QLatin1String("translation")) {
                entry.type = xml.attributes().value(QLatin1String("type")).toString();
                entry.translation = readTsText(xml);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            ts.messages[{source, comment}] = entry;
        }
    }
    if (xml.hasError()) {
        ts.error = xml.errorString();
    }
    return ts;
}

// The texts of the definition: qsTr("source") or qsTr("source", "disambiguation") per property.
std::map<QString, Key> ReadDefinition(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression property(
        QStringLiteral(R"re(readonly property string (\w+): qsTr\("((?:[^"\\]|\\.)*)"(?:, "((?:[^"\\]|\\.)*)")?\))re"));
    std::map<QString, Key> texts;
    auto it = property.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        auto unescape = [](QString s) {
            s.replace(QLatin1String("\\\""), QLatin1String("\""));
            s.replace(QLatin1String("\\\\"), QLatin1String("\\"));
            return s;
        };
        texts[match.captured(1)] = {unescape(match.captured(2)), unescape(match.captured(3))};
    }
    return texts;
}

// %1..%99, each counted, and line breaks.
QStringList Markers(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QStringList found;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        found << it.next().captured();
    }
    found.sort();
    for (int i = 0; i < text.count(QLatin1Char('\n')); ++i) {
        found << QStringLiteral("\\n");
    }
    return found;
}

QStringList LanguageFiles() {
    return QDir(kLanguageDir).entryList({QStringLiteral("lang_*.ts")}, QDir::Files, QDir::Name);
}

} // namespace

TEST(TranslationSources, EveryFileTranslatesEveryTextWithTheEnglishPlaceholders) {
    const auto texts = ReadDefinition(kLanguageDir + QStringLiteral("/VantoraLinguist.qml"));
    ASSERT_GT(texts.size(), 500u);
    const TsFile english = ReadTs(kLanguageDir + QStringLiteral("/lang_en.ts"));
    ASSERT_TRUE(english.error.isEmpty()) << english.error.toStdString();
    const QStringList files = LanguageFiles();
    ASSERT_EQ(files.size(), 23);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const TsFile ts = ReadTs(kLanguageDir + QLatin1Char('/') + name);
        ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
        EXPECT_FALSE(ts.language.isEmpty());
        for (const auto& [id, key] : texts) {
            const auto found = ts.messages.find(key);
            if (found == ts.messages.end()) {
                ADD_FAILURE() << id.toStdString() << ": missing";
                continue;
            }
            const Entry& entry = found->second;
            EXPECT_TRUE(entry.type.isEmpty()) << id.toStdString() << ": " << entry.type.toStdString();
            EXPECT_FALSE(entry.translation.trimmed().isEmpty()) << id.toStdString() << ": empty";
            const auto reference = english.messages.find(key);
            if (reference != english.messages.end() && name != QLatin1String("lang_en.ts")) {
                EXPECT_EQ(Markers(entry.translation), Markers(reference->second.translation))
                    << id.toStdString() << ": \"" << entry.translation.toStdString() << "\"";
            }
        }
        // Nothing left over from texts that are gone.
        for (const auto& [key, entry] : ts.messages) {
            EXPECT_NE(entry.type, QLatin1String("vanished")) << key.first.toStdString();
            EXPECT_NE(entry.type, QLatin1String("obsolete")) << key.first.toStdString();
        }
    }
}

TEST(TranslationSources, LupdateKeepsTheTranslationsAndMarksAChangedTextUnfinished) {
    if (!QFile::exists(QString::fromLatin1(kLupdate))) {
        FAIL() << kLupdate << " is missing: install the Debian package qttools5-dev-tools";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString definition = dir.filePath(QStringLiteral("VantoraLinguist.qml"));
    const QString german = dir.filePath(QStringLiteral("lang_de.ts"));
    ASSERT_TRUE(QFile::copy(kLanguageDir + QStringLiteral("/VantoraLinguist.qml"), definition));
    ASSERT_TRUE(QFile::copy(kLanguageDir + QStringLiteral("/lang_de.ts"), german));
    QFile::setPermissions(definition, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::setPermissions(german, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const TsFile before = ReadTs(german);

    // The source of one text changes, as when its wording is corrected.
    QFile file(definition);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QString old = QStringLiteral("qsTr(\"Export video\")");
    ASSERT_TRUE(text.contains(old));
    text.replace(old, QStringLiteral("qsTr(\"Export the video\")"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();

    QProcess lupdate;
    lupdate.start(QString::fromLatin1(kLupdate),
                  {definition, QStringLiteral("-ts"), german, QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-no-obsolete"), QStringLiteral("-silent")});
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const TsFile after = ReadTs(german);
    ASSERT_TRUE(after.error.isEmpty());
    const auto changed = after.messages.find({QStringLiteral("Export the video"), QString()});
    ASSERT_NE(changed, after.messages.end());
    EXPECT_EQ(changed->second.type, QLatin1String("unfinished"));
    EXPECT_EQ(after.messages.count({QStringLiteral("Export video"), QString()}), 0u);
    EXPECT_EQ(after.language, before.language);
    std::size_t kept = 0;
    for (const auto& [key, entry] : before.messages) {
        if (key.first == QLatin1String("Export video")) {
            continue;
        }
        const auto now = after.messages.find(key);
        ASSERT_NE(now, after.messages.end()) << key.first.toStdString();
        EXPECT_EQ(now->second.translation, entry.translation) << key.first.toStdString();
        EXPECT_EQ(now->second.type, entry.type) << key.first.toStdString();
        ++kept;
    }
    EXPECT_EQ(kept + 1, before.messages.size());
}
