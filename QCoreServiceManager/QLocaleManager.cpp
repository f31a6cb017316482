/*
 * Turns a language name into a Qt locale, derives four format strings from it and writes dates and
 * times with them. setLocale does all the deriving and has to run first, because the text
 * functions return an empty string as long as their format is empty. Most getters go through
 * format() with one of the stored strings; getYearMonth and getMonth use fixed patterns and take
 * only the language from the locale. dateTimeSnapshot copies the locale and one format under the
 * mutex, so that its holder can format without touching the manager again.
 */
#include "QLocaleManager.h"

#include <QDebug>
#include <QLoggingCategory>

#include <map>
#include <utility>

namespace {

// setLocale reports the formats on Qt's own message output.
Q_LOGGING_CATEGORY(lcLocale, "vantora.locale")

const std::map<QString, std::pair<QLocale::Language, QLocale::Country>>& languages() {
    // The keys are matched exactly, case included. The country matters as much as the language:
    // "Chinese" and "Taiwanese" share QLocale::Chinese and differ only in the country, which
    // selects other formats.
    static const std::map<QString, std::pair<QLocale::Language, QLocale::Country>> table = {
        {"Korean", {QLocale::Korean, QLocale::SouthKorea}},
        {"English", {QLocale::English, QLocale::UnitedStates}},
        {"Chinese", {QLocale::Chinese, QLocale::China}},
        {"Croatian", {QLocale::Croatian, QLocale::Croatia}},
        {"Czech", {QLocale::Czech, QLocale::CzechRepublic}},
        {"Danish", {QLocale::Danish, QLocale::Denmark}},
        {"Dutch", {QLocale::Dutch, QLocale::Netherlands}},
        {"Finnish", {QLocale::Finnish, QLocale::Finland}},
        {"French", {QLocale::French, QLocale::France}},
        {"German", {QLocale::German, QLocale::Germany}},
        {"Greek", {QLocale::Greek, QLocale::Greece}},
        {"Hungarian", {QLocale::Hungarian, QLocale::Hungary}},
        {"Italian", {QLocale::Italian, QLocale::Italy}},
        {"Japanese", {QLocale::Japanese, QLocale::Japan}},
        {"Norwegian", {QLocale::NorwegianBokmal, QLocale::Norway}},
        {"Polish", {QLocale::Polish, QLocale::Poland}},
        {"Portuguese", {QLocale::Portuguese, QLocale::Portugal}},
        {"Romanian", {QLocale::Romanian, QLocale::Romania}},
        {"Russian", {QLocale::Russian, QLocale::RussianFederation}},
        {"Serbian", {QLocale::Serbian, QLocale::Serbia}},
        {"Spanish", {QLocale::Spanish, QLocale::Spain}},
        {"Taiwanese", {QLocale::Chinese, QLocale::Taiwan}},
        {"Turkish", {QLocale::Turkish, QLocale::Turkey}},
    };
    return table;
}

// Makes "M/d/yy" into "M/d/yyyy". The check comes first because replacing "yy" inside an existing
// "yyyy" would double it to eight letters.
QString withFullYear(QString format) {
    if (!format.contains("yyyy")) {
        format.replace("yy", "yyyy");
    }
    return format;
}

// Makes "h:mm AP" into "h:mm:ss AP"; a format that already holds an "s" is left as it is.
QString withSeconds(QString format) {
    if (!format.contains("s")) {
        format.replace("mm", "mm:ss");
    }
    return format;
}

} // namespace

// Built on the first call, which C++ makes thread-safe, and without a parent, so that no other
// QObject deletes it.
QLocaleManager* QLocaleManager::Instance() {
    static QLocaleManager instance(nullptr);
    return &instance;
}

QLocaleManager::QLocaleManager(QObject* parent) : QObject(parent) {}

