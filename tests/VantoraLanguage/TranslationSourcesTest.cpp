// The translation sources as a translator and Qt's tools see them: every language file carries
// every text of the VantoraLinguist definition, finished, with the placeholders and line breaks
// of the English wording, a count's text in every plural form of its language; every text the
// program's views and view models name is in the definition; and lupdate merges a changed
// definition without losing translations.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "TsText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace {

// The macro must expand to a string literal, since it is joined to the path at compile time. The
// tests read the source tree itself.
const QString kLanguageDir = QStringLiteral(VANTORA_SOURCE_DIR "/VantoraLanguage");
const char* const kLupdate = "/usr/lib/qt5/bin/lupdate";

// (source, disambiguation) as Qt keys a message.
using Key = std::pair<QString, QString>;

// ReadTs fills either translation or forms, depending on whether the message is marked numerus;
// the other stays empty.
struct Entry {
    QString translation;
    QStringList forms; // a count's text: one per plural form of the language
    QString type;      // empty when finished
};

// An empty error means the file was opened and parsed to its end. After a parse error, messages
// still holds what was read before it.
struct TsFile {
    QString language;
    std::map<Key, Entry> messages;
    QString error;
};

// Reads the file in one forward pass. The start of a message clears the working fields, its child
// elements fill them, and its end tag stores them under source and comment. A file that cannot be
// opened returns at once with only error set.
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
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("TS")) {
                ts.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (xml.name() == QLatin1String("message")) {
                // Cleared for each message, otherwise one without a comment would inherit the
                // comment of the message before it and land under the wrong key.
                source.clear();
                comment.clear();
                entry = {};
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (xml.name() == QLatin1String("source")) {
                source = readTsText(xml);
            } else if (xml.name() == QLatin1String("comment")) {
                comment = readTsText(xml);
            } else if (xml.name() == QLatin1String("translation")) {
                entry.type = xml.attributes().value(QLatin1String("type")).toString();
                // A count keeps its wordings in numerusform children. The translation element is
                // left unread here so that the loop goes on to meet them.
                if (!numerus) {
                    entry.translation = readTsText(xml);
                }
            } else if (xml.name() == QLatin1String("numerusform")) {
                entry.forms << readTsText(xml);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // A repeated key overwrites the earlier entry. A message without a comment has an
            // empty second part, which compares equal to a null QString, so lookups with QString()
            // find it.
            ts.messages[{source, comment}] = entry;
        }
    }
    // atEnd() also turns true on a parse error, so the loop ends the same way for a broken file
    // and only this check tells them apart.
    if (xml.hasError()) {
        ts.error = xml.errorString();
    }
    return ts;
}

struct Text {
    Key key;
    bool count = false; // a function of the number with the language's plural forms
};

