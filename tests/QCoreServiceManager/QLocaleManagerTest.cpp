// The formats derived from each language's locale, pinned to the locale data of Debian's
// Qt 5.15.8.
#include "QLocaleManager.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <ostream>

namespace Vantora::Test {
namespace {

// Apart from the language name, the fields are Qt format patterns, not formatted texts. In each
// row dateTime is the date, a space and the clock. dateTime24h differs from dateTime just where
// the clock has AP: there AP is dropped and the hour becomes hh, which Qt then counts from 00 to
// 23, so 14:05:09 shows as 14 and not as 2.
struct LocaleCase {
    const char* language;
    const char* date;
    const char* dateTime;
    const char* dateTime24h;
    const char* clock;
};

// Test names and failure messages show the case by its name.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.language; }

class LocaleFormatTest : public ::testing::TestWithParam<LocaleCase> {};

// The getters are read right after setLocale on a manager of the test's own, so no language
// carries over from another case.
TEST_P(LocaleFormatTest, DerivesTheFormats) {
    const LocaleCase& c = GetParam();
    QLocaleManager manager;
    manager.setLocale(c.language);
    EXPECT_EQ(manager.getDateFormat().toStdString(), c.date);
    EXPECT_EQ(manager.dateTimeFormat().toStdString(), c.dateTime);
    EXPECT_EQ(manager.dateTime24hFormat().toStdString(), c.dateTime24h);
    EXPECT_EQ(manager.clockFormat().toStdString(), c.clock);
    // The year-month caption follows the order of year and month in the date format.
    const QDateTime when(QDate(2026, 3, 7), QTime(14, 5, 9));
    const QString date = manager.getDateFormat();
    // The search ignores case, which is safe in a date-only pattern because it has no minutes to
    // mistake for a month. For "yyyy. M. d." y is at 0 and M at 6, so the caption is "yyyy MMM";
    // for "M/d/yyyy" y is at 4 and M at 0, so it is "MMM yyyy".
    const bool yearFirst = date.indexOf('y', 0, Qt::CaseInsensitive) < date.indexOf('M', 0, Qt::CaseInsensitive);
    EXPECT_EQ(manager.getYearMonth(when), manager.locale().toString(when, yearFirst ? "yyyy MMM" : "MMM yyyy"));
    // The expected text is built from the row's own pattern, so this checks the formatted output
    // apart from the pattern getter.
    EXPECT_EQ(manager.getDateTime24h(when), manager.locale().toString(when, c.dateTime24h));
}

// The language is both the name given to setLocale and the suffix of the test name, so each must
// be unique and made of letters, digits or underscores, as GoogleTest requires.
const LocaleCase kLocaleCases[] = {
    {"Korean", "yyyy. M. d.", "yyyy. M. d. AP h:mm:ss", "yyyy. M. d. hh:mm:ss", "AP h:mm:ss"},
    {"English", "M/d/yyyy", "M/d/yyyy h:mm:ss AP", "M/d/yyyy hh:mm:ss", "h:mm:ss AP"},
    {"Chinese", "yyyy/M/d", "yyyy/M/d APh:mm:ss", "yyyy/M/d hh:mm:ss", "APh:mm:ss"},
    {"Croatian", "dd. MM. yyyy.", "dd. MM. yyyy. HH:mm:ss", "dd. MM. yyyy. HH:mm:ss", "HH:mm:ss"},
    {"Czech", "dd.MM.yyyy", "dd.MM.yyyy H:mm:ss", "dd.MM.yyyy H:mm:ss", "H:mm:ss"},
    {"Danish", "dd.MM.yyyy", "dd.MM.yyyy HH.mm:ss", "dd.MM.yyyy HH.mm:ss", "HH.mm:ss"},
    {"Dutch", "dd-MM-yyyy", "dd-MM-yyyy HH:mm:ss", "dd-MM-yyyy HH:mm:ss", "HH:mm:ss"},
    {"Finnish", "d.M.yyyy", "d.M.yyyy H.mm:ss", "d.M.yyyy H.mm:ss", "H.mm:ss"},
    {"French", "dd/MM/yyyy", "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm:ss", "HH:mm:ss"},
    {"German", "dd.MM.yyyy", "dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy HH:mm:ss", "HH:mm:ss"},
    {"Greek", "d/M/yyyy", "d/M/yyyy h:mm:ss AP", "d/M/yyyy hh:mm:ss", "h:mm:ss AP"},
    {"Hungarian", "yyyy. MM. dd.", "yyyy. MM. dd. H:mm:ss", "yyyy. MM. dd. H:mm:ss", "H:mm:ss"},
    {"Italian", "dd/MM/yyyy", "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm:ss", "HH:mm:ss"},
    {"Japanese", "yyyy/MM/dd", "yyyy/MM/dd H:mm:ss", "yyyy/MM/dd H:mm:ss", "H:mm:ss"},
    {"Norwegian", "dd.MM.yyyy", "dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy HH:mm:ss", "HH:mm:ss"},
    {"Polish", "dd.MM.yyyy", "dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy HH:mm:ss", "HH:mm:ss"},
    {"Portuguese", "dd/MM/yyyy", "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm:ss", "HH:mm:ss"},
    {"Romanian", "dd.MM.yyyy", "dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy HH:mm:ss", "HH:mm:ss"},
    {"Russian", "dd.MM.yyyy", "dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy HH:mm:ss", "HH:mm:ss"},
    {"Serbian", "d.M.yyyy.", "d.M.yyyy. HH:mm:ss", "d.M.yyyy. HH:mm:ss", "HH:mm:ss"},
    {"Spanish", "d/M/yyyy", "d/M/yyyy H:mm:ss", "d/M/yyyy H:mm:ss", "H:mm:ss"},
    {"Taiwanese", "yyyy/M/d", "yyyy/M/d APh:mm:ss", "yyyy/M/d hh:mm:ss", "APh:mm:ss"},
    {"Turkish", "d.MM.yyyy", "d.MM.yyyy HH:mm:ss", "d.MM.yyyy HH:mm:ss", "HH:mm:ss"},
};

// GoogleTest expands the suite when the run starts, so the TEST_P below, though defined later,
// also runs for each row.
INSTANTIATE_TEST_SUITE_P(Locale, LocaleFormatTest, ::testing::ValuesIn(kLocaleCases),
                         [](const auto& info) { return std::string(info.param.language); });

// A snapshot must keep its own locale and pattern: it is taken under one language and used after
// the manager has moved to another.
TEST_P(LocaleFormatTest, ASnapshotFormatsAsTheManagerDidWhenItWasTaken) {
    const LocaleCase& c = GetParam();
    QLocaleManager manager;
    manager.setLocale(c.language);
    // The moment is built in local time, so turning it back into local text gives 14:05:09
    // whatever zone the test runs in.
    const qint64 when = QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9)).toMSecsSinceEpoch();
    const QString expected = manager.getDateTimeFromMsec(when);
    const QLocaleManager::DateTimeSnapshot snapshot = manager.dateTimeSnapshot();
    // The second language must differ from the first, or a snapshot that followed the manager
    // would pass unnoticed. No other row shares Korean's pattern, so Korean serves for all but
    // itself.
    manager.setLocale(std::string(c.language) == "Korean" ? "English" : "Korean");
    EXPECT_EQ(snapshot.dateTimeFromMsec(when), expected);
    EXPECT_EQ(snapshot.dateTimeFormat.toStdString(), c.dateTime);
}