void QLocaleManager::setLocale(QString language) {
    // Held to the end of the function, so that dateTimeSnapshot cannot pair a new locale with an
    // old format.
    std::lock_guard<std::mutex> lock(m_snapshotMutex);
    const auto found = languages().find(language);
    if (found != languages().end()) {
        m_locale = QLocale(found->second.first, found->second.second);
    }
    // If the very first call has an unknown name, the formats come from the default-constructed
    // QLocale, so they are still filled.
    m_dateFormat = withFullYear(m_locale.dateFormat(QLocale::ShortFormat));
    m_dateTimeFormat = withSeconds(withFullYear(m_locale.dateTimeFormat(QLocale::ShortFormat)));

    // Qt counts "h" from 1 to 12 only while the format holds an AM/PM mark, so dropping the mark
    // switches to 24 hours. "M/d/yyyy h:mm:ss AP" becomes "M/d/yyyy hh:mm:ss", and "AP h:mm:ss"
    // becomes "hh:mm:ss". A format that already has "hh" is skipped, since "h:" would match inside
    // it and give "hhh:".
    m_dateTime24hFormat = m_dateTimeFormat;
    if (!m_dateTime24hFormat.contains("hh") && m_dateTime24hFormat.contains("h:") &&
        (m_dateTime24hFormat.contains("AP") || m_dateTime24hFormat.contains("ap"))) {
        m_dateTime24hFormat.replace("AP h:", "h:");
        m_dateTime24hFormat.replace("h:", "hh:");
        m_dateTime24hFormat.replace(":ss AP", ":ss");
        m_dateTime24hFormat.remove("AP");
        m_dateTime24hFormat.remove("ap");
    }
    // Taken from the locale's time format, so the clock keeps the locale's own 12-hour or 24-hour
    // style.
    m_clockFormat = withSeconds(m_locale.timeFormat(QLocale::ShortFormat));
    qCDebug(lcLocale) << "QLocaleManager::setLocale()" << m_dateTimeFormat << m_dateTime24hFormat << m_clockFormat;
}

QLocaleManager::DateTimeSnapshot QLocaleManager::dateTimeSnapshot() const {
    std::lock_guard<std::mutex> lock(m_snapshotMutex);
    return DateTimeSnapshot{m_locale, m_dateTimeFormat};
}

// Works on the copied members alone and follows the same rule as format(): an empty format gives
// an empty text.
QString QLocaleManager::DateTimeSnapshot::dateTimeFromMsec(qint64 utcTimeMsec) const {
    return dateTimeFormat.isEmpty()
               ? QString()
               : locale.toString(QDateTime::fromMSecsSinceEpoch(utcTimeMsec, Qt::LocalTime), dateTimeFormat);
}

QString QLocaleManager::format(const QDateTime& dateTime, const QString& format) const {
    // An empty format would make QLocale fall back to a default one; until setLocale the
    // texts stay empty.
    return format.isEmpty() ? QString() : m_locale.toString(dateTime, format);
}

QString QLocaleManager::getDate(QDateTime dateTime) { return format(dateTime, m_dateFormat); }

QString QLocaleManager::getDateFromMsec(qint64 utcTimeMsec) {
    return format(QDateTime::fromMSecsSinceEpoch(utcTimeMsec, Qt::LocalTime), m_dateFormat);
}

QString QLocaleManager::getDateTime(QDateTime dateTime) { return format(dateTime, m_dateTimeFormat); }

QString QLocaleManager::getDateTimeFromMsec(qint64 utcTimeMsec) {
    return format(QDateTime::fromMSecsSinceEpoch(utcTimeMsec, Qt::LocalTime), m_dateTimeFormat);
}

QString QLocaleManager::getDateTimeFromSec(qint64 utcTimeSec) {
    return format(QDateTime::fromSecsSinceEpoch(utcTimeSec, Qt::LocalTime), m_dateTimeFormat);
}

QString QLocaleManager::getDateTime24h(QDateTime dateTime) { return format(dateTime, m_dateTime24hFormat); }

QString QLocaleManager::getDateTime24h(qint64 utcTimeMsec) {
    return format(QDateTime::fromMSecsSinceEpoch(utcTimeMsec, Qt::LocalTime), m_dateTime24hFormat);
}

QString QLocaleManager::getClock() { return format(QDateTime::currentDateTime(), m_clockFormat); }

QString QLocaleManager::getDateFormat() { return m_dateFormat; }

QString QLocaleManager::getYearMonth(QDateTime dateTime) {
    if (m_dateFormat.isEmpty()) {
        return QString();
    }
    // The order of year and month follows the locale's date format. "yyyy. M. d." has the year at
    // 0 and the month at 6, which gives "yyyy MMM"; "M/d/yyyy" has them at 5 and 0, which gives
    // "MMM yyyy". A format without a year (-1) also takes the second form.
    const int year = m_dateFormat.indexOf('y', 0, Qt::CaseInsensitive);
    const int month = m_dateFormat.indexOf('M', 0, Qt::CaseInsensitive);
    return m_locale.toString(dateTime, year >= 0 && year < month ? "yyyy MMM" : "MMM yyyy");
}

QString QLocaleManager::getMonth(QDateTime dateTime) {
    return m_dateFormat.isEmpty() ? QString() : m_locale.toString(dateTime, "MMM");
}
