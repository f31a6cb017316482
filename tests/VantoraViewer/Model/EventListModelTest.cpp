// The live event list: the priority block on top, trimming at the maximum, acknowledgement
// moving an alarm to its place by time, row ownership, and the panel's filter proxy.
#include "ListModelTestSupport.h"

#include "Model/EventListFilterProxyModel.h"
#include "Model/EventListModel.h"
#include "Model/EventModel.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Vantora::Test {
namespace {

// The event has no parent. Handing it to insertFirst or append gives it to the model, which
// deletes it when the row leaves or is refused. The played flag and occurrenceTime stay as
// constructed.
EventModel* MakeEvent(qint64 time, bool alarm, const QString& sourceId = QStringLiteral("d1_1"),
                      const QString& sourceName = QStringLiteral("Camera"),
                      const QString& alarmType = QStringLiteral("MotionDetection")) {
    auto* event = new EventModel;
    event->setUtcTime(time);
    event->setIsPriorityAlarm(alarm);
    event->setSourceId(sourceId);
    event->setSourceName(sourceName);
    event->setAlarmType(alarmType);
    return event;
}

// The rows as "<kind><utcTime>": A a priority alarm, E an ordinary event, lower case once
// played.
std::string Dump(const QAbstractItemModel& model) {
    std::string out;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        char kind = index.data(EventListModel::IsPriorityAlarmRole).toBool() ? 'A' : 'E';
        if (index.data(EventListModel::PlayedRole).toBool()) {
            // Shifts the letter to lower case by its distance from 'A': 'A' becomes 'a' and 'E'
            // becomes 'e'.
            kind = static_cast<char>(kind - 'A' + 'a');
        }
        out += (out.empty() ? "" : " ") + std::string(1, kind) +
               std::to_string(index.data(EventListModel::UtcTimeRole).toLongLong());
    }
    return out;
}

// Runs a script of words: M<n> maximum, E<t>/A<t> insertFirst of an event/alarm at time t,
// P<t> append of an event, K<r> played = true on row r, X<r> a write of another role on row r,
// R<r> removeAt, C removeAll. The setData answers are collected as T/F.
std::string RunScript(EventListModel& model, const std::string& script) {
    std::istringstream words(script);
    std::string word;
    std::string answers;
    while (words >> word) {
        // The number may be negative, as in M-5 or K-1. A word without digits, such as C, gets 0.
        const long long value = word.size() > 1 ? std::stoll(word.substr(1)) : 0;
        // Looked up afresh for each word, because earlier words may have moved or removed rows. A
        // row outside the list is meant to give an invalid index, which setData then has to
        // refuse.
        const QModelIndex row = model.index(static_cast<int>(value), 0);
        switch (word[0]) {
        case 'M':
            model.setMaxEventCount(static_cast<int>(value));
            break;
        case 'E':
        case 'A':
            model.insertFirst(MakeEvent(value, word[0] == 'A'));
            break;
        case 'P':
            model.append(MakeEvent(value, false));
            break;
        case 'K':
        case 'X': {
            // Both words write true, so the role alone decides the answer: PlayedRole on an
            // existing row is accepted, IsPriorityAlarmRole is refused.
            const bool answer = model.setData(row, true, word[0] == 'K' ? EventListModel::PlayedRole
                                                                              : EventListModel::IsPriorityAlarmRole);
            answers += answers.empty() ? "" : " ";
            answers += answer ? "T" : "F";
            break;
        }
        case 'R':
            model.removeAt(static_cast<int>(value));
            break;
        case 'C':
            model.removeAll();
            break;
        default:
            ADD_FAILURE() << "unknown word " << word;
        }
    }
    return answers;
}

// One table row: setup runs unobserved, act runs under the spies, and the remaining fields are
// what must be seen afterwards. Signal lists are separated by spaces and hold one entry per
// signal. A change is "row:role", so 0:263 is the played role on row 0. A move is "from>to" with
// the target counted before the row is taken out, so 0>2 lands on row 1.
struct EventScript {
    const char* name;
    const char* setup;
    const char* act; // observed
    const char* rows;
    int alarms;
    const char* inserted;
    const char* removed;
    const char* moved;
    const char* changed;
    const char* alarmSignals;
    int countSignals;
    const char* answers = "";
    int resets = 0;
};