TEST(Locale, TheEnglishTextsOfOneMoment) {
    QLocaleManager manager;
    manager.setLocale("English");
    const QDateTime when(QDate(2026, 3, 7), QTime(14, 5, 9));
    EXPECT_EQ(manager.getDate(when), "3/7/2026");
    EXPECT_EQ(manager.getDateTime(when), "3/7/2026 2:05:09 PM");
    EXPECT_EQ(manager.getDateTime24h(when), "3/7/2026 14:05:09");
    EXPECT_EQ(manager.getYearMonth(when), "Mar 2026");
    EXPECT_EQ(manager.getMonth(when), "Mar");
    const qint64 msec = when.toMSecsSinceEpoch();
    EXPECT_EQ(manager.getDateTimeFromMsec(msec), "3/7/2026 2:05:09 PM");
    // The moment has no milliseconds, so the division loses nothing and both calls must give the
    // same text.
    EXPECT_EQ(manager.getDateTimeFromSec(msec / 1000), "3/7/2026 2:05:09 PM");
    EXPECT_EQ(manager.getDateFromMsec(msec), "3/7/2026");
    EXPECT_EQ(manager.getDateTime24h(msec), "3/7/2026 14:05:09");
}

// Until setLocale is called there is no pattern to format with, and the getters give an empty text
// even for a valid moment.
TEST(Locale, BeforeAnyLanguageEveryTextIsEmpty) {
    QLocaleManager manager;
    const QDateTime when(QDate(2026, 3, 7), QTime(14, 5, 9));
    // The zeros are the epoch, a valid moment in Qt. The loop can't tell which getter failed, so
    // the message prints the text that should have been empty.
    for (const QString& text : {manager.getDate(when), manager.getDateTime(when), manager.getDateTime24h(when),
                                manager.getDateTime24h(when.toMSecsSinceEpoch()), manager.getClock(),
                                manager.getDateFormat(), manager.getYearMonth(when), manager.getMonth(when),
                                manager.getDateFromMsec(0), manager.getDateTimeFromMsec(0), manager.getDateTimeFromSec(0),
                                manager.dateTimeSnapshot().dateTimeFromMsec(0)}) {
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    }
}

// An unmatched name leaves the locale in place, be it one set earlier or the default one, and the
// formats are there afterwards in both cases.
TEST(Locale, AnUnknownNameKeepsTheLocaleAndStillDerivesTheFormats) {
    QLocaleManager manager;
    manager.setLocale("German");
    manager.setLocale("english"); // names are compared exactly
    EXPECT_EQ(manager.locale().language(), QLocale::German);
    EXPECT_EQ(manager.getDateFormat(), "dd.MM.yyyy");

    // The default locale depends on the machine, so the test compares with QLocale() and asks only
    // for some date format, not a fixed one.
    QLocaleManager fresh;
    fresh.setLocale("Klingon");
    EXPECT_EQ(fresh.locale(), QLocale());
    EXPECT_FALSE(fresh.getDateFormat().isEmpty());
}

// This compares addresses only. The other tests build their own managers, so the languages they
// set never reach the shared one.
TEST(Locale, TheInstanceIsOneObject) { EXPECT_EQ(QLocaleManager::Instance(), QLocaleManager::Instance()); }

} // namespace
} // namespace Vantora::Test
