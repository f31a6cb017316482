// The tab list of a window: the uuid index through every add, close and re-identification,
// the closed ids of closeAllButThis, and writes that emit no dataChanged.
#include "ListModelTestSupport.h"

#include "Model/LayoutTabListModel.h"
#include "Model/LayoutTabModel.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Vantora::Test {
namespace {

// The tab is created without a parent, so ownership is settled later: a list that accepts it
// through append or insert deletes it, while a refused tab must be deleted by the caller. The
// default type 7 is the one a fresh LayoutTabModel reports in the last test.
LayoutTabModel* MakeTab(const char* uuid, const char* text, int itemType = 7) {
    auto* tab = new LayoutTabModel;
    tab->setUuid(QString::fromUtf8(uuid));
    tab->setText(QString::fromUtf8(text));
    tab->setItemType(itemType);
    return tab;
}

// The rows as "<uuid>=<tabText>/<itemType>".
std::string Dump(const LayoutTabListModel& model) {
    // Values are read through index.data, so a script is judged by what a view would be given and
    // not by the tab objects. A model without rows gives an empty string.
    std::string out;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        out += (out.empty() ? "" : " ") + index.data(LayoutTabListModel::UuidRole).toString().toStdString() + "=" +
               index.data(LayoutTabListModel::NameRole).toString().toStdString() + "/" +
               std::to_string(index.data(LayoutTabListModel::ItemTypeRole).toInt());
    }
    return out;
}