// GoogleTest finds this overload through the namespace of EventScript and prints the case name
// instead of the raw bytes of the struct.
void PrintTo(const EventScript& script, std::ostream* out) { *out << script.name; }

// Two traces show the order of steps. In BlockAtLoweredMaximumRefusesAnEvent the rows are A30 A20
// A10 when the maximum drops to 2; E40 first trims row 2, then finds two waiting alarms filling
// the maximum and is refused, so a removal is seen without an insertion. In
// AckMovesAboveTheFirstOlderEvent the rows are A10 E30 E20 E5; the change is reported at row 0,
// then 0>3 puts a10 above E5, the first row older than 10.
const EventScript kEventScripts[] = {
    {"BlockOnTopNewestFirst", "M5 E10 E20", "A30 E40 A50", "A50 A30 E40 E20 E10", 2, "0 1 0", "", "", "", "1 2", 3},
    {"FullListTrimsTheBottomRow", "M3 E10 E20 E30", "E40", "E40 E30 E20", 0, "0", "2", "", "", "", 1},
    {"FullListOfAlarmsTrimsTheBottomAlarm", "M3 A10 A20 A30", "E40", "A30 A20 E40", 2, "2", "2", "", "", "2", 1},
    {"AlarmIntoFullListTrimsAnEvent", "M3 E10 E20 E30", "A40", "A40 E30 E20", 1, "0", "2", "", "", "1", 1},
    // At the maximum of construction, 0, ordinary events are refused and alarms never trimmed.
    {"MaximumZeroTakesAlarmsOnly", "E1 A2 E3 A4", "E5 A6 A7", "A7 A6 A4 A2", 4, "0 0", "", "", "", "3 4", 3},
    {"NegativeMaximumCountsAsZero", "M-5 A10 E15", "E20 A30", "A30 A10", 2, "0", "", "", "", "2", 2},
    {"LoweredMaximumKeepsTheLength", "M5 E10 E20 E30 E40", "M2 E50", "E50 E40 E30 E20", 0, "0", "3", "", "", "", 1},
    {"BlockAtLoweredMaximumRefusesAnEvent", "M5 A10 A20 A30", "M2 E40", "A30 A20", 2, "", "2", "", "", "2", 1},
    {"AppendIgnoresTheMaximum", "M1 E10", "P20 P30", "E10 E20 E30", 0, "1 2", "", "", "", "", 2},
    // Acknowledgements at every position of the block.
    {"AckOnlyRow", "A10", "K0", "a10", 0, "", "", "", "0:263", "0", 0, "T"},
    {"AckAlarmInLastRow", "A10 A20", "K1", "A20 a10", 1, "", "", "", "1:263", "1", 0, "T"},
    {"AckOverOlderEventStays", "M9 E10 A20", "K0", "a20 E10", 0, "", "", "", "0:263", "0", 0, "T"},
    {"AckTopOfTwoMovesBelowTheOther", "M9 E5 E6 A10 A20", "K0", "A10 a20 E6 E5", 1, "", "", "0>2", "0:263", "1", 0,
     "T"},
    {"AckBottomOfTwoStays", "M9 E5 E6 A10 A20", "K1", "A20 a10 E6 E5", 1, "", "", "", "1:263", "1", 0, "T"},
    {"AckMovesAboveTheFirstOlderEvent", "M9 E5 A10 E20 E30", "K0", "E30 E20 a10 E5", 0, "", "", "0>3", "0:263", "0", 0,
     "T"},
    // No older row below the block: the block's bottom alarm stays directly below the block,
    // and an alarm above it moves there, below the alarms still waiting.
    {"AckOlderThanEveryEventStaysBelowTheBlock", "M9 A10 E20 E30", "K0", "a10 E30 E20", 0, "", "", "", "0:263", "0", 0,
     "T"},
    {"AckAboveTheBottomOlderThanEveryEvent", "M9 A10 A20 E30", "K0", "A10 a20 E30", 1, "", "", "0>2", "0:263", "1", 0,
     "T"},
    {"AckEveryAlarmOfAnAlarmList", "A10 A20 A30", "K0 K0 K0", "a10 a20 a30", 0, "", "", "0>3 0>2", "0:263 0:263 0:263",
     "2 1 0", 0, "T T T"},
    {"LaterAckAndTrimCountRight", "M3 A10 E20", "K0 A30 E40", "A30 E40 a10", 1, "0 1", "2", "", "0:263", "0 1", 2, "T"},
    {"TrimAfterAckKeepsTheWaitingAlarm", "M2 A10 A20", "K0 E30", "A10 E30", 1, "1", "1", "0>2", "0:263", "1", 1, "T"},
    {"PlayedOnAnEventMovesNothing", "M9 E10 A20 E30", "K2", "A20 E30 e10", 1, "", "", "", "2:263", "", 0, "T"},
    {"OtherRoleOrRowIsRefused", "M9 A10 E20", "X0 K2 K-1", "A10 E20", 1, "", "", "", "", "", 0, "F F F"},
    {"RemoveAtInsideTheBlock", "M9 A10 A20 E30", "R1 R3 R-1", "A20 E30", 1, "", "1", "", "", "1", 1},
    {"RemoveAtBelowTheBlock", "M9 A10 E20 E30", "R2", "A10 E30", 1, "", "2", "", "", "", 1},
    {"RemoveAll", "M9 A10 E20", "C", "", 0, "", "", "", "", "0", 1, "", 1},
};

