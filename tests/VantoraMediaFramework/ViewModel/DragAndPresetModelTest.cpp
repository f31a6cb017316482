// The drag payload list and the PTZ preset dialogs' models.
#include "LogCapture.h"

#include "ViewModel/DragItemListModel.h"
#include "ViewModel/PtzPresetDialogModel.h"
#include "ViewModel/PtzPresetItemModel.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The QPointer is declared outside the inner block because it turns null when the element is
// deleted. That is how both removeAll and the list's destructor are shown to delete what the list
// holds.
TEST(DragItemListModel, KeepsAppendOrderAndDuplicatesAndOwnsItsElements) {
    QPointer<DragItemModel> first;
    {
        DragItemListModel list;
        EXPECT_TRUE(list.itemList().isEmpty());
        // Clearing an empty list has to be harmless, so it runs before anything is appended.
        list.removeAll();
        Vantora::Test::LogCapture log;
        list.append("a_1", 4);
        list.append("a_1", 4);
        list.append("layout", 7);
        ASSERT_EQ(list.itemList().size(), 3);
        first = list.itemList().at(0);
        EXPECT_EQ(first->uuid(), "a_1");
        EXPECT_EQ(first->itemType(), 4);
        // append stores the key as it stands and leaves the channel id empty; splitting the key is
        // the work of appendChannel, tested below.
        EXPECT_TRUE(first->channelId().isEmpty());
        // The element has no QObject parent, so the list itself must delete it.
        EXPECT_EQ(first->parent(), nullptr);
        EXPECT_EQ(list.itemList().at(2)->uuid(), "layout");
        EXPECT_TRUE(log.Contains("DragItemListModel::append:layout, type:7"));

        list.removeAll();
        EXPECT_TRUE(list.itemList().isEmpty());
        // The element is gone as soon as removeAll returns, with no event loop turn in between, so
        // a pointer taken from itemList must not be kept across the call.
        EXPECT_FALSE(first);
        // One more element stays in the list until the block ends, to check the destructor as well
        // as removeAll.
        list.append("b_2", 4);
        first = list.itemList().at(0);
    }
    EXPECT_FALSE(first);
}

// A camera goes with the device and channel ids its key names, whether the service knows the
// channel or not; a key that names no channel leaves both empty.
TEST(DragItemListModel, ACameraCarriesItsDeviceAndChannelIds) {
    // The split is at the last underscore: "nvr_a_1" gives device "nvr_a" and channel "1".
    // "dev1_a" has an underscore too, but "a" is not taken for a channel, so both ids stay empty.
    const struct {
        const char* uuid;
        const char* device;
        const char* channel;
    } cases[] = {
        {"nvr_a_1", "nvr_a", "1"}, {"dev1_2", "dev1", "2"}, {"dev1_a_9", "dev1_a", "9"},
        {"zz_9", "zz", "9"},       {"dev1", "", ""},        {"dev1_a", "", ""},
    };
    DragItemListModel list;
    Vantora::Test::LogCapture log;
    for (const auto& c : cases) {
        list.appendChannel(c.uuid, 4);
        // The list is not cleared between the cases, so the last element is the one this case
        // added.
        const DragItemModel* item = list.itemList().last();
        EXPECT_EQ(item->uuid(), c.uuid);
        EXPECT_EQ(item->itemType(), 4);
        EXPECT_EQ(item->deviceId(), c.device) << c.uuid;
        EXPECT_EQ(item->channelId(), c.channel) << c.uuid;
    }
    EXPECT_TRUE(log.Contains("DragItemListModel::append:nvr_a_1, type:4"));
}

// The player's preset list as the camera answered it.
struct PresetList {
    // The items are children of owner and are deleted with it. objects holds plain pointers to
    // them, so the struct has to live as long as these are in use.
    explicit PresetList(const std::vector<std::pair<int, const char*>>& presets) {
        for (const auto& [number, name] : presets) {
            auto* item = new PtzPresetItemModel(&owner);
            item->setPresetNo(number);
            item->setPresetName(name);
            objects.append(item);
        }
    }
    QObject owner;
    QList<QObject*> objects;
};

