// The step list of the sequence editor: the placeholder as the last row, "buttonDisplay"
// refreshed for every row on each insert and removal, and writes that emit nothing.
#include "ListModelTestSupport.h"

#include "Model/SequenceListModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Vantora::Test {
namespace {

// The caller owns the new item until append or insert accepts it. The layout is left at its
// default, which the dumps show as 0.
SequenceItem* Step(int interval) {
    auto* item = new SequenceItem;
    item->interval = interval;
    return item;
}

// The rows as "<interval>.<selectedLayout>", a "*" on the one showing the add button.
std::string Dump(const SequenceListModel& model) {
    std::string out;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        // Checked on every dump, so each script also proves that the row numbers are right after
        // its inserts and removals. A function that returns a value can use EXPECT but not ASSERT.
        EXPECT_EQ(index.data(SequenceListModel::RowRole), QVariant(row));
        // A step of interval 2 with layout 4 in the last row reads "2.4*". The space goes before
        // every entry but the first, and an empty model gives an empty string.
        out += (out.empty() ? "" : " ") + std::to_string(index.data(SequenceListModel::IntervalRole).toInt()) + "." +
               std::to_string(index.data(SequenceListModel::SelectedLayoutRole).toInt()) +
               (index.data(SequenceListModel::ButtonDisplayRole).toBool() ? "*" : "");
    }
    return out;
}

// The signal columns are texts of rows and roles: "2" is row 2 alone, and "0-1:256" is one change
// over rows 0 to 1 for role 256, the button. An empty text means the signal must not come.
struct SequenceScript {
    const char* name;
    int steps; // rows of intervals 1..steps
    // Does the one thing under test and returns what the writes answered, or an empty string where
    // there is nothing to report.
    std::function<std::string(SequenceListModel&)> act;
    const char* rows;
    const char* result;
    const char* inserted;
    const char* removed;
    const char* changed;
    int resets;
};

// Found by GoogleTest through the argument's namespace; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const SequenceScript& script, std::ostream* out) { *out << script.name; }

// Answers with setData's result as a letter, so several writes can be joined: "FFF" means all
// three were refused. A row past the end gives an invalid index, which must be refused as well.
std::string Write(SequenceListModel& m, int row, int value, int role) {
    return m.setData(m.index(row, 0), value, role) ? "T" : "F";
}

// Inserts and removals refresh the button role over all rows that remain, so removing the only row
// reports no change. Writes to 257 and 258 succeed silently, whereas 256 and 259 are refused.
// Clearing counts as a reset only if there were rows.
const SequenceScript kSequenceScripts[] = {
    {"OnlyThePlaceholder", 0, [](SequenceListModel& m) { m.append(Step(0)); return std::string(); }, "0.0*", "", "0",
     "", "0:256", 0},
    {"AppendMovesTheButtonDown", 1, [](SequenceListModel& m) { m.append(Step(2)); return std::string(); },
     "1.0 2.0*", "", "1", "", "0-1:256", 0},
    {"InsertAtTheCountAppends", 2, [](SequenceListModel& m) { m.insert(2, Step(3)); return std::string(); },
     "1.0 2.0 3.0*", "", "2", "", "0-2:256", 0},
    {"InsertPastTheCountChangesNothing", 2,
     [](SequenceListModel& m) {
         // One item is offered twice, past the end and at -1. Neither call may keep it, or the
         // delete below would free something the model still holds.
         SequenceItem* refused = Step(3);
         m.insert(3, refused);
         m.insert(-1, refused);
         delete refused; // a refused item stays the caller's
         return std::string();
     },
     "1.0 2.0*", "", "", "", "", 0},
    {"InsertAtTheTop", 2, [](SequenceListModel& m) { m.insert(0, Step(9)); return std::string(); },
     "9.0 1.0 2.0*", "", "0", "", "0-2:256", 0},
    {"RemoveTheLastRowMovesTheButtonUp", 3, [](SequenceListModel& m) { m.remove(2); return std::string(); },
     "1.0 2.0*", "", "", "2", "0-1:256", 0},
    {"RemoveAStep", 3, [](SequenceListModel& m) { m.remove(0); return std::string(); }, "2.0 3.0*", "", "", "0",
     "0-1:256", 0},
    {"RemoveOutsideChangesNothing", 2,
     [](SequenceListModel& m) {
         // With two rows, 2 is already outside for a removal, while insert accepts the same number
         // as an append.
         m.remove(2);
         m.remove(-1);
         return std::string();
     },
     "1.0 2.0*", "", "", "", "", 0},
    {"RemoveTheOnlyRow", 1, [](SequenceListModel& m) { m.remove(0); return std::string(); }, "", "", "", "0", "", 0},
    {"IntervalWrite", 2, [](SequenceListModel& m) { return Write(m, 0, 10, 258); }, "10.0 2.0*", "T", "", "", "", 0},
    {"LayoutWrite", 2, [](SequenceListModel& m) { return Write(m, 1, 4, 257); }, "1.0 2.4*", "T", "", "", "", 0},
    {"OtherRoleOrRowIsRefused", 2,
     [](SequenceListModel& m) { return Write(m, 0, 5, 259) + Write(m, 0, 5, 256) + Write(m, 2, 5, 258); },
     "1.0 2.0*", "FFF", "", "", "", 0},
    {"Clear", 2, [](SequenceListModel& m) { m.clear(); return std::string(); }, "", "", "", "", "", 1},
    {"ClearOfAnEmptyList", 0, [](SequenceListModel& m) { m.clear(); return std::string(); }, "", "", "", "", "", 0},
};