class EventScripts : public ::testing::TestWithParam<EventScript> {};

// The model tester is attached before setup, so it checks the setup steps too. The spies come
// after it, so the expected signals belong to act alone.
TEST_P(EventScripts, RowsCountsAndSignals) {
    const EventScript& script = GetParam();
    EventListModel model;
    const auto tester = Tester(&model);
    RunScript(model, script.setup);

    RowSignals rows(&model);
    QSignalSpy alarms(&model, &EventListModel::alertAlarmCountChanged);
    QSignalSpy counts(&model, &EventListModel::countChanged);
    EXPECT_EQ(RunScript(model, script.act), script.answers);

    EXPECT_EQ(Dump(model), script.rows);
    EXPECT_EQ(model.alertAlarmCount(), script.alarms);
    // The count property must agree with rowCount even after a refused insert or a reset.
    EXPECT_EQ(model.property("count").toInt(), model.rowCount());
    EXPECT_EQ(rows.inserted(), script.inserted);
    EXPECT_EQ(rows.removed(), script.removed);
    EXPECT_EQ(rows.moved(), script.moved);
    EXPECT_EQ(rows.changed(), script.changed);
    EXPECT_EQ(rows.resets(), script.resets);
    // Values are compared, not just how many came: trimming a waiting alarm emits the lowered
    // count, while trimming an acknowledged one emits nothing, as TrimAfterAckKeepsTheWaitingAlarm
    // shows with its single "1".
    EXPECT_EQ(SpyValues(alarms), script.alarmSignals);
    EXPECT_EQ(counts.count(), script.countSignals);
    // The block is exactly the waiting alarms.
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        // An acknowledged alarm keeps its priority flag, so waiting needs both roles. Comparing
        // with row < alertAlarmCount on every row catches a waiting alarm below the block as well
        // as a foreign row inside it.
        const bool waiting = index.data(EventListModel::IsPriorityAlarmRole).toBool() &&
                             !index.data(EventListModel::PlayedRole).toBool();
        EXPECT_EQ(waiting, row < model.alertAlarmCount()) << "row " << row;
    }
}

// The case name becomes part of the test name, so names must be unique within the table and hold
// letters and digits without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, EventScripts, ::testing::ValuesIn(kEventScripts),
                         [](const auto& info) { return std::string(info.param.name); });

// The fill leaves time 1000 in row 0 and time 1 in row 999. The next insert must drop row 999,
// which leaves time 2 at the bottom, and insert at row 0.
TEST(EventList, FullListOfAThousandTrimsOneRowPerEvent) {
    EventListModel model;
    model.setMaxEventCount(1000);
    for (int time = 1; time <= 1000; ++time) {
        model.insertFirst(MakeEvent(time, false));
    }
    // Attached after the fill, so the tester and the spies see a single insertFirst.
    const auto tester = Tester(&model);
    RowSignals rows(&model);
    QSignalSpy counts(&model, &EventListModel::countChanged);
    model.insertFirst(MakeEvent(1001, false));
    EXPECT_EQ(model.rowCount(), 1000);
    EXPECT_EQ(model.index(0, 0).data(EventListModel::UtcTimeRole).toLongLong(), 1001);
    EXPECT_EQ(model.index(999, 0).data(EventListModel::UtcTimeRole).toLongLong(), 2);
    EXPECT_EQ(rows.removed(), "999");
    EXPECT_EQ(rows.inserted(), "0");
    // The trim and the insertion are two row operations but give one countChanged.
    EXPECT_EQ(counts.count(), 1);
}