struct TabScript {
    const char* name;
    int tabs; // u1 "First", u2 "Second", u3 "Third", the first `tabs` of them
    // Runs after the tabs are in place and the signals are being recorded; its return value is
    // compared with `result`.
    std::function<std::string(LayoutTabListModel&)> act;
    const char* rows;
    const char* result;
    const char* inserted;
    const char* removed;
    // Closing in bulk is expected as one reset without row removals, even when closeAllButThis
    // gets an unknown id and therefore closes all three tabs.
    int resets;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in a
// failure instead of the bytes of the struct.
void PrintTo(const TabScript& script, std::ostream* out) { *out << script.name; }

std::string Join(const QStringList& list) { return list.join(QLatin1Char(' ')).toStdString(); }

std::string Write(LayoutTabListModel& m, int row, const QVariant& value, int role) {
    return m.setData(m.index(row, 0), value, role) ? "T" : "F";
}

// Roles are written as plain numbers here, so a renumbered enum cannot slip through: 257 is
// itemType, 258 tabText and 259 uuid, as the role table test confirms.
const TabScript kTabScripts[] = {
    {"CloseTheOnlyTab", 1, [](LayoutTabListModel& m) { m.closeTab(QStringLiteral("u1")); return std::string(); }, "",
     "", "", "0", 0},
    {"CloseTabMatchesExactly", 3,
     [](LayoutTabListModel& m) {
         // The id in the wrong case must match nothing. Only the second call closes a tab, hence
         // the single removal at row 1.
         m.closeTab(QStringLiteral("U2"));
         m.closeTab(QStringLiteral("u2"));
         return std::string();
     },
     "u1=First/7 u3=Third/7", "", "", "1", 0},
    {"CloseAllButTheSecond", 3, [](LayoutTabListModel& m) { return Join(m.closeAllButThis(QStringLiteral("u2"))); },
     "u2=Second/7", "u1 u3", "", "", 1},
    {"CloseAllButAnUnknownId", 3,
     [](LayoutTabListModel& m) { return Join(m.closeAllButThis(QStringLiteral("u9"))); }, "", "u1 u2 u3", "", "", 1},
    {"CloseAll", 3, [](LayoutTabListModel& m) { m.closeAll(); return std::string(); }, "", "", "", "", 1},
    {"CaptionWrite", 3, [](LayoutTabListModel& m) { return Write(m, 0, QStringLiteral("Renamed"), 258); },
     "u1=Renamed/7 u2=Second/7 u3=Third/7", "T", "", "", 0},
    {"ItemTypeWrite", 3, [](LayoutTabListModel& m) { return Write(m, 1, 12, 257); },
     "u1=First/7 u2=Second/12 u3=Third/7", "T", "", "", 0},
    {"OtherRoleOrRowIsRefused", 3,
     [](LayoutTabListModel& m) {
         // Three refusals: a role past the table, the row one past the last of three, and a
         // negative row.
         return Write(m, 0, QStringLiteral("x"), 260) + Write(m, 3, QStringLiteral("x"), 258) +
                Write(m, -1, QStringLiteral("x"), 259);
     },
     "u1=First/7 u2=Second/7 u3=Third/7", "FFF", "", "", 0},
    {"UuidWriteReidentifies", 3, [](LayoutTabListModel& m) { return Write(m, 0, QStringLiteral("u4"), 259); },
     "u4=First/7 u2=Second/7 u3=Third/7", "T", "", "", 0},
    {"ReidentifiedTabClosesUnderItsNewId", 3,
     [](LayoutTabListModel& m) {
         const std::string answer = Write(m, 0, QStringLiteral("u4"), 259);
         // The old id must no longer find the tab, and the new one must. One removal at row 0
         // shows that the index moved from u1 to u4 with the write.
         m.closeTab(QStringLiteral("u1"));
         m.closeTab(QStringLiteral("u4"));
         return answer;
     },
     "u2=Second/7 u3=Third/7", "T", "", "0", 0},
    {"MoveTabOnlyLogs", 3, [](LayoutTabListModel& m) { m.moveTab(0, 2); return Join(m.getLayoutIdList()); },
     "u1=First/7 u2=Second/7 u3=Third/7", "u1 u2 u3", "", "", 0},
    {"UpdateLayout", 3,
     [](LayoutTabListModel& m) {
         m.updateLayout(QStringLiteral("u4"), QStringLiteral("Nobody"));
         m.updateLayout(QStringLiteral("u3"), QStringLiteral("Saved"));
         return std::string();
     },
     "u1=First/7 u2=Second/7 u3=Saved/7", "", "", "", 0},
    {"InsertAtARowAndOutside", 3,
     [](LayoutTabListModel& m) {
         // The new tab takes row 1 and pushes u2 and u3 down, which makes four rows. Row 4 would
         // still be the end, so 5 is refused, and the append then lands at row 4: "1 4".
         m.insert(MakeTab("u4", "Fourth", 9), 1);
         LayoutTabModel* refused = MakeTab("u5", "Fifth");
         m.insert(refused, 4 + 1);
         delete refused; // a refused tab stays the caller's
         m.append(MakeTab("u6", "Sixth"));
         return std::string();
     },
     "u1=First/7 u4=Fourth/9 u2=Second/7 u3=Third/7 u6=Sixth/7", "", "1 4", "", 0},
    {"RemoveARowAndOutside", 3,
     [](LayoutTabListModel& m) {
         m.remove(1);
         // Two rows are left after the first call, so row 2 is now outside and removes nothing.
         m.remove(2);
         m.remove(-1);
         return std::string();
     },
     "u1=First/7 u3=Third/7", "", "", "1", 0},
};

class TabScripts : public ::testing::TestWithParam<TabScript> {};

TEST_P(TabScripts, RowsIndexAndSignals) {
    const TabScript& script = GetParam();
    LayoutTabListModel model;
    // Attached before the first append, so that the setup is checked as well as the script.
    const auto tester = Tester(&model);
    const char* const uuids[] = {"u1", "u2", "u3"};
    const char* const texts[] = {"First", "Second", "Third"};
    for (int i = 0; i < script.tabs; ++i) {
        model.append(MakeTab(uuids[i], texts[i]));
    }
    // Created only after the setup, otherwise the appends above would show up in `inserted`.
    RowSignals rows(&model);

    EXPECT_EQ(script.act(model), script.result);

    EXPECT_EQ(Dump(model), script.rows);
    EXPECT_EQ(rows.inserted(), script.inserted);
    EXPECT_EQ(rows.removed(), script.removed);
    EXPECT_EQ(rows.resets(), script.resets);
    EXPECT_EQ(rows.changed(), "");
    EXPECT_EQ(model.count(), model.rowCount());
    // The index holds exactly the open tabs under their current uuids.
    const QStringList open = model.getLayoutIdList();
    // Compares the index with the rows in both directions: an open tab must be found, and a
    // closed, refused or renamed id must not.
    for (const char* uuid : {"u1", "u2", "u3", "u4", "u5", "u6"}) {
        EXPECT_EQ(model.contains(QString::fromUtf8(uuid)), open.contains(QString::fromUtf8(uuid))) << uuid;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TabScripts, ::testing::ValuesIn(kTabScripts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutTabList, ACaptionWriteEmitsTheTabsSignalOnly) {
    LayoutTabListModel model;
    LayoutTabModel* tab = MakeTab("u1", "First");
    // The spy starts after MakeTab has set the text, so it sees only the later write.
    QSignalSpy text(tab, &LayoutTabModel::textChanged);
    model.append(tab);
    RowSignals rows(&model);
    EXPECT_TRUE(model.setData(model.index(0, 0), QStringLiteral("Renamed"), 258));
    EXPECT_EQ(SpyValues(text), "Renamed");
    EXPECT_EQ(rows.changed(), "");
}

TEST(LayoutTabList, OwnsItsTabsUntilTheyClose) {
    // A QPointer turns null when its object is destroyed. The checks follow the calls directly,
    // with no event loop between them, so a deferred deletion would fail here.
    QPointer<LayoutTabModel> closed = MakeTab("u1", "");
    QPointer<LayoutTabModel> removed = MakeTab("u2", "");
    QPointer<LayoutTabModel> others = MakeTab("u3", "");
    QPointer<LayoutTabModel> kept = MakeTab("u4", "");
    {
        LayoutTabListModel model;
        model.append(closed);
        model.append(removed);
        model.closeTab(QStringLiteral("u1"));
        EXPECT_TRUE(closed.isNull());
        // With u1 closed, u2 has moved up to row 0.
        model.remove(0);
        EXPECT_TRUE(removed.isNull());
        model.append(others);
        model.append(kept);
        model.closeAllButThis(QStringLiteral("u4"));
        EXPECT_TRUE(others.isNull());
        EXPECT_FALSE(kept.isNull());
    }
    // The last tab goes with the model at the end of the block.
    EXPECT_TRUE(kept.isNull());
}

TEST(LayoutTabList, AnswersItsRoleTableAndATabStartsAsALayout) {
    LayoutTabListModel model;
    const QHash<int, QByteArray> expected{{257, "itemType"}, {258, "tabText"}, {259, "uuid"}};
    EXPECT_EQ(model.roleNames(), expected);
    model.append(new LayoutTabModel);
    const QModelIndex row = model.index(0, 0);
    EXPECT_EQ(row.data(257), QVariant(7));
    EXPECT_EQ(row.data(258), QVariant(QString()));
    // 256 and 260 are the direct neighbours of the role table; like the display role they must
    // give an invalid QVariant.
    for (int role : {int(Qt::DisplayRole), 256, 260}) {
        EXPECT_FALSE(row.data(role).isValid()) << role;
    }
    EXPECT_FALSE(model.index(1, 0).data(257).isValid());
    LayoutTabModel tab;
    ExpectEveryWriteEmits(tab, {{"itemType", 12}, {"uuid", QStringLiteral("u")}, {"text", QStringLiteral("t")}});
}

} // namespace
} // namespace Vantora::Test
