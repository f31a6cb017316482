#include "LogCapture.h"
#include "ProgramStart.h"

#include <QSharedMemory>
#include <QUuid>

#include <gtest/gtest.h>

#include <sys/shm.h>

using namespace Vantora::Viewer;

namespace {

// A key of the test's own, so that runs side by side never meet.
QString freshKey() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

TEST(CheckRunning, TheFirstCreatesTheSegmentAndASecondSeesItHeld) {
    const QString key = freshKey();
    QSharedMemory first(key);
    EXPECT_FALSE(checkRunning(first));
    EXPECT_EQ(first.size(), kSingleInstanceSegmentSize);
    QSharedMemory second(key);
    EXPECT_TRUE(checkRunning(second));
    // The holder's segment survived the second's attach and detach.
    QSharedMemory third(key);
    EXPECT_TRUE(checkRunning(third));
    first.detach();
    EXPECT_FALSE(checkRunning(third));
}

// A segment nobody is attached to any more (its instance ended without detaching) is removed
// and created anew.
TEST(CheckRunning, ASegmentLeftWithoutAttachmentsIsReclaimed) {
    const QString key = freshKey();
    QSharedMemory left(key);
    ASSERT_TRUE(left.create(kSingleInstanceSegmentSize));
    ASSERT_EQ(::shmdt(left.data()), 0);  // as a killed process leaves it: present, unattached
    QSharedMemory next(key);
    Vantora::Test::LogCapture log;
    EXPECT_FALSE(checkRunning(next));
    EXPECT_TRUE(log.Contains("shared.create() fail (1)"));
    EXPECT_FALSE(log.Contains("shared.create() fail (2)"));
}

struct RestartCase {
    const char* name;
    bool restart;
    int holderLeavesAfterWaits;  // -1: the holder stays
    bool expectRunning;
    int expectWaits;
    int expectStillRunningLines;
};

class SingleInstanceRule : public ::testing::TestWithParam<RestartCase> {};

TEST_P(SingleInstanceRule, WaitsOnlyWithRestartAndAtMostSixTimes) {
    const RestartCase& c = GetParam();
    const QString key = freshKey();
    QSharedMemory holder(key);
    ASSERT_TRUE(holder.create(kSingleInstanceSegmentSize));
    QSharedMemory memory(key);
    Vantora::Test::LogCapture log;
    int waits = 0;
    // The wait is the test's clock: no time passes, the holder leaves when the case says.
    const bool running = anotherInstanceRuns(memory, c.restart, [&] {
        ++waits;
        if (waits == c.holderLeavesAfterWaits) {
            holder.detach();
        }
    });
    EXPECT_EQ(running, c.expectRunning);
    EXPECT_EQ(waits, c.expectWaits);
    EXPECT_EQ(log.Count("Program is still running.. check restart option"), c.expectStillRunningLines);
    EXPECT_EQ(log.Count("SHM_KEY=" + key.toStdString()), c.expectStillRunningLines);
}

const RestartCase kRestartCases[] = {
    {"WithoutRestartGivesUpAtOnce", false, -1, true, 0, 0},
    {"RestartTriesSevenTimes", true, -1, true, 6, 7},
    {"RestartStartsOnceTheFirstHasEnded", true, 2, false, 2, 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, SingleInstanceRule, ::testing::ValuesIn(kRestartCases),
                         [](const auto& info) { return std::string(info.param.name); });
