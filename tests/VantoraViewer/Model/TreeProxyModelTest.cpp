// The proxy in front of the resource tree: literal, case-insensitive, recursive filtering in
// which category nodes never match by their own name, and locale-aware sibling order in
// which the category kinds keep their built order.
#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include "Model/ResourceTreeModel.h"
#include "Model/TreeProxyModel.h"

#include <QAbstractItemModelTester>
#include <QCollator>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;

// The proxy made while the collation locale is pinned, with the tester on both models.
class ProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The default locale is process-wide, so it is saved here and put back in TearDown;
        // otherwise later tests would sort by this one.
        m_saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override {
        // Taken down from the outside in: the testers before the models they watch, the proxy
        // before its source. The event run comes last because destroying the model queues the
        // payload deletions.
        m_testers[1].reset();
        m_testers[0].reset();
        m_proxy.reset();
        m_model.reset();
        QLocale::setDefault(m_saved);
        RunPostedEvents();
    }
    void Build(const std::shared_ptr<FullInfoEvent>& info) {
        // The event goes out before the model exists, so the model cannot receive it;
        // initializeTree has to read what the bridge kept.
        ScriptedBridge::Send(info);
        m_model = std::make_unique<ResourceTreeModel>();
        m_proxy = std::make_unique<TreeProxyModel>();
        m_proxy->setSourceModel(m_model.get());
        // Both testers are attached before initializeTree, so they check the row insertions during
        // the fill and not only the finished tree.
        m_testers[0] = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
        m_testers[1] = std::make_unique<QAbstractItemModelTester>(m_proxy.get(),
                                                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
        m_model->initializeTree();
        m_proxy->doSort(Qt::AscendingOrder);
    }

    QLocale m_saved;
    std::unique_ptr<ResourceTreeModel> m_model;
    std::unique_ptr<TreeProxyModel> m_proxy;
    std::unique_ptr<QAbstractItemModelTester> m_testers[2];
};

// Entrance holds Front Camera; Lobby holds Desk; at the top: a.b, axb, [1], z1.
std::shared_ptr<FullInfoEvent> FilterSite() {
    auto info = std::make_shared<FullInfoEvent>();
    info->groups = {{"g1", MakeGroup("g1", "Entrance")}, {"g2", MakeGroup("g2", "Lobby")}};
    AddDevice(*info, "d1", "h", 4,
              {{"1", "Front Camera", true, 4},
               {"2", "Desk", true, 4},
               {"3", "a.b", true, 4},
               {"4", "axb", true, 4},
               {"5", "[1]", true, 4},
               {"6", "z1", true, 4}});
    // The keys are device id, underscore, channel id: "d1_1" puts Front Camera under Entrance and
    // "d1_2" puts Desk under Lobby. Channels 3 to 6 have no entry and stay directly under the
    // root.
    info->channelGroupMappings = {{"d1_1", "g1"}, {"d1_2", "g2"}};
    return info;
}

// The unfiltered tree in ascending order, two spaces for each level. Groups and cameras are sorted
// together by name, so Entrance and Lobby stand between axb and z1.
const std::string kAll = "ResourceRoot Root Normal\n"
                         "  Camera [1] Normal\n"
                         "  Camera a.b Normal\n"
                         "  Camera axb Normal\n"
                         "  Group Entrance Normal\n"
                         "    Camera Front Camera Normal\n"
                         "  Group Lobby Normal\n"
                         "    Camera Desk Normal\n"
                         "  Camera z1 Normal\n"
                         "LocalFileRoot Local Files Normal\n";

// The whole dump is compared, so a row too many fails just like a missing one.
struct FilterCase {
    const char* text;
    std::string shown;
};

