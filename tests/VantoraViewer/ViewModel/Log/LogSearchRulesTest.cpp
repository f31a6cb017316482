// The log pages' rules on a fixed clock: 9:05:07 on 4 March 2021, local time.
#include "ViewModel/Log/LogSearchRules.h"

#include <QDir>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QtTest>

// Qt Test runs the private slots; a slot whose name ends in _data fills the table for the slot of
// the same name, which then runs once per row and picks up the columns with QFETCH or QTEST. The
// slots share m_rules and its fixed clock, so each expected date can be worked out by hand from
// m_now. Only exportNames builds rules of its own, since its clock changes per row.
class LogSearchRulesTest : public QObject {
    Q_OBJECT

    const QDateTime m_now{QDate(2021, 3, 4), QTime(9, 5, 7)};
    // The lambda reads m_now when it is called, not when it is made. m_now is declared first and
    // so is initialised first; keep that order, or a clock call during construction would read an
    // unset date.
    LogSearchRules m_rules{[this] { return m_now; }, nullptr};

private slots:
    // The lower limit is midnight on 1 January two calendar years back, so 2021 gives 2019. The
    // upper limit is exactly one day after now and keeps the time of day.
    void limitsFollowTheClock() {
        QCOMPARE(m_rules.earliestDate(), QDateTime(QDate(2019, 1, 1), QTime(0, 0)));
        QCOMPARE(m_rules.latestDate(), QDateTime(QDate(2021, 3, 5), QTime(9, 5, 7)));
    }