// A long stream at the maximum against a plain vector doing what the rules say, row for row:
// alarms on top newest first, events below them, the bottom row trimmed, an acknowledged
// alarm moved above the first older row below the block (or directly below the block).
TEST(EventList, LongStreamsAtTheMaximumKeepTheOrderOfAPlainList) {
    // The reference row holds just what decides order: its time, whether it is an alarm and
    // whether it was acknowledged. The number of waiting alarms is kept beside the vector, as the
    // length of the block at its front.
    struct Row {
        qint64 time;
        bool alarm;
        bool played;
    };
    for (const int maximum : {1, 7, 1000}) {
        SCOPED_TRACE(maximum);
        EventListModel model;
        model.setMaxEventCount(maximum);
        std::vector<Row> expected;
        int waiting = 0;
        // More events than three times the maximum, so the list stays full for most of the stream:
        // 53 events for 1, 71 for 7 and 3050 for 1000. Every thirteenth time lies 40 back, so n =
        // 5 gives -35 and n = 44 gives 4 for a second time.
        const int events = 3 * maximum + 50;
        for (int n = 0; n < events; ++n) {
            // Times mostly rising, now and then from the past, as devices' clocks deliver them.
            const qint64 time = n % 13 == 5 ? n - 40 : n;
            // The periods 13, 7 and 5 share no factor, so late times, alarms and acknowledgements
            // meet in changing combinations. At n = 24 an alarm arrives and is acknowledged in the
            // same step.
            const bool alarm = n % 7 == 3;
            model.insertFirst(MakeEvent(time, alarm));
            if (static_cast<int>(expected.size()) >= maximum) {
                // Must run before pop_back, since it asks whether the bottom row is still a
                // waiting alarm. With 7 rows and 7 waiting, 6 < 7 lowers the count; with 6
                // waiting, the bottom row lies below the block and the count stays.
                waiting -= static_cast<int>(expected.size()) - 1 < waiting ? 1 : 0;
                expected.pop_back();
            }
            if (alarm) {
                expected.insert(expected.begin(), Row{time, true, false});
                ++waiting;
            } else if (waiting < maximum) {
                expected.insert(expected.begin() + waiting, Row{time, false, false});
            }
            if (n % 5 == 4 && waiting > 0) {
                // Even steps acknowledge the top of the block, odd steps its bottom, so both the
                // moving and the staying case come up. At n = 4 with room for 7, the rows are A3
                // E4 E2 E1 E0; alarm 3 passes E4 and stops above E2, giving E4 a3 E2 E1 E0.
                const int row = n % 2 == 0 ? 0 : waiting - 1;
                ASSERT_TRUE(model.setData(model.index(row, 0), true, EventListModel::PlayedRole));
                Row acknowledged = expected[static_cast<std::size_t>(row)];
                acknowledged.played = true;
                expected.erase(expected.begin() + row);
                --waiting;
                // Starts at the first row below the block, which is right only after the row is
                // erased and waiting lowered. Starting earlier could place the acknowledged row
                // among waiting alarms.
                auto place = expected.begin() + waiting;
                // Rows of equal time are passed too, so an acknowledged alarm lands below a row
                // with the same time.
                while (place != expected.end() && place->time >= acknowledged.time) {
                    ++place;
                }
                // Reaching the end means that no row below the block is older. The alarm then goes
                // directly below the block, not to the bottom of the list.
                expected.insert(place == expected.end() ? expected.begin() + waiting : place, acknowledged);
            }
        }
        std::string rows;
        for (const Row& row : expected) {
            const char kind = row.alarm ? (row.played ? 'a' : 'A') : (row.played ? 'e' : 'E');
            rows += (rows.empty() ? "" : " ") + std::string(1, kind) + std::to_string(row.time);
        }
        // Compared once per maximum, after the whole stream, so a wrong step shows here only if
        // its effect is still in the list.
        EXPECT_EQ(Dump(model), rows);
        EXPECT_EQ(model.alertAlarmCount(), waiting);
    }
}

