// The audit conversion thread's hand-overs (the table every log thread runs), its end while
// a pass runs, and the meta types start-up registers.
#include "LogHandOverCases.h"
#include "LogTestSupport.h"
#include "WaitUntil.h"

#include "QLocaleManager.h"
#include "QmlRegistrations.h"
#include "ViewModel/EventLog/EventLogThread.h"
#include "ViewModel/SystemAdministration/AuditLogThread.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace Vantora::Test {
namespace {

using Records = AuditLogThread::AuditLogs;

constexpr std::int64_t kTime = 1767225600000;

// Builds records that cycle through the four types, each one second older than the one before.
// Record 5 is "user5", "Device Status", kTime - 5000, device "5" without a parent; record 6 is
// "Watching Live" on channel "6" of device d1; records 4 and 7 name no item at all.
Records Many(int count) {
    static const char* const types[] = {"User Login", "Device Status", "Watching Live", "User Settings"};
    auto records = std::make_shared<std::vector<Core::AuditLog>>(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Core::AuditLog& log = (*records)[static_cast<std::size_t>(i)];
        log.userName = "user" + std::to_string(i % 7);
        log.actionType = types[i % 4];
        log.createTime = kTime - i * 1000;
        log.itemType = i % 4 == 1 ? 1 : i % 4 == 2 ? 2 : 0;
        log.parentID = log.itemType == 2 ? "d1" : "";
        log.itemID = log.itemType ? std::to_string(i % 16) : "";
        // The same detail goes into every record whatever its type. The snapshot test looks for
        // this start time in the descriptions of the login rows.
        log.actionDetail = R"({"isSuccess": true, "startUtcTimeMsec": 1767222000000, "endUtcTimeMsec": 0})";
    }
    return records;
}

// The results queued to the GUI thread through a never-started relay, so the spy is only
// touched there.
class QueuedResults {
public:
    // The signal is passed on to the relay's own signal as a queued call, so the spy records a
    // result only once this thread processes its events. Queued arguments need registered meta
    // types, which SetUpTestSuite sees to.
    explicit QueuedResults(AuditLogThread& thread) : spy(&m_relay, &AuditLogThread::processCompleted) {
        QObject::connect(&thread, &AuditLogThread::processCompleted, &m_relay, &AuditLogThread::processCompleted,
                         Qt::QueuedConnection);
    }

private:
    // Has to stand before spy: members are built in the order of declaration, and the spy's
    // constructor takes this object's address.
    AuditLogThread m_relay;

public:
    QSignalSpy spy;
};

class AuditLogThreadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        EventLogThread::registerQml();
        AuditLogThread::registerQml();
        UseEnglish();
    }
};

TEST_F(AuditLogThreadTest, HandOversConvertOnlyTheNewestPendingInput) {
    // With settle set, each input is converted before the next is handed over. Without it the
    // inputs pile up while a pass runs, and those in between may be replaced before their turn.
    for (const HandOverCase& c : kHandOvers) {
        SCOPED_TRACE(c.name);
        AuditLogThread thread;
        QueuedResults results(thread);
        QSignalSpy& done = results.spy;
        std::vector<Records> handed;
        for (int size : c.sizes) {
            handed.push_back(Many(size));
            thread.process(nullptr, handed.back());
            if (c.settle) {
                // QSignalSpy::wait() sees only signals that arrive after it is called, so a result
                // recorded earlier has to be counted first.
                ASSERT_TRUE(done.count() >= static_cast<int>(handed.size()) || done.wait(30000));
            }
        }
        // The results are queued to this thread, so the condition itself has to process events.
        // The records are compared as shared pointers: the last result must carry the very list
        // handed over last, not just an equal one.
        ASSERT_TRUE(WaitUntil(
            [&] {
                QCoreApplication::processEvents();
                return done.count() > 0 && done.last().at(0).value<Records>() == handed.back();
            },
            std::chrono::seconds(60)));
        // One more round of events lets a surplus result show up before the passes are counted.
        QCoreApplication::processEvents();
        EXPECT_LE(done.count(), c.maxPasses);
        if (c.settle) {
            EXPECT_EQ(done.count(), c.maxPasses);
        }
        // Walks the results and the inputs side by side, and next moves only forwards. With three
        // inputs and results for the first and the third, next goes from 0 to 1, skips to 2 and
        // ends at 3. A repeated or late result finds no match ahead of it and runs next off the
        // end.
        std::size_t next = 0;
        for (const QList<QVariant>& arguments : done) {
            const Records records = arguments.at(0).value<Records>();
            while (next < handed.size() && handed[next] != records) {
                ++next;
            }
            ASSERT_LT(next, handed.size()) << "a result of no hand-over, or out of order";
            const auto rows = arguments.at(1).value<AuditLogThread::Rows>();
            ASSERT_TRUE(rows);
            EXPECT_EQ(static_cast<std::size_t>(rows->size()), handed[next]->size());
            // Each of these arguments is an order over the rows, so it needs as many entries as
            // there are records. Argument 9, checked below, is a further one.
            for (int order = 2; order <= 5; ++order) {
                EXPECT_EQ(static_cast<std::size_t>(arguments.at(order).value<AuditLogThread::Order>()->size()),
                          handed[next]->size());
            }
            EXPECT_EQ(static_cast<std::size_t>(arguments.at(9).value<AuditLogThread::Order>()->size()),
                      handed[next]->size());
            ++next;
        }
    }
}

