// The resource panel's models: the tree behind its proxy, a tree's own request to filter and
// sort again, and the "Move to" groups in the user's locale order.
#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include "Model/BaseTreeItemInfo.h"
#include "Model/ContextMenuGroupListSortModel.h"
#include "Model/ResourceTreeModel.h"
#include "Model/TreeItemModel.h"
#include "Model/TreeProxyModel.h"
#include "ViewModel/ResourceViewModel.h"

#include <QLocale>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vantora::Test {
namespace {

using namespace Vantora::Core;

// Runs a test with US English as the default locale, so that sort order does not depend on the
// machine, and puts the previous default back afterwards.
class LocalePinned : public ::testing::Test {
protected:
    void SetUp() override {
        // A default-constructed QLocale is a copy of the current default, so it must be taken
        // before the default is replaced.
        m_saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override {
        QLocale::setDefault(m_saved);
        RunPostedEvents();
    }
    QLocale m_saved;
};

using ResourcePanel = LocalePinned;

TEST_F(ResourcePanel, TheProxyShowsTheTreeSorted) {
    auto info = std::make_shared<FullInfoEvent>();
    info->groups = {{"g1", MakeGroup("g1", "Yard")}, {"g2", MakeGroup("g2", "Atrium")}};
    // The groups are sent before the panel exists, so initializeTree has to take them from what
    // the bridge already holds. "Yard" comes first by id, which shows that the proxy orders by
    // name.
    ScriptedBridge::Send(info);
    ResourceViewModel panel;
    panel.initializeTree();
    EXPECT_EQ(panel.treeProxyModel()->sourceModel(), panel.treeModel());
    EXPECT_EQ(DumpTree(*panel.treeProxyModel()), "ResourceRoot Root Normal\n"
                                                  "  Group Atrium Normal\n"
                                                  "  Group Yard Normal\n"
                                                  "LocalFileRoot Local Files Normal\n");
    // Clearing takes the groups away but keeps both root nodes.
    panel.clear();
    EXPECT_EQ(DumpTree(*panel.treeProxyModel()), "ResourceRoot Root Normal\nLocalFileRoot Local Files Normal\n");
}

TEST_F(ResourcePanel, ATreesInvalidateAppliesItsProxyAgain) {
    auto info = std::make_shared<FullInfoEvent>();
    info->groups = {{"g1", MakeGroup("g1", "Entrance")}, {"g2", MakeGroup("g2", "Lobby")}};
    ScriptedBridge::Send(info);
    ResourceViewModel panel;
    panel.initializeTree();
    // Neither group matches yet; this dump is the reference for the check that the rename alone
    // changes nothing.
    panel.treeProxyModel()->setFilterText(QStringLiteral("Hall"));
    const std::string none = DumpTree(*panel.treeProxyModel());
    // A name changed in the payload alone reaches no proxy by itself.
    panel.treeModel()->findNode(QStringLiteral("g2"))->getTreeItemInfo()->setDisplayName(QStringLiteral("Hall"));
    ASSERT_EQ(DumpTree(*panel.treeProxyModel()), none);
    // The signal is emitted by hand to test the panel's link from tree to proxy. Afterwards the
    // renamed group passes the filter and brings its root along, while the local files root has no
    // match and stays hidden.
    emit panel.treeModel()->invalidate();
    EXPECT_EQ(DumpTree(*panel.treeProxyModel()), "ResourceRoot Root Normal\n  Group Hall Normal\n");
}

// The group list as the menus get it: role 257 holds the name.
std::string SortedGroups(const QStringList& names, Qt::SortOrder order) {
    QStandardItemModel groups;
    for (const QString& name : names) {
        auto* row = new QStandardItem;
        row->setData(name, ContextMenuGroupListSortModel::kGroupNameRole);
        // The model takes ownership of the appended item, so nothing has to be deleted here.
        groups.appendRow(row);
    }
    ContextMenuGroupListSortModel sorted;
    sorted.setSourceModel(&groups);
    sorted.doSort(order);
    QStringList out;
    for (int row = 0; row < sorted.rowCount(); ++row) {
        out << sorted.index(row, 0).data(ContextMenuGroupListSortModel::kGroupNameRole).toString();
    }
    return out.join(QLatin1Char('|')).toStdString();
}

using GroupMenu = LocalePinned;

TEST_F(GroupMenu, GroupsSortByNameInTheLocaleOrderWhateverTheirArrival) {
    // The literal is split because "c" is a hex digit and would otherwise be read as part of the
    // escape before it.
    const QStringList arrival{"Zulu", QString::fromUtf8("\xC3\xA9" "clair"), "Bravo", "apple", "Delta"};
    // Plain code order would put "Bravo" before "apple" and the accented name after "Zulu"; the
    // locale's order ignores case at first and files the accent under e.
    EXPECT_EQ(SortedGroups(arrival, Qt::AscendingOrder), "apple|Bravo|Delta|\xC3\xA9" "clair|Zulu");
    EXPECT_EQ(SortedGroups(arrival, Qt::DescendingOrder), "Zulu|\xC3\xA9" "clair|Delta|Bravo|apple");
}

TEST_F(GroupMenu, ThePanelsGroupProxySortsAscending) {
    ResourceViewModel panel;
    QStandardItemModel groups;
    for (const char* name : {"b", "C", "a"}) {
        auto* row = new QStandardItem;
        row->setData(QString::fromUtf8(name), ContextMenuGroupListSortModel::kGroupNameRole);
        groups.appendRow(row);
    }
    // No doSort call is made here, so the order has to come from the panel's own setup.
    panel.contextMenuGroupListSortModel()->setSourceModel(&groups);
    QStringList out;
    for (int row = 0; row < panel.contextMenuGroupListSortModel()->rowCount(); ++row) {
        out << panel.contextMenuGroupListSortModel()->index(row, 0).data(ContextMenuGroupListSortModel::kGroupNameRole).toString();
    }
    // `groups` is declared after the panel and is destroyed first, so the proxy lets go of it
    // while it still exists.
    panel.contextMenuGroupListSortModel()->setSourceModel(nullptr);
    EXPECT_EQ(out, QStringList({"a", "b", "C"}));
}

} // namespace
} // namespace Vantora::Test