// Each QPointer turns null when its event is destroyed, so the five follow one way out each:
// trimmed, refused, removed by row, cleared, and deleted with the model. No event loop runs
// between a call and its check, so deletion has to happen within the call.
TEST(EventList, OwnsItsRowsUntilTheyLeave) {
    QPointer<EventModel> trimmed = MakeEvent(1, false);
    QPointer<EventModel> refused = MakeEvent(9, false);
    QPointer<EventModel> removed = MakeEvent(3, false);
    QPointer<EventModel> cleared = MakeEvent(4, false);
    QPointer<EventModel> kept = MakeEvent(5, false);
    {
        EventListModel model;
        model.setMaxEventCount(4);
        model.insertFirst(trimmed);
        model.insertFirst(MakeEvent(2, true));
        model.insertFirst(MakeEvent(7, true));
        model.insertFirst(MakeEvent(8, true));
        // Lowering the maximum removes nothing by itself; the rows are still A8 A7 A2 E1 until the
        // next insert.
        model.setMaxEventCount(3);
        // Trims the event at time 1; the block then fills the maximum.
        model.insertFirst(refused);
        EXPECT_TRUE(trimmed.isNull());
        EXPECT_TRUE(refused.isNull());
        model.append(removed);
        // Three alarms hold rows 0 to 2, so the appended event is row 3 although the maximum is 3:
        // append does not look at it.
        model.removeAt(3);
        EXPECT_TRUE(removed.isNull());
        model.append(cleared);
        model.removeAll();
        EXPECT_TRUE(cleared.isNull());
        model.append(kept);
        EXPECT_FALSE(kept.isNull());
    }
    EXPECT_TRUE(kept.isNull());
}

// The role numbers are written out because other expectations in these tests name them in text,
// such as 0:263 and 0:258. Reordering the roles would fail here first. Role 260 is checked by name
// alone, as MakeEvent sets no occurrenceTime.
TEST(EventList, AnswersItsRoleTableAndNothingElse) {
    EventListModel model;
    model.append(MakeEvent(42, true, QStringLiteral("dev_2"), QStringLiteral("Gate"), QStringLiteral("Tampering")));
    const QHash<int, QByteArray> expected{{257, "sourceId"},       {258, "sourceName"}, {259, "alarmType"},
                                          {260, "occurrenceTime"}, {261, "utcTime"},    {262, "isPriorityAlarm"},
                                          {263, "played"}};
    EXPECT_EQ(model.roleNames(), expected);
    const QModelIndex row = model.index(0, 0);
    EXPECT_EQ(row.data(257), QVariant(QStringLiteral("dev_2")));
    EXPECT_EQ(row.data(258), QVariant(QStringLiteral("Gate")));
    EXPECT_EQ(row.data(259), QVariant(QStringLiteral("Tampering")));
    EXPECT_EQ(row.data(261), QVariant(qint64(42)));
    EXPECT_EQ(row.data(262), QVariant(true));
    EXPECT_EQ(row.data(263), QVariant(false));
    // 256 and 264 are the neighbours just outside the table 257 to 263. DisplayRole has no answer
    // either, so a view has to ask for the named roles.
    for (int role : {int(Qt::DisplayRole), 256, 264}) {
        EXPECT_FALSE(row.data(role).isValid()) << role;
    }
    EXPECT_FALSE(model.index(1, 0).data(257).isValid());
}

TEST(EventList, EveryPropertyWriteEmits) {
    EventModel event;
    ExpectEveryWriteEmits(event, {{"sourceId", QStringLiteral("d_1")},
                                  {"sourceName", QStringLiteral("Gate")},
                                  {"alarmType", QStringLiteral("MotionDetection")},
                                  {"occurrenceTime", QStringLiteral("2026-01-01 10:00:00")},
                                  {"utcTime", qint64(5)},
                                  {"isPriorityAlarm", true},
                                  {"played", true}});
    EventListModel model;
    QSignalSpy alarms(&model, &EventListModel::alertAlarmCountChanged);
    model.setAlertAlarmCount(0);
    // The second write changes nothing and still emits, so a listener cannot take
    // alertAlarmCountChanged as proof of a new value.
    model.setAlertAlarmCount(0);
    EXPECT_EQ(SpyValues(alarms), "0 0");
}

