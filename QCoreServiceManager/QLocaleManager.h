#pragma once

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>

#include <mutex>

// The locale of the user-interface language and the date and time formats derived from it,
// in which the whole user interface shows times. Until the first setLocale every format,
// and so every text, is empty.
class QLocaleManager : public QObject {
    Q_OBJECT
public:
    static QLocaleManager* Instance();

    // The locale and date-time format as they stood at one moment. A worker formats a whole
    // pass from one snapshot, so a language switch meanwhile neither races with it nor
    // leaves the pass in two formats.
    struct DateTimeSnapshot {
        QLocale locale;
        QString dateTimeFormat;
        QString dateTimeFromMsec(qint64 utcTimeMsec) const;
    };

    explicit QLocaleManager(QObject* parent = nullptr);

    // A language name outside the known set keeps the current locale; the formats are
    // derived again either way.
    void setLocale(QString language);
    QLocale locale() const { return m_locale; }
    QString dateTimeFormat() const { return m_dateTimeFormat; }
    QString dateTime24hFormat() const { return m_dateTime24hFormat; }
    QString clockFormat() const { return m_clockFormat; }
    // Safe from any thread.
    DateTimeSnapshot dateTimeSnapshot() const;

    Q_INVOKABLE QString getDate(QDateTime dateTime);
    Q_INVOKABLE QString getDateFromMsec(qint64 utcTimeMsec);
    Q_INVOKABLE QString getDateTime(QDateTime dateTime);
    Q_INVOKABLE QString getDateTimeFromMsec(qint64 utcTimeMsec);
    Q_INVOKABLE QString getDateTimeFromSec(qint64 utcTimeSec);
    Q_INVOKABLE QString getDateTime24h(QDateTime dateTime);
    Q_INVOKABLE QString getDateTime24h(qint64 utcTimeMsec);
    Q_INVOKABLE QString getClock();
    Q_INVOKABLE QString getDateFormat();
    Q_INVOKABLE QString getYearMonth(QDateTime dateTime);
    Q_INVOKABLE QString getMonth(QDateTime dateTime);

private:
    QString format(const QDateTime& dateTime, const QString& format) const;

    // Held while setLocale writes and while a snapshot is taken; the GUI thread's own reads
    // need no lock, since only it writes. A standard mutex, so that ThreadSanitizer sees it.
    mutable std::mutex m_snapshotMutex;
    QLocale m_locale;
    QString m_dateFormat;
    QString m_dateTimeFormat;
    QString m_dateTime24hFormat;
    QString m_clockFormat;
};