TEST_F(AuditLogThreadTest, DestructionWaitsForThePassUnderWay) {
    // Many records keep the pass busy, so that the thread object is likely to be destroyed in the
    // middle of it.
    auto records = Many(40000);
    std::atomic<int> emitted{0};
    std::atomic<bool> destroyed{false};
    std::atomic<bool> emittedAfterDestruction{false};
    {
        AuditLogThread thread;
        // No receiver object is given, so the lambda runs directly in the thread that emits. That
        // is why the counter and the flags are atomic.
        QObject::connect(&thread, &AuditLogThread::processCompleted, [&](auto&&...) {
            emitted++;
            if (destroyed) {
                emittedAfterDestruction = true;
            }
        });
        thread.process(nullptr, records);
    }
    destroyed = true;
    // The destructor returned only after the worker ended: nothing can come any more.
    EXPECT_LE(emitted.load(), 1);
    EXPECT_FALSE(emittedAfterDestruction.load());
}

TEST_F(AuditLogThreadTest, APassFormatsEveryTimeFromOneSnapshotThoughTheLanguageChanges) {
    // The time of record 5 in both languages. The two texts have to differ, or the check further
    // down could not tell which language a pass had used.
    const QString english = QLocaleManager::Instance()->getDateTimeFromMsec(kTime - 5 * 1000);
    QLocaleManager::Instance()->setLocale("Korean");
    const QString korean = QLocaleManager::Instance()->getDateTimeFromMsec(kTime - 5 * 1000);
    QLocaleManager::Instance()->setLocale("English");
    ASSERT_NE(english, korean);

    AuditLogThread thread;
    QueuedResults results(thread);
    QSignalSpy& done = results.spy;
    auto records = Many(60000);
    thread.process(nullptr, records);
    // Switches the language over and over while the pass runs, and stops at the first result or
    // after 2000 switches.
    for (int i = 0; done.isEmpty() && i < 2000; ++i) {
        QLocaleManager::Instance()->setLocale(i % 2 == 0 ? "Korean" : "English");
        QCoreApplication::processEvents();
    }
    QLocaleManager::Instance()->setLocale("English");
    ASSERT_TRUE(done.count() > 0 || done.wait(60000));
    const auto rows = done.first().at(1).value<AuditLogThread::Rows>();
    ASSERT_TRUE(rows);
    // The pass may have begun under either language, so both are accepted here. The sixth row then
    // decides which language all the others must be in.
    const QString sixth = rows->at(5)[0].toString();
    ASSERT_TRUE(sixth == english || sixth == korean) << sixth.toStdString();
    QLocaleManager::Instance()->setLocale(sixth == english ? "English" : "Korean");
    const QLocaleManager::DateTimeSnapshot snapshot = QLocaleManager::Instance()->dateTimeSnapshot();
    QLocaleManager::Instance()->setLocale("English");
    // The row's own time and, for the logins, the times of the description: all one locale.
    for (int row = 1; row < rows->size(); row += 997) {
        ASSERT_EQ(rows->at(row)[0].toString(), snapshot.dateTimeFromMsec((*records)[static_cast<std::size_t>(row)].createTime))
            << row;
        if ((*records)[static_cast<std::size_t>(row)].actionType == "User Login") {
            EXPECT_TRUE(rows->at(row)[4].toString().contains(snapshot.dateTimeFromMsec(1767222000000))) << row;
        }
    }
}

TEST(AuditLogRegistration, StartUpRegistersTheRecordListAndTheTwoQmlTypes) {
    registerQmlTypes();
    // QMetaType::type() looks the type up by its text name and gives 0 for an unknown one. The
    // name must lead to the same id as the C++ type.
    EXPECT_EQ(QMetaType::type("std::shared_ptr<std::vector<Vantora::Core::AuditLog>>"), qMetaTypeId<Records>());
    EXPECT_NE(QMetaType::type("QSharedPointer<QVector<int>>"), 0);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\n"
                      "import Vantora.AuditLogViewModel 1.0\n"
                      "import Vantora.UserFilterTreeSourceModel 1.0\n"
                      "QtObject {\n"
                      "    property AuditLogViewModel table: AuditLogViewModel {}\n"
                      "    property UserFilterTreeSourceModel users: UserFilterTreeSourceModel {}\n"
                      "    property int found: table.totalCount\n"
                      "}\n",
                      QUrl("qrc:/AuditRegistration.qml"));
    // create() returns null when an import or a type is not registered, and errorString() then
    // names the reason.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("found").toInt(), 0);
}

} // namespace
} // namespace Vantora::Test