// Each number from 1 to maxPresets gets a row, named or not. In "gaps" the numbers 1 and 3 are
// used, so 2 is the lowest free one and its row index 1 is expected. With no free number the
// choice falls back to row 0, and without rows it is -1.
TEST(AddPresetDialogModel, OffersEveryNumberWithItsNameAndPreselectsTheLowestFree) {
    const struct {
        const char* what;
        std::vector<std::pair<int, const char*>> presets;
        int maxPresets;
        QStringList entries;
        int preselected;
    } cases[] = {
        {"gaps", {{1, "Gate"}, {3, "Door"}}, 8, {"1:Gate", "2:", "3:Door", "4:", "5:", "6:", "7:", "8:"}, 1},
        {"all free", {}, 3, {"1:", "2:", "3:"}, 0},
        {"all used", {{2, "B"}, {1, "A"}}, 2, {"1:A", "2:B"}, 0},
        {"presets beyond the count are not offered", {{5, "Far"}}, 2, {"1:", "2:"}, 0},
        {"count not reported yet", {{1, "Gate"}}, 0, {}, -1},
    };
    for (const auto& c : cases) {
        PresetList list(c.presets);
        PtzPresetDialogModel dialog;
        dialog.setPresets(list.objects, c.maxPresets);
        AddPresetDialogModel add;
        // build takes its rows from the dialog model, so setPresets has to come first.
        add.build(&dialog);
        EXPECT_EQ(add.entries(), c.entries) << c.what;
        EXPECT_EQ(add.preselectedIndex(), c.preselected) << c.what;
        add.clear();
        EXPECT_TRUE(add.entries().isEmpty());
    }
}

TEST(AddPresetDialogModel, ApplyNeedsANumberAndANameAndTheNameFieldFiltersItsInput) {
    PresetList list({{1, "Gate"}});
    PtzPresetDialogModel dialog;
    dialog.setPresets(list.objects, 4);
    AddPresetDialogModel add;
    add.build(&dialog);
    // Rows count from 0 and preset numbers from 1, so row 3 is preset 4. Row 4 lies past the four
    // presets and gives 0, the answer for no preset.
    EXPECT_EQ(add.numberAt(0), 1);
    EXPECT_EQ(add.numberAt(3), 4);
    EXPECT_EQ(add.numberAt(4), 0);
    EXPECT_TRUE(add.canApply(0, "Gate again")); // a used number is overwritten
    EXPECT_FALSE(add.canApply(1, ""));
    // Row -1 is what preselectedIndex gives when there are no rows, so it must be refused even
    // with a name.
    EXPECT_FALSE(add.canApply(-1, "Name"));
    EXPECT_EQ(AddPresetDialogModel::acceptedName("a`b"), "ab");
    // Input that is too long is cut, not rejected: 40 characters come back as kMaxNameLength.
    EXPECT_EQ(AddPresetDialogModel::acceptedName(QString(40, 'x')).size(), AddPresetDialogModel::kMaxNameLength);
}

// Rows keep the order of the given list, so preset 3 stands before preset 1 here, while
// AddPresetDialogModel orders its entries by number.
TEST(PtzPresetDialogModel, RowsFollowThePlayersListAndANewListClearsTheSelection) {
    PresetList list({{3, "Door"}, {1, "Gate"}});
    PtzPresetDialogModel dialog;
    QSignalSpy rows(&dialog, &PtzPresetDialogModel::rowsChanged);
    dialog.setPresets(list.objects, 8);
    ASSERT_EQ(dialog.rows().size(), 2);
    EXPECT_EQ(dialog.rows().at(0).toMap().value("presetNo").toInt(), 3);
    EXPECT_EQ(dialog.rows().at(0).toMap().value("presetName").toString(), "Door");
    EXPECT_EQ(dialog.maxPresets(), 8);
    EXPECT_EQ(dialog.selectedPresetNo(), 0); // deleting with nothing selected does nothing

    dialog.select(0);
    EXPECT_EQ(dialog.selectedPresetNo(), 3);
    dialog.select(1);
    EXPECT_EQ(dialog.selectedRow(), 1);
    // A row past the end clears the selection and does not keep the old one. Row 1 is selected
    // again afterwards, so that the new list has a selection to clear.
    dialog.select(7);
    EXPECT_EQ(dialog.selectedRow(), -1);
    dialog.select(1);

    PresetList fresh({{1, "Gate"}});
    dialog.setPresets(fresh.objects, 8);
    EXPECT_EQ(dialog.selectedRow(), -1);
    EXPECT_EQ(dialog.rows().size(), 1);
    dialog.clear();
    EXPECT_TRUE(dialog.rows().isEmpty());
    EXPECT_EQ(dialog.maxPresets(), 0);
    // Two setPresets calls and one clear make three signals; select changes no rows and adds none.
    EXPECT_EQ(rows.count(), 3);
}

TEST(PtzPresetItemModel, StoresOnlyChangesAndLogsItsEnd) {
    // The capture stands outside the inner block so that it still records when the preset's
    // destructor writes its message.
    Vantora::Test::LogCapture log;
    {
        PtzPresetItemModel preset;
        QSignalSpy number(&preset, &PtzPresetItemModel::presetNoChanged);
        // A fresh preset already holds 0, so this call emits nothing and only the step to 4 is
        // counted.
        preset.setPresetNo(0);
        preset.setPresetNo(4);
        preset.setPresetName("Gate");
        EXPECT_EQ(number.count(), 1);
        EXPECT_EQ(preset.presetNo(), 4);
        EXPECT_EQ(preset.presetName(), "Gate");
    }
    EXPECT_TRUE(log.Contains("PtzPresetItemModel::~PtzPresetItemModel()"));
}

} // namespace