// The texts of the definition: qsTr("source") or qsTr("source", "disambiguation") per property,
// qsTr("source", "disambiguation", n) per count function.
std::map<QString, Text> ReadDefinition(const QString& path) {
    QFile file(path);
    // The ASSERT macros need a void function, so a failed open is only recorded here. The map then
    // comes back empty, which the size check in the first test also rejects.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    // Inside the quotes the pattern steps over a backslash together with the character after it,
    // so an escaped quote does not end the text. The third group is null when there is no
    // disambiguation.
    static const QRegularExpression property(
        QStringLiteral(R"re(readonly property string (\w+): qsTr\("((?:[^"\\]|\\.)*)"(?:, "((?:[^"\\]|\\.)*)")?\))re"));
    // Matches only one-line functions written exactly in this form, with a parameter called n. A
    // function laid out differently is not picked up as a text.
    static const QRegularExpression count(
        QStringLiteral(R"re(function (\w+)\(n\) \{ return qsTr\("((?:[^"\\]|\\.)*)", "((?:[^"\\]|\\.)*)", n\) \})re"));
    // Turns the QML spelling into the text the .ts file holds: say \"hi\" becomes say "hi".
    // Without it, texts with quotes would not match their keys.
    auto unescape = [](QString s) {
        s.replace(QLatin1String("\\\""), QLatin1String("\""));
        s.replace(QLatin1String("\\\\"), QLatin1String("\\"));
        return s;
    };
    std::map<QString, Text> texts;
    // Iterating over pointers lets the address tell the patterns apart: a match of the second one
    // marks the text as a count.
    for (const QRegularExpression* pattern : {&property, &count}) {
        auto it = pattern->globalMatch(text);
        while (it.hasNext()) {
            const auto match = it.next();
            texts[match.captured(1)] = {{unescape(match.captured(2)), unescape(match.captured(3))}, pattern == &count};
        }
    }
    return texts;
}

// How many plural forms Qt gives a count's text in the language of the file.
int PluralForms(const QString& file) {
    static const QHash<QString, int> forms{
        {"lang_cs.ts", 3}, {"lang_hr.ts", 3}, {"lang_pl.ts", 3},    {"lang_ro.ts", 3},
        {"lang_ru.ts", 3}, {"lang_sr.ts", 3}, {"lang_hu.ts", 1},    {"lang_ja.ts", 1},
        {"lang_ko.ts", 1}, {"lang_tr.ts", 1}, {"lang_zh-cn.ts", 1}, {"lang_zh-tw.ts", 1},
    };
    // Files not in the table have two forms: lang_de.ts gives 2, lang_pl.ts gives 3. A new
    // language with another number needs its own row.
    return forms.value(file, 2);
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
    // Guards against patterns that no longer fit the definition: with an empty map the loops below
    // would check nothing and pass.
    ASSERT_GT(texts.size(), 500u);
    const TsFile english = ReadTs(kLanguageDir + QStringLiteral("/lang_en.ts"));
    ASSERT_TRUE(english.error.isEmpty()) << english.error.toStdString();
    const QStringList files = LanguageFiles();
    // An exact number, so a lost file is noticed; adding a language means raising it.
    ASSERT_EQ(files.size(), 23);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const TsFile ts = ReadTs(kLanguageDir + QLatin1Char('/') + name);
        ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
        EXPECT_FALSE(ts.language.isEmpty());
        for (const auto& [id, text] : texts) {
            const auto found = ts.messages.find(text.key);
            if (found == ts.messages.end()) {
                ADD_FAILURE() << id.toStdString() << ": missing";
                // Goes on to the next text, so one run reports all the missing ones.
                continue;
            }
            const Entry& entry = found->second;
            EXPECT_TRUE(entry.type.isEmpty()) << id.toStdString() << ": " << entry.type.toStdString();
            const auto reference = english.messages.find(text.key);
            // For a count the last English form is the yardstick. Every form in every language,
            // the English singular included, must carry the same markers as that one.
            const QString englishWording = reference == english.messages.end() ? QString()
                                           : text.count && !reference->second.forms.isEmpty()
                                               ? reference->second.forms.last()
                                               : reference->second.translation;
            const QStringList wordings = text.count ? entry.forms : QStringList{entry.translation};
            if (text.count) {
                EXPECT_EQ(entry.forms.size(), PluralForms(name)) << id.toStdString();
            }
            for (const QString& wording : wordings) {
                EXPECT_FALSE(wording.trimmed().isEmpty()) << id.toStdString() << ": empty";
                // Without an English entry there is nothing to compare with. The gap itself is
                // reported when the loop reaches lang_en.ts, which the file pattern also matches.
                if (reference != english.messages.end()) {
                    EXPECT_EQ(Markers(wording), Markers(englishWording))
                        << id.toStdString() << ": \"" << wording.toStdString() << "\"";
                }
            }
        }
        // Nothing left over from texts that are gone.
        for (const auto& [key, entry] : ts.messages) {
            EXPECT_NE(entry.type, QLatin1String("vanished")) << key.first.toStdString();
            EXPECT_NE(entry.type, QLatin1String("obsolete")) << key.first.toStdString();
        }
    }
}