    // Columns are the two days before the correction, which editor was changed, and the two days
    // after it. With m_now the permitted days run from 1 January 2019 to 5 March 2021. The edited
    // day is first brought inside these limits, then the other day is moved onto it if the two are
    // out of order.
    void dayCorrections_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QDate>("expectedFrom");
        QTest::addColumn<QDate>("expectedTo");
        const QDate today(2021, 3, 4);
        QTest::newRow("from inside stays") << QDate(2021, 3, 1) << today << "from" << QDate(2021, 3, 1) << today;
        // 5 March is tomorrow and still permitted, so from stays as entered and to moves up from 4
        // to 5 March.
        QTest::newRow("from after to pulls to") << QDate(2021, 3, 5) << today << "from" << QDate(2021, 3, 5)
                                                << QDate(2021, 3, 5);
        // Shows both steps in order: 1 January 2022 is lowered to 5 March 2021, and only that
        // corrected day is compared with to, which moves from 4 to 5 March.
        QTest::newRow("from after tomorrow lowered") << QDate(2022, 1, 1) << today << "from" << QDate(2021, 3, 5)
                                                     << QDate(2021, 3, 5);
        QTest::newRow("from before the year before last raised") << QDate(2018, 12, 31) << today << "from"
                                                                 << QDate(2019, 1, 1) << today;
        QTest::newRow("from on the earliest day stays") << QDate(2019, 1, 1) << today << "from" << QDate(2019, 1, 1)
                                                        << today;
        QTest::newRow("to before from pulls from") << today << QDate(2021, 2, 1) << "to" << QDate(2021, 2, 1)
                                                   << QDate(2021, 2, 1);
        QTest::newRow("to after tomorrow lowered") << today << QDate(2030, 1, 1) << "to" << today << QDate(2021, 3, 5);
        // The same two steps from the other side: to is raised from 2000 to 1 January 2019, and
        // from, at 4 March 2021, then lies after it and is pulled down to the same day.
        QTest::newRow("to before the limit raised, from follows") << today << QDate(2000, 1, 1) << "to"
                                                                  << QDate(2019, 1, 1) << QDate(2019, 1, 1);
        // Limits apply to the edited day only. From lies in 2000, below the lower limit, but it is
        // not after to, so it comes back unchanged.
        QTest::newRow("the other editor is left alone") << QDate(2000, 1, 1) << today << "to" << QDate(2000, 1, 1)
                                                        << today;
    }
    void dayCorrections() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, edited);
        // The inputs carry 13:00 and 1:00 so that a time left in the result would show up in the
        // comparisons below.
        const QVariantMap corrected = m_rules.correctDays(QDateTime(from, QTime(13, 0)), QDateTime(to, QTime(1, 0)),
                                                          edited);
        QFETCH(QDate, expectedFrom);
        QFETCH(QDate, expectedTo);
        // Both results must be the first moment of their day. A missing key would give an invalid
        // QDateTime and fail here too.
        QCOMPARE(corrected.value("from").toDateTime(), expectedFrom.startOfDay());
        QCOMPARE(corrected.value("to").toDateTime(), expectedTo.startOfDay());
    }

    // Here the time of day counts as well. The edited side wins: when from ends up later than to,
    // the side that was not edited takes over the edited side's value.
    void timeCorrections_data() {
        QTest::addColumn<QDate>("fromDate");
        QTest::addColumn<QTime>("fromTime");
        QTest::addColumn<QDate>("toDate");
        QTest::addColumn<QTime>("toTime");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QDate>("expectedFromDate");
        QTest::addColumn<QTime>("expectedFromTime");
        QTest::addColumn<QDate>("expectedToDate");
        QTest::addColumn<QTime>("expectedToTime");
        const QDate day(2021, 3, 2);
        const QTime ten(10, 0, 0);
        const QTime nine(9, 0, 0);
        // From is 10:00 and to is 9:00 on 2 March. Because the from time was edited, to becomes
        // 10:00; the next row has the same input with the to time edited, and from becomes 9:00.
        QTest::newRow("from time later on one day moves to time") << day << ten << day << nine << "fromTime" << day
                                                                  << ten << day << ten;
        QTest::newRow("to time earlier on one day moves from time") << day << ten << day << nine << "toTime" << day
                                                                    << nine << day << nine;
        // 10:00 is later than 9:00 as a time, but to lies on 3 March, so the pair is in order and
        // nothing moves. Comparing the times without their dates would break this row.
        QTest::newRow("times of different days stay") << day << ten << day.addDays(1) << nine << "fromTime" << day
                                                      << ten << day.addDays(1) << nine;
        // To starts at 1 March 9:00, before from at 2 March 10:00. Moving only its date would give
        // 2 March 9:00, still before from, so its time has to move to 10:00 as well.
        QTest::newRow("from date onto to's day moves to time")
            << day << ten << day.addDays(-1) << nine << "fromDate" << day << ten << day << ten;
        QTest::newRow("to date onto from's day moves from time")
            << day << ten << day.addDays(-1) << nine << "toDate" << day.addDays(-1) << nine << day.addDays(-1)
            << nine;
        // The limit works on the day alone: from becomes 5 March 2021 at 10:00, although
        // latestDate() is 9:05:07 on that day. To then follows with both date and time.
        QTest::newRow("from date clamped keeps its time") << QDate(2030, 1, 1) << ten << day << nine << "fromDate"
                                                          << QDate(2021, 3, 5) << ten << QDate(2021, 3, 5) << ten;
        // To is raised to 1 January 2019 and keeps 9:00. From stays in 2018, below the limit,
        // because it was not edited and already lies before to.
        QTest::newRow("to date clamped keeps its time") << QDate(2018, 1, 1) << ten << QDate(2018, 1, 1) << nine
                                                        << "toDate" << QDate(2018, 1, 1) << ten << QDate(2019, 1, 1)
                                                        << nine;
    }
    void timeCorrections() {
        QFETCH(QDate, fromDate);
        QFETCH(QTime, fromTime);
        QFETCH(QDate, toDate);
        QFETCH(QTime, toTime);
        QFETCH(QString, edited);
        const QVariantMap corrected =
            m_rules.correctDateTimes(QDateTime(fromDate, fromTime), QDateTime(toDate, toTime), edited);
        const QDateTime from = corrected.value("from").toDateTime();
        const QDateTime to = corrected.value("to").toDateTime();
        // QTEST compares with the named column of the current row. Date and time are checked
        // apart, so a failure tells which half of which end is wrong.
        QTEST(from.date(), "expectedFromDate");
        QTEST(from.time(), "expectedFromTime");
        QTEST(to.date(), "expectedToDate");
        QTEST(to.time(), "expectedToTime");
    }

    // The To day's last second is inside the search: 23:59:59.999 is, midnight is not.
    void aDaySearchEndsAtTheToDaysLastMillisecond() {
        const QDate day(2021, 3, 4);
        QCOMPARE(m_rules.dayStart(QDateTime(day, QTime(15, 30))), QDateTime(day, QTime(0, 0)));
        const QDateTime end = m_rules.dayEnd(QDateTime(day, QTime(0, 0)));
        QCOMPARE(end, QDateTime(day, QTime(23, 59, 59, 999)));
        QVERIFY(QDateTime(day, QTime(23, 59, 59, 500)) <= end);
        QVERIFY(QDateTime(day.addDays(1), QTime(0, 0)) > end);
        // The next day's start is one millisecond after this day's end, so searches over
        // neighbouring days leave no gap and share no instant.
        QCOMPARE(m_rules.dayStart(QDateTime(day.addDays(1), QTime(9, 0))).toMSecsSinceEpoch() - end.toMSecsSinceEpoch(),
                 1);
    }

    void theWindowsEndsAreExactToTheSecond() {
        const QDateTime day(QDate(2021, 3, 4), QTime(12, 34, 56, 789));
        // The input carries 789 ms, and the result must have none: the day is kept, while the time
        // is replaced down to the millisecond.
        QCOMPARE(m_rules.secondOf(day, 23, 59, 59), QDateTime(QDate(2021, 3, 4), QTime(23, 59, 59)));
        QCOMPARE(m_rules.secondOf(day, 8, 7, 6), QDateTime(QDate(2021, 3, 4), QTime(8, 7, 6)));
    }

    // The hour has no leading zero, but minutes and seconds always have two digits: 9:05:07 gives
    // 9-05-07 and nine seconds past midnight gives 0-00-09.
    void exportNames_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("expected");
        QTest::newRow("hour without leading zero") << QDateTime(QDate(2021, 3, 4), QTime(9, 5, 7)) << "EventLog_"
                                                   << "EventLog_2021-03-04_9-05-07.csv";
        QTest::newRow("24-hour hour") << QDateTime(QDate(2021, 12, 31), QTime(23, 0, 0)) << "SystemLog_"
                                      << "SystemLog_2021-12-31_23-00-00.csv";
        QTest::newRow("midnight") << QDateTime(QDate(2022, 1, 1), QTime(0, 0, 9)) << "AuditLog_"
                                  << "AuditLog_2022-01-01_0-00-09.csv";
    }
    void exportNames() {
        QFETCH(QDateTime, now);
        QFETCH(QString, prefix);
        // m_rules is tied to m_now, so each row gets rules with its own clock; now is captured by
        // value.
        LogSearchRules rules([now] { return now; }, nullptr);
        QTEST(rules.proposedExportName(prefix), "expected");
    }

    void theProposedFileLiesInTheDocumentsFolder() {
        // The folder differs between users and systems, so it is asked for here and not written
        // out. The file name below comes from m_now.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(m_rules.documentsFolder(), QUrl::fromLocalFile(documents));
        QCOMPARE(m_rules.proposedExportFile("EventLog_"),
                 QUrl::fromLocalFile(QDir(documents).filePath("EventLog_2021-03-04_9-05-07.csv")));
    }

    // 999 is the largest count without a separator; from there on the digits are grouped in
    // threes.
    void countTexts_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << 0 << "0 results";
        QTest::newRow("below a thousand") << 999 << "999 results";
        QTest::newRow("thousands") << 1234 << "1,234 results";
        QTest::newRow("millions") << 1234567 << "1,234,567 results";
    }
    void countTexts() {
        QFETCH(int, count);
        // The grouping is en_US's whatever the program's own locale.
        QLocale::setDefault(QLocale(QLocale::German));
        // With German as the default locale, a text built from that default would read 1.234
        // results and fail the thousands row.
        QTEST(m_rules.countText(count, "%1 results"), "expected");
        QLocale::setDefault(QLocale::c());
    }

    // The service time decides how far before the device time playback starts: 30 s if the record
    // was received less than 30 s ago, otherwise 5 s. A result of -1 means there is nothing to
    // play.
    void playbackStarts_data() {
        QTest::addColumn<bool>("permission");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<qint64>("serviceAge");
        QTest::addColumn<qint64>("deviceTime");
        QTest::addColumn<qint64>("expected");
        // A fixed time that does not depend on serviceAge, so the rows show that the age picks the
        // lead and the device time is what the lead is taken from.
        const qint64 deviceTime = 1614800000000;
        // A marker for this table only: playbackStarts() turns it into a service time of 0. An age
        // of 0 could not serve, as it would mean received this very moment.
        const qint64 noServiceTime = -1;
        QTest::newRow("received 10 s ago: 30 s before") << true << "d" << "1" << qint64(10000) << deviceTime
                                                        << deviceTime - 30000;
        // This row and the next pin the limit: 29999 ms still gives the long lead, 30000 ms
        // already the short one.
        QTest::newRow("received 29.999 s ago: 30 s before") << true << "d" << "1" << qint64(29999) << deviceTime
                                                            << deviceTime - 30000;
        QTest::newRow("received 30 s ago: 5 s before") << true << "d" << "1" << qint64(30000) << deviceTime
                                                       << deviceTime - 5000;
        QTest::newRow("received 31 s ago: 5 s before") << true << "d" << "1" << qint64(31000) << deviceTime
                                                       << deviceTime - 5000;
        QTest::newRow("no service time: 5 s before") << true << "d" << "1" << noServiceTime << deviceTime
                                                     << deviceTime - 5000;
        // This row and the three after it each take one thing away from a case that would
        // otherwise play, so each refusal has a single cause. A device time of 0 counts as
        // missing.
        QTest::newRow("without permission") << false << "d" << "1" << qint64(10000) << deviceTime << qint64(-1);
        QTest::newRow("without device id") << true << "" << "1" << qint64(10000) << deviceTime << qint64(-1);
        QTest::newRow("without channel id") << true << "d" << "" << qint64(10000) << deviceTime << qint64(-1);
        QTest::newRow("without device time") << true << "d" << "1" << qint64(10000) << qint64(0) << qint64(-1);
    }
    void playbackStarts() {
        QFETCH(bool, permission);
        QFETCH(QString, device);
        QFETCH(QString, channel);
        QFETCH(qint64, serviceAge);
        QFETCH(qint64, deviceTime);
        // An age of 10000 becomes the clock's time less 10 s; a negative age becomes 0, meaning no
        // service time.
        const qint64 serviceTime = serviceAge < 0 ? 0 : m_now.toMSecsSinceEpoch() - serviceAge;
        QTEST(m_rules.playbackStart(permission, device, channel, serviceTime, deviceTime), "expected");
    }

    // The rule reads the row's roles by name; a row that does not play gives nothing.
    void rowPlaybackReadsTheRowsRoles() {
        QStandardItemModel model;
        // The role numbers are this model's own. A lookup by number instead of by name would work
        // only by chance.
        model.setItemRoleNames({{Qt::UserRole + 2, "deviceIdRole"},
                                {Qt::UserRole + 3, "channelIdRole"},
                                {Qt::UserRole + 4, "serviceTimeRole"},
                                {Qt::UserRole + 5, "deviceTimeRole"}});
        // Sent 2 s ago and received 1 s ago, so the age is below 30 s and the expected start is
        // deviceTime less 30000.
        const qint64 deviceTime = m_now.toMSecsSinceEpoch() - 2000;
        // Gives two rows: row 0 has channel 2 and can play, row 1 has an empty channel and cannot.
        for (const QString& channel : {QString("2"), QString()}) {
            auto* item = new QStandardItem;
            item->setData("dev", Qt::UserRole + 2);
            item->setData(channel, Qt::UserRole + 3);
            item->setData(m_now.toMSecsSinceEpoch() - 1000, Qt::UserRole + 4);
            item->setData(deviceTime, Qt::UserRole + 5);
            // The model takes ownership of the item, so it is not deleted here.
            model.appendRow(item);
        }
        const QVariantMap playback = m_rules.rowPlayback(&model, 0, true);
        QCOMPARE(playback.value("deviceId").toString(), QString("dev"));
        QCOMPARE(playback.value("channelId").toString(), QString("2"));
        QCOMPARE(playback.value("start").toLongLong(), deviceTime - 30000);
        // Three reasons for an empty map: no permission, row 1 without a channel, and row 2, which
        // is past the last row.
        QVERIFY(m_rules.rowPlayback(&model, 0, false).isEmpty());
        QVERIFY(m_rules.rowPlayback(&model, 1, true).isEmpty());
        QVERIFY(m_rules.rowPlayback(&model, 2, true).isEmpty());
    }

    // What the panel and other columns mean depends on the rule column, as the notes between the
    // rows say. In these rows an open panel is never made narrower than 220, and a drag must leave
    // the table at least 490.
    void panelWidths_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("other");
        QTest::addColumn<int>("expected");
        // items: other = the grid's item count.
        QTest::newRow("first tile opens at 220") << "items" << 0 << 1 << 220;
        QTest::newRow("a narrow panel grows to 220") << "items" << 100 << 1 << 220;
        // Only a panel still at 220 is doubled for a second tile; a width of 300, as in the row
        // for the dragged panel, is left alone.
        QTest::newRow("a second tile widens 220 to 440") << "items" << 220 << 2 << 440;
        QTest::newRow("one tile keeps 220") << "items" << 220 << 1 << 220;
        QTest::newRow("a dragged panel keeps its width") << "items" << 300 << 3 << 300;
        QTest::newRow("the last tile gone closes it") << "items" << 440 << 0 << 0;
        // drag: other = the table's width, leftward movement 50 (or -50 with a negative name).
        QTest::newRow("drag widens") << "drag+50" << 300 << 700 << 350;
        QTest::newRow("drag narrows") << "drag-50" << 300 << 700 << 250;
        // 260 less 50 would be 210, below 220. The whole drag is refused and the panel stays at
        // 260; it is not moved to 220.
        QTest::newRow("drag below 220 refused") << "drag-50" << 260 << 700 << 260;
        QTest::newRow("drag onto 220 allowed") << "drag-50" << 270 << 700 << 220;
        // What the panel gains the table loses: 530 less 50 is 480, below 490, so the drag is
        // refused. In the next row 540 less 50 is exactly 490 and passes.
        QTest::newRow("drag squeezing the table refused") << "drag+50" << 300 << 530 << 300;
        QTest::newRow("drag onto a 490 table allowed") << "drag+50" << 300 << 540 << 350;
        // table: other = the table's width after a resize.
        QTest::newRow("a wide table keeps the panel") << "table" << 400 << 600 << 400;
        // The table lacks 40 of its 490, and the panel gives them up: 400 less 40 is 360.
        QTest::newRow("a narrow table takes the missing width") << "table" << 400 << 450 << 360;
        // The table lacks 190, which would leave the panel 110, so the lower bound of 220 applies.
        QTest::newRow("not below 220") << "table" << 300 << 300 << 220;
        QTest::newRow("a closed panel stays closed") << "table" << 0 << 300 << 0;
        // filter: other = the table's width before the filter panel opens.
        QTest::newRow("filter opens beside room") << "filter" << 500 << 800 << 500;
        // The panel gives up 243 here. The two rows below mark the limit: 463 less 243 is exactly
        // 220 and the panel is left as it is, while 464 comes out at 221 and shrinks.
        QTest::newRow("filter opening shrinks a wide panel") << "filter" << 500 << 600 << 257;
        QTest::newRow("a panel of 463 is left") << "filter" << 463 << 600 << 463;
        QTest::newRow("a panel of 464 shrinks") << "filter" << 464 << 600 << 221;
    }
    void panelWidths() {
        QFETCH(QString, rule);
        QFETCH(int, panel);
        QFETCH(int, other);
        // No row expects -1, so a rule name that matches no branch fails instead of passing
        // unnoticed.
        int width = -1;
        if (rule == "items") {
            width = m_rules.playbackWidthForItems(panel, other);
        } else if (rule.startsWith("drag")) {
            // Cutting off the four letters of drag leaves +50 or -50, and toInt reads either sign.
            width = m_rules.playbackWidthAfterDrag(panel, other, rule.mid(4).toInt());
        } else if (rule == "table") {
            width = m_rules.playbackWidthForTable(panel, other);
        } else if (rule == "filter") {
            width = m_rules.playbackWidthBeforeFilterOpens(panel, other);
        }
        QTEST(width, "expected");
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The .moc include below has to
// stay, because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(LogSearchRulesTest)

#include "LogSearchRulesTest.moc"