TEST_F(ProxyTest, FiltersLiterallyCaseInsensitivelyAndRecursively) {
    Build(FilterSite());
    // "cam" keeps Entrance and Root only as ancestors of Front Camera; the kind Camera is not
    // searched, or the other cameras would show too. As a regular expression "a.b" would also find
    // axb, and "[1]" would also find z1. "lobby" shows the group without Desk: a match brings in
    // its ancestors, not its children.
    const FilterCase cases[] = {
        {"cam", "ResourceRoot Root Normal\n  Group Entrance Normal\n    Camera Front Camera Normal\n"},
        {"CAM", "ResourceRoot Root Normal\n  Group Entrance Normal\n    Camera Front Camera Normal\n"},
        {"a.b", "ResourceRoot Root Normal\n  Camera a.b Normal\n"},
        {"[1]", "ResourceRoot Root Normal\n  Camera [1] Normal\n"},
        {"lobby", "ResourceRoot Root Normal\n  Group Lobby Normal\n"},
        // category nodes never match by their own name
        {"Local Files", ""},
        {"Root", ""},
        {"", kAll},
    };
    EXPECT_EQ(DumpTree(*m_proxy), kAll);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The same proxy serves all cases, so each text has to replace the one before. The empty
        // text comes last to show that the full tree returns after filtering.
        m_proxy->setFilterText(c.text);
        EXPECT_EQ(m_proxy->filterText(), c.text);
        EXPECT_EQ(DumpTree(*m_proxy), c.shown);
    }
}

TEST_F(ProxyTest, SettingTheSameTextStillAnnouncesIt) {
    Build(FilterSite());
    QSignalSpy changed(m_proxy.get(), &TreeProxyModel::filterTextChanged);
    m_proxy->setFilterText("x");
    m_proxy->setFilterText("x");
    // Two calls with one text give two signals; a comparison with the old text would give one.
    EXPECT_EQ(changed.count(), 2);
}

struct SortCase {
    Qt::SortOrder order;
    std::string shown;
};

TEST_F(ProxyTest, SortsSiblingsByLocaleAndKeepsCategoriesInTheirOrderBothWays) {
    const QCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
    // The expected order holds only with real collation: by code point the accented capital E
    // comes after f, not before it. Where the platform cannot collate this way the test is
    // skipped, as the result would say nothing about the proxy.
    if (!(collator.compare("A", "b") < 0 && collator.compare("b", "c") < 0 && collator.compare(QString::fromUtf8("Éa"), "f") < 0)) {
        GTEST_SKIP() << "the en_US collation is not available here (Qt without ICU?)";
    }
    auto info = std::make_shared<FullInfoEvent>();
    // Groups, cameras and web pages under one parent interleave by name.
    info->groups = {{"g1", MakeGroup("g1", "A")}};
    AddDevice(*info, "d1", "h", 4, {{"1", "b", true, 4}, {"2", "f", true, 4}});
    AddWebpage(*info, "wp1", "c");
    // The literal is split because a hex escape swallows every hex digit that follows, and "a" is
    // one. Joined, it would be read as a single escape too large for a char.
    AddWebpage(*info, "wp2", "\xC3\x89" "a");
    Build(info);
    // Descending reverses the siblings under Root, but the two categories stay put. Their order
    // cannot come from their names either: by name, Local Files would precede Root in the
    // ascending case.
    const SortCase cases[] = {
        {Qt::AscendingOrder, "ResourceRoot Root Normal\n"
                             "  Group A Normal\n"
                             "  Camera b Normal\n"
                             "  WebPage c Normal\n"
                             "  WebPage \xC3\x89" "a Normal\n"
                             "  Camera f Normal\n"
                             "LocalFileRoot Local Files Normal\n"},
        {Qt::DescendingOrder, "ResourceRoot Root Normal\n"
                              "  Camera f Normal\n"
                              "  WebPage \xC3\x89" "a Normal\n"
                              "  WebPage c Normal\n"
                              "  Camera b Normal\n"
                              "  Group A Normal\n"
                              "LocalFileRoot Local Files Normal\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        m_proxy->doSort(c.order);
        EXPECT_EQ(DumpTree(*m_proxy), c.shown);
    }
}

TEST(TreeProxy, FixedOrderKindsAreTheSevenCategoryKinds) {
    std::string fixed;
    // The range starts at -1 so that a negative number is tried too. Collecting the accepted
    // numbers in one string makes a failure show exactly which kind was gained or lost.
    for (int type = -1; type <= 22; ++type) {
        if (TreeProxyModel::isFixedOrderKind(type)) {
            fixed += std::to_string(type) + " ";
        }
    }
    EXPECT_EQ(fixed, "1 6 8 10 11 13 16 ");
}

} // namespace
} // namespace Vantora::Test