class SequenceScripts : public ::testing::TestWithParam<SequenceScript> {};

TEST_P(SequenceScripts, RowsButtonsAndSignals) {
    const SequenceScript& script = GetParam();
    SequenceListModel model;
    const auto tester = Tester(&model);
    for (int i = 1; i <= script.steps; ++i) {
        model.append(Step(i));
    }
    // Made after the starting rows are appended, so only the signals of the scripted action are
    // recorded.
    RowSignals rows(&model);

    // Must come first, as this is where the action runs; the checks below read what it left.
    EXPECT_EQ(script.act(model), script.result);

    EXPECT_EQ(Dump(model), script.rows);
    EXPECT_EQ(rows.inserted(), script.inserted);
    EXPECT_EQ(rows.removed(), script.removed);
    EXPECT_EQ(rows.changed(), script.changed);
    EXPECT_EQ(rows.resets(), script.resets);
}

INSTANTIATE_TEST_SUITE_P(Cases, SequenceScripts, ::testing::ValuesIn(kSequenceScripts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SequenceList, GetDataGivesTheItemsInRowOrder) {
    SequenceListModel model;
    SequenceItem* items[] = {Step(5), Step(6), Step(0)};
    for (SequenceItem* item : items) {
        model.append(item);
    }
    const QList<SequenceItem*> data = model.getData();
    // Asserted so that the loop does not read past the end of a shorter list.
    ASSERT_EQ(data.size(), 3);
    for (int row = 0; row < 3; ++row) {
        // Compares pointers, so the list must hand out the very items that were appended and not
        // copies.
        EXPECT_EQ(data.at(row), items[row]);
    }
}

TEST(SequenceList, AnswersItsRoleTableFrom256AndNothingElse) {
    SequenceListModel model;
    // The numbers are written out on purpose: 256 is Qt::UserRole, and the scripts above use these
    // values directly, so a role inserted in the middle would show here.
    const QHash<int, QByteArray> expected{{256, "buttonDisplay"}, {257, "selectedLayout"}, {258, "interval"},
                                          {259, "row"}};
    EXPECT_EQ(model.roleNames(), expected);
    model.append(Step(3));
    const QModelIndex row = model.index(0, 0);
    // A single row is also the last one, so it shows the button.
    EXPECT_EQ(row.data(256), QVariant(true));
    // 255 and 260 lie just outside the range 256 to 259 on either side, and the display role is
    // one that Qt's own views ask for.
    for (int role : {int(Qt::DisplayRole), 255, 260}) {
        EXPECT_FALSE(row.data(role).isValid()) << role;
    }
    // With one row, index(1, 0) is invalid, and Qt answers data on such an index with an empty
    // QVariant.
    EXPECT_FALSE(model.index(1, 0).data(256).isValid());
}

} // namespace
} // namespace Vantora::Test