TEST(EventList, SavedChannelRenamesItsRows) {
    EventListModel model;
    model.append(MakeEvent(1, false, QStringLiteral("d_1"), QStringLiteral("Old")));
    model.append(MakeEvent(2, false, QStringLiteral("d_2"), QStringLiteral("Other")));
    model.append(MakeEvent(3, true, QStringLiteral("d_1"), QStringLiteral("Old")));
    const auto tester = Tester(&model);
    RowSignals rows(&model);
    model.applySaveChannels(QStringLiteral("d_1"), QStringLiteral("New"));
    // Source IDs are compared with case: "D_1" matches no row and adds no change to the two
    // reported for "d_1".
    model.applySaveChannels(QStringLiteral("D_1"), QStringLiteral("Case"));
    EXPECT_EQ(rows.changed(), "0:258 2:258");
    EXPECT_EQ(model.index(0, 0).data(258).toString(), QStringLiteral("New"));
    EXPECT_EQ(model.index(1, 0).data(258).toString(), QStringLiteral("Other"));
    EXPECT_EQ(model.index(2, 0).data(258).toString(), QStringLiteral("New"));
}

// The proxy over rows at times 1..5 with their source ids, names and types.
class EventProxy : public ::testing::Test {
protected:
    // append keeps the order of the calls, so the unsorted source runs 1 to 5. The word lobby is
    // in the name of rows 1 and 4 and in the type of row 3, which tells a search in names from a
    // search in types.
    void SetUp() override {
        m_model.append(MakeEvent(1, false, "d_1", "Front LOBBY", "MotionDetection"));
        m_model.append(MakeEvent(2, false, "d_2", "Garage", "VideoAnalytics.Intrusion"));
        m_model.append(MakeEvent(3, false, "d_3", "Back door", "lobby"));
        m_model.append(MakeEvent(4, false, "d_1", "Front LOBBY", "Tampering"));
        m_model.append(MakeEvent(5, false, "d_2", "Garage", "MotionDetection"));
        m_proxy.setSourceModel(&m_model);
        m_testers[0] = Tester(&m_model);
        m_testers[1] = Tester(&m_proxy);
    }
    // Each time in the fixture is unique, so the string names both which rows pass and the order
    // the proxy gives them.
    std::string Times() const {
        std::string out;
        for (int row = 0; row < m_proxy.rowCount(); ++row) {
            out += (out.empty() ? "" : " ") +
                   std::to_string(m_proxy.index(row, 0).data(EventListModel::UtcTimeRole).toLongLong());
        }
        return out;
    }

    // The order of these members matters at the end: the testers are destroyed first, then the
    // proxy, then the model both of them refer to.
    EventListModel m_model;
    EventListFilterProxyModel m_proxy;
    std::unique_ptr<QAbstractItemModelTester> m_testers[2];
};

// A flag and its list are separate inputs: a list counts once its flag is on, and an enabled flag
// with an empty list hides every row.
struct EventFilterCase {
    const char* name;
    const char* text;
    bool camera;
    QStringList channels;
    bool type;
    QStringList types;
    const char* times;
};

void PrintTo(const EventFilterCase& filter, std::ostream* out) { *out << filter.name; }

// Joins the proxy fixture with the parameter interface, so each case starts from a fresh model of
// five rows and a proxy with no filter set.
class EventFilters : public EventProxy, public ::testing::WithParamInterface<EventFilterCase> {};

TEST_P(EventFilters, ShowTheRowsThatPassEveryEnabledFilter) {
    const EventFilterCase& filter = GetParam();
    // Both flags go in before the lists, because writing a flag does not filter the rows again.
    // The list setters that follow do, and so pick the flags up.
    m_proxy.setCameraFilterEnabled(filter.camera);
    m_proxy.setEventTypeFilterEnabled(filter.type);
    m_proxy.setChannelList(filter.channels);
    m_proxy.setEventTypeFilter(filter.types);
    m_proxy.setFilterText(QString::fromUtf8(filter.text));
    EXPECT_EQ(Times(), filter.times);
}

