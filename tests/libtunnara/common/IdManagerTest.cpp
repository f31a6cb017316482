#include "IdManager.h"
#include "PivraTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tavosip::IdManager;

TEST(IdManager, ConsecutivePoolsStartAtConsecutiveSeeds) {
    IdManager a(1000);
    IdManager b(1000);
    const int first = a.AllocateID();
    EXPECT_EQ(b.AllocateID(), (first + 1) % 1000);
}

TEST(IdManager, HandsOutRoundRobinAndReportsFull) {
    auto log = pivratest::CaptureTunnelLog();
    IdManager pool(3);
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) {
        ids.push_back(pool.AllocateID());
    }
    const int start = ids[0];
    EXPECT_EQ(ids, (std::vector<int>{start, (start + 1) % 3, (start + 2) % 3}));
    EXPECT_EQ(pool.AllocateID(), -1);
    EXPECT_TRUE(log.Contains("ID is full!!!"));
    ASSERT_TRUE(pool.ReleaseID(ids[1]));
    EXPECT_EQ(pool.AllocateID(), ids[1]);
    EXPECT_EQ(pool.Count(), 3);
}

TEST(IdManager, ReleasedIdIsNotReusedAtOnce) {
    IdManager pool(5);
    const int a = pool.AllocateID();
    const int b = pool.AllocateID();
    const int c = pool.AllocateID();
    ASSERT_TRUE(pool.ReleaseID(b));
    EXPECT_EQ(pool.AllocateID(), (c + 1) % 5);
    EXPECT_FALSE(pool.ReleaseID(b));
    EXPECT_TRUE(pool.IsValid(a));
    EXPECT_FALSE(pool.IsValid(b));
}

TEST(IdManager, DestructionNamesEveryIdStillAllocated) {
    auto log = pivratest::CaptureTunnelLog();
    {
        IdManager pool(10);
        for (int i = 0; i < 10; ++i) {
            pool.AllocateID();
        }
        for (int i = 0; i < 10; ++i) {
            if (i != 4 && i != 9) {
                pool.ReleaseID(i);
            }
        }
    }
    std::vector<std::string> alive;
    for (const auto& line : log.Lines()) {
        if (line.find("is still alive!") != std::string::npos) {
            alive.push_back(line.substr(line.find("ID(")));
        }
    }
    EXPECT_EQ(alive, (std::vector<std::string>{"ID(4) is still alive!\n", "ID(9) is still alive!\n"}));
}

} // namespace