// The views name a text by its id (VantoraLinguist.exportVideo), the view models by its source
// text in the context "VantoraLinguist", directly or through a file's one-line helper (linguist,
// translated). A name the definition lacks shows its id as nothing and its source untranslated.
TEST(TranslationSources, EveryTextTheProgramNamesIsInTheDefinition) {
    const auto texts = ReadDefinition(kLanguageDir + QStringLiteral("/VantoraLinguist.qml"));
    // Holds source texts alone, so the lookup by source below ignores disambiguations.
    QSet<QString> sources;
    for (const auto& [id, text] : texts) {
        sources.insert(text.key.first);
    }
    static const QRegularExpression byId(QStringLiteral(R"re(\bVantoraLinguist\.(\w+))re"));
    // The first alternative captures the source in group 1 after the context name, the second in
    // group 2 when a helper is called with a single string literal. Calls that pass a variable are
    // not matched.
    static const QRegularExpression bySource(QStringLiteral(
        R"re((?:\btranslate|\bQT_TRANSLATE_NOOP|\bqsTranslate)\(\s*"VantoraLinguist"\s*,\s*"((?:[^"\\]|\\.)*)"|\b(?:linguist|translated)\(\s*"((?:[^"\\]|\\.)*)"\s*\))re"));
    int files = 0;
    for (const char* folder : {"VantoraViewer", "VantoraMediaFramework", "VantoraStyle", "QCoreServiceManager"}) {
        QDirIterator it(
            QStringLiteral(VANTORA_SOURCE_DIR "/") + QLatin1String(folder),
            {QStringLiteral("*.qml"), QStringLiteral("*.js"), QStringLiteral("*.cpp"), QStringLiteral("*.h")},
            QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QString code = QString::fromUtf8(file.readAll());
            ++files;
            const bool qml = path.endsWith(QLatin1String(".qml")) || path.endsWith(QLatin1String(".js"));
            // The qml flag sits in the loop condition, so C++ files skip the search by id and go
            // through the search by source only.
            for (auto match = byId.globalMatch(code); qml && match.hasNext();) {
                const QString id = match.next().captured(1);
                EXPECT_TRUE(texts.count(id)) << path.toStdString() << ": VantoraLinguist." << id.toStdString();
            }
            for (auto match = bySource.globalMatch(code); match.hasNext();) {
                const auto found = match.next();
                // A group that took no part in the match is null, which tells which alternative
                // matched.
                QString source = found.captured(1).isNull() ? found.captured(2) : found.captured(1);
                source.replace(QLatin1String("\\\""), QLatin1String("\""));
                EXPECT_TRUE(sources.contains(source)) << path.toStdString() << ": \"" << source.toStdString() << "\"";
            }
        }
    }
    // A folder that was moved or renamed yields no files rather than an error; this lower bound
    // keeps the test from passing on an empty scan.
    EXPECT_GT(files, 300);
}

TEST(TranslationSources, LupdateKeepsTheTranslationsAndMarksAChangedTextUnfinished) {
    if (!QFile::exists(QString::fromLatin1(kLupdate))) {
        FAIL() << kLupdate << " is missing: install the Debian package qttools5-dev-tools";
    }
    // lupdate rewrites the .ts file in place, so it works on copies that vanish with the
    // directory.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString definition = dir.filePath(QStringLiteral("VantoraLinguist.qml"));
    const QString german = dir.filePath(QStringLiteral("lang_de.ts"));
    ASSERT_TRUE(QFile::copy(kLanguageDir + QStringLiteral("/VantoraLinguist.qml"), definition));
    ASSERT_TRUE(QFile::copy(kLanguageDir + QStringLiteral("/lang_de.ts"), german));
    // QFile::copy carries the permissions over, so copies from a read-only source tree could not
    // be written without this.
    QFile::setPermissions(definition, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::setPermissions(german, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Taken before lupdate runs, as the same file is overwritten by it.
    const TsFile before = ReadTs(german);

    // The source of one text changes, as when its wording is corrected.
    QFile file(definition);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QString old = QStringLiteral("qsTr(\"Export video\")");
    // If the text were not there, the replacement would do nothing and the run would prove nothing
    // about changed sources.
    ASSERT_TRUE(text.contains(old));
    text.replace(old, QStringLiteral("qsTr(\"Export the video\")"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();

    QProcess lupdate;
    // With -no-obsolete, messages whose source is gone are dropped rather than kept as vanished,
    // which is why the old text must be absent afterwards.
    lupdate.start(QString::fromLatin1(kLupdate),
                  {definition, QStringLiteral("-ts"), german, QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-no-obsolete"), QStringLiteral("-silent")});
    // Also false when the process could not start, so the exit code is read only after a real run.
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
        // Must be an ASSERT, since the iterator is dereferenced in the next lines.
        ASSERT_NE(now, after.messages.end()) << key.first.toStdString();
        EXPECT_EQ(now->second.translation, entry.translation) << key.first.toStdString();
        EXPECT_EQ(now->second.type, entry.type) << key.first.toStdString();
        ++kept;
    }
    // Exactly one message may have been skipped, the one with the changed source; all the others
    // must have been found again.
    EXPECT_EQ(kept + 1, before.messages.size());
}