// The enabled filters are combined with and. In AllThreeTogether the text leaves 2 and 5, the
// channels leave 1, 2, 4 and 5, and the type leaves 1 and 5, so 5 alone passes all three. Channel
// IDs match whole and with case, so "D_2" finds nothing, while the text search ignores case.
const EventFilterCase kEventFilters[] = {
    {"NoFilter", "", false, {}, false, {}, "1 2 3 4 5"},
    // The text is looked for in the source name only, not in the type.
    {"TextIgnoresCase", "lobby", false, {}, false, {}, "1 4"},
    {"TextInsideTheName", "ARA", false, {}, false, {}, "2 5"},
    {"DisabledSetsAreIgnored", "", false, {"d_3"}, false, {"Tampering"}, "1 2 3 4 5"},
    {"EmptyChannelSetShowsNothing", "", true, {}, false, {}, ""},
    {"ChannelSetIsExactAndDistinct", "", true, {"d_1", "d_1", "D_2"}, false, {}, "1 4"},
    {"EmptyTypeSetShowsNothing", "", false, {}, true, {}, ""},
    {"ChosenTypes", "", false, {}, true, {"MotionDetection", "Tampering"}, "1 4 5"},
    {"AllThreeTogether", "garage", true, {"d_2", "d_1"}, true, {"MotionDetection"}, "5"},
};

INSTANTIATE_TEST_SUITE_P(Cases, EventFilters, ::testing::ValuesIn(kEventFilters),
                         [](const auto& info) { return std::string(info.param.name); });

// A caller that switches a filter must follow with a list setter or updateFilter, or the shown
// rows stay as they were.
TEST_F(EventProxy, AnEnabledFlagAloneDoesNotRefilter) {
    QSignalSpy flags(&m_proxy, &EventListFilterProxyModel::cameraFilterEnabledChanged);
    m_proxy.setCameraFilterEnabled(true);
    // Setting even an empty list filters again, and this is where the flag written above takes
    // effect and hides all five rows.
    m_proxy.setChannelList({});
    EXPECT_EQ(Times(), "");
    m_proxy.setCameraFilterEnabled(false);
    // Repeats the same value on purpose: the flag's signal comes once per write, giving three in
    // all.
    m_proxy.setCameraFilterEnabled(false);
    EXPECT_EQ(Times(), "");
    EXPECT_EQ(SpyValues(flags), "true false false");
    m_proxy.updateFilter();
    EXPECT_EQ(Times(), "1 2 3 4 5");
}

// The maximum has to be set, since a new model stands at 0 and would refuse the ordinary events.
// The source rows end up as A5 A1 E9 E3, and the text filter leaves A1 as the proxy's row 0.
TEST_F(EventProxy, PlayedWrittenThroughTheProxyAcknowledgesTheAlarm) {
    m_model.removeAll();
    m_model.setMaxEventCount(10);
    m_model.insertFirst(MakeEvent(3, false, "d_1", "Gate"));
    m_model.insertFirst(MakeEvent(1, true, "d_2", "Yard"));
    m_model.insertFirst(MakeEvent(9, false, "d_1", "Gate"));
    m_model.insertFirst(MakeEvent(5, true, "d_1", "Gate"));
    m_proxy.setFilterText("yard");
    ASSERT_EQ(Times(), "1");
    // Proxy row 0 is source row 1. If the write reached source row 0 instead, A5 would be
    // acknowledged. No row below the block is older than 1, so the alarm stays directly below A5.
    EXPECT_TRUE(m_proxy.setData(m_proxy.index(0, 0), true, EventListModel::PlayedRole));
    EXPECT_EQ(m_model.alertAlarmCount(), 1);
    EXPECT_EQ(Dump(m_model), "A5 a1 E9 E3");
    EXPECT_FALSE(m_proxy.setData(m_proxy.index(0, 0), true, EventListModel::SourceNameRole));
}

// The alarm is appended with the oldest time and sits last in the source, so it can reach the top
// only by its kind. The events after it then run from newest to oldest.
TEST_F(EventProxy, SortPutsAlarmsAboveEventsThenByTime) {
    m_model.append(MakeEvent(0, true));
    m_proxy.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(Times(), "0 5 4 3 2 1");
}

} // namespace
} // namespace Vantora::Test
