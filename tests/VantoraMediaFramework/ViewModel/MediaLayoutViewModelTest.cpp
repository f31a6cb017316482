// The layout view model over the bridge and a scripted service: placement, loading and
// saving, the service's layout events, keeping views in step, and drag and group parsing.
#include "LayoutTestSupport.h"

#include "LogCapture.h"

#include "ViewModel/DragItemListModel.h"
#include "ViewModel/MediaLayoutViewModel.h"

#include "ServiceEvents.h"
#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace {

using namespace Vantora::Test::Layout;
using Item = MediaLayoutItemViewModel;
using Vantora::Core::Layout;
using Vantora::Core::LayoutItem;

// Sets the cells before addItem, so the item joins the model already in place. The model is the
// item's parent and deletes it, unlike the items a test creates on its own stack.
Item* addPlaced(MediaLayoutViewModel& model, Item::ItemType type, QRect cells, bool background = false) {
    auto* item = new Item(&model);
    item->setItemType(type);
    item->initPosition(QRect(cells.x(), cells.y(), cells.width(), cells.height()));
    item->setImageBackground(background);
    model.addItem(item);
    return item;
}

// Device and channel are filled in whatever the type. The type numbers used with it are 0 for a
// camera, 3 for a zoom target and 7 for a type the program does not know.
LayoutItem storedItem(const std::string& id, int storedType, int column, int row) {
    LayoutItem record;
    record.itemID = id;
    record.itemType = storedType;
    record.deviceID = kDevice;
    record.channelID = "1";
    record.column = column;
    record.row = row;
    record.columnCount = 1;
    record.rowCount = 1;
    return record;
}

// The calls of earlier tests are still recorded, so a caller first waits until there is one
// SaveLayout more than before; otherwise it could read an old request. The result is null when no
// save was recorded at all.
std::shared_ptr<Vantora::Core::SaveLayoutRequest> lastSave() {
    const auto calls = Service().CallsOf("SaveLayout");
    return calls.empty() ? nullptr
                         : std::static_pointer_cast<Vantora::Core::SaveLayoutRequest>(calls.back().request);
}

// ---- placement ---------------------------------------------------------------------------------

TEST(LayoutPlacement, NewOneCellItemsFillGrowingSquareShells) {
    MediaLayoutViewModel model(nullptr, false);
    // Shell n is column n from the top down to row n-1, then row n from the left up to the corner.
    // Shell 2 is therefore (2,0), (2,1), (0,2), (1,2), (2,2), which fills the 3 by 3 square, and
    // the tenth item opens shell 3 at (3,0).
    const QPoint expected[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 0}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        model.addCameraItem(kDevice, "1");
    }
    std::vector<QPoint> placed;
    for (Item* item : model.layoutItems()) {
        placed.push_back(QPoint(item->column(), item->row()));
    }
    // The order of layoutItems is not relied on: each expected cell has to be taken exactly once,
    // in whatever order the items come.
    for (const QPoint& cell : expected) {
        EXPECT_EQ(std::count(placed.begin(), placed.end(), cell), 1) << cell.x() << "," << cell.y();
    }
}

TEST(LayoutPlacement, TableOfStartsAndBackgroundImages) {
    // Two results need a closer look. The 10 by 10 background is ignored, so the only occupied
    // cell is (3,3) and the new item goes to its right at (4,3), not to the origin. A 2 by 2 block
    // cannot overlap the item over columns 0 and 1 of row 0, so it goes below it, at (0,1).
    struct Case {
        const char* what;
        std::vector<std::pair<QRect, bool>> items; // cells, background image
        QRect request;                             // w, h and, with x/y >= 0 from a start cell
        // Chooses which of the two functions is asked; without a start cell the x and y of the
        // request are not used.
        bool withStart;
        QRect expected;
    } cases[] = {
        {"empty layout", {}, QRect(0, 0, 1, 1), false, QRect(0, 0, 1, 1)},
        {"background never in the way", {{QRect(0, 0, 10, 10), true}, {QRect(3, 3, 1, 1), false}},
         QRect(0, 0, 1, 1), false, QRect(4, 3, 1, 1)},
        {"start cell on an empty layout", {}, QRect(5, 5, 2, 2), true, QRect(5, 5, 2, 2)},
        {"two by two beside a wide item", {{QRect(0, 0, 2, 1), false}}, QRect(0, 0, 2, 2), false,
         QRect(0, 1, 2, 2)},
        {"negative start cell", {{QRect(-1, -1, 1, 1), false}}, QRect(-1, -1, 1, 1), true, QRect(0, -1, 1, 1)},
    };
    for (const Case& c : cases) {
        MediaLayoutViewModel model(nullptr, false);
        for (const auto& [cells, background] : c.items) {
            addPlaced(model, background ? Item::Image : Item::Camera, cells, background);
        }
        // A negative start cell is an ordinary coordinate: with (-1,-1) occupied the search moves
        // one column to the right and gives (0,-1).
        const QRect got = c.withStart ? model.getNewItemPositionWithStartPos(c.request.width(), c.request.height(),
                                                                             c.request.x(), c.request.y())
                                      : model.getNewItemPosition(c.request.width(), c.request.height());
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST(LayoutPlacement, InvalidItemsAndBackgroundsLeaveTheOccupiedRectangle) {
    MediaLayoutViewModel model(nullptr, false);
    addPlaced(model, Item::Image, QRect(0, 0, 10, 10), true);
    Item* camera = addPlaced(model, Item::Camera, QRect(3, 3, 2, 2));
    // The flag says whether background images are left out: with false the image's 10 by 10 cells
    // count, with true only the camera's 2 by 2 block at (3,3).
    EXPECT_EQ(model.getCurrentLayoutRect(false), QRect(0, 0, 10, 10));
    EXPECT_EQ(model.getCurrentLayoutRect(true), QRect(3, 3, 2, 2));
    // (4,4) is the lower right cell of the camera's block, so overlap is tested against the whole
    // span and not just the item's first cell.
    EXPECT_FALSE(model.isEmptyCell(4, 4, 1, 1, true));
    // An invalid item no longer occupies its cells. With the background left out as well nothing
    // remains, and the rectangle falls back to the single cell at the origin, not to an empty one.
    camera->setInvalid(true);
    EXPECT_TRUE(model.isEmptyCell(4, 4, 1, 1, true));
    EXPECT_EQ(model.getCurrentLayoutRect(true), QRect(0, 0, 1, 1));
}

// ---- the registry ------------------------------------------------------------------------------

TEST(LayoutRegistry, ADuplicateItemIdChangesNothing) {
    MediaLayoutViewModel model(nullptr, false);
    Item* first = addPlaced(model, Item::Camera, QRect(0, 0, 1, 1));
    // The status is raised so that a change marked by the refused add would show.
    model.setSaveStatus(true);
    Item duplicate;
    duplicate.setItemId(first->itemId());
    Vantora::Test::LogCapture log;
    model.addItem(&duplicate);
    EXPECT_EQ(model.layoutItems().size(), 1);
    // The id has to lead to the first item still, not to the refused one.
    EXPECT_EQ(model.item(first->itemId()), first);
    EXPECT_TRUE(model.saveStatus());
    EXPECT_TRUE(log.Contains("addItem() failed, already exist itemId=" + first->itemId().toStdString()));
}

TEST(LayoutRegistry, ItemsOfOthersAreReferencedButNeverDeleted) {
    // Declared before the model, so it outlives it. A model that deleted items it does not own
    // would here delete an object on the stack.
    Item tile; // a grid's tile owns its item
    QPointer<Item> own;
    {
        MediaLayoutViewModel model(nullptr, false);
        model.addItem(&tile);
        model.addCameraItem(kDevice, "1");
        // The item made by addCameraItem belongs to the model; it is found as the one that is not
        // the tile.
        for (Item* item : model.layoutItems()) {
            if (item != &tile) {
                own = item;
            }
        }
        ASSERT_TRUE(own);
        // The save status serves as a probe for the connection: moving the tile clears it while
        // the tile is in the model and must leave it alone after removeItem.
        model.setSaveStatus(true);
        tile.setColumn(5);
        EXPECT_FALSE(model.saveStatus());
        model.removeItem(tile.itemId());
        model.setSaveStatus(true);
        tile.setColumn(6); // no longer connected
        EXPECT_TRUE(model.saveStatus());
        // The tile goes back in so that the model is destroyed while it still references an item
        // of someone else.
        model.addItem(&tile);
    }
    EXPECT_FALSE(own);
    EXPECT_EQ(tile.column(), 6);
}

// A tile's item may die before the layout model that references it: the model forgets it and
// goes later without touching it.
TEST(LayoutRegistry, AnItemOfOthersThatDiesFirstIsForgotten) {
    // Both objects are held by unique_ptr so that the test decides which of them dies first.
    auto model = std::make_unique<MediaLayoutViewModel>(nullptr, false);
    auto tile = std::make_unique<Item>();
    Item kept;
    model->addItem(tile.get());
    model->addItem(&kept);
    EXPECT_EQ(model->layoutItems().size(), 2);
    // The id is copied while the tile lives, as it is needed for the lookup after the tile is
    // gone.
    const QString id = tile->itemId();
    tile.reset();
    EXPECT_EQ(model->item(id), nullptr);
    EXPECT_EQ(model->layoutItems(), QList<Item*>{&kept});
    // cleanUp has to let go of an item it does not own without deleting it, so the same item can
    // be added again.
    model->cleanUp();
    model->addItem(&kept);
    model.reset();
    // Referencing an item does not make the model its parent, and the item is still usable after
    // the model is gone.
    EXPECT_EQ(kept.parent(), nullptr);
}

TEST(LayoutRegistry, LayoutWideSettingsReachTheItemKindsTheyConcern) {
    MediaLayoutViewModel model(nullptr, false);
    Item* camera = addPlaced(model, Item::Camera, QRect(0, 0, 1, 1));
    Item* video = addPlaced(model, Item::LocalResource, QRect(1, 0, 1, 1));
    Item* zoom = addPlaced(model, Item::ZoomTarget, QRect(2, 0, 1, 1));
    model.setSaveStatus(true);
    model.setLayoutFillMode(Item::Stretch);
    model.setLayoutProfile(Item::Low);
    // Neither fill mode nor profile counts as an unsaved change of the layout, but the lock does,
    // even though an item's own locked setter emits no itemUpdated.
    EXPECT_TRUE(model.saveStatus());
    model.setLocked(true);
    EXPECT_FALSE(model.saveStatus());
    EXPECT_EQ(camera->itemFillMode(), Item::Stretch);
    EXPECT_EQ(video->itemFillMode(), Item::Stretch);
    // Fill mode passes over the zoom target, and of the camera and the local file only the camera
    // takes the profile. The lock does reach the zoom target.
    EXPECT_EQ(zoom->itemFillMode(), Item::PreserveAspectRatio);
    EXPECT_EQ(camera->itemProfile(), Item::Low);
    EXPECT_EQ(video->itemProfile(), Item::Auto);
    EXPECT_TRUE(zoom->locked());
}

// ---- loading and saving -----------------------------------------------------------------------

TEST(LayoutStore, LoadTakesTheRecordWithAnUnknownTypeAndAnEmptyItemId) {
    Layout layout;
    layout.layoutID = "loaded";
    layout.name = "Loaded";
    layout.userName = "someone";
    layout.isLocked = true;
    // The record holds the cell size as a float and the model as an integer; 160.9 is cut to 160,
    // not rounded to 161.
    layout.cellWidth = 160.9f;
    layout.cellHeight = 120.0f;
    layout.fillMode = 1;
    // Profile 9 is no known value, so the model keeps the High it is given below. Fill mode 1 is
    // known and becomes Stretch.
    layout.profile = 9;
    layout.layoutItems = {storedItem("a", 0, 0, 0), storedItem("bad", 7, 1, 0), storedItem("", 0, 2, 0),
                          storedItem("c", 3, 1, 1)};
    MediaLayoutViewModel model(nullptr, false);
    model.setLayoutProfile(Item::High);
    // This item has to disappear: a load replaces what the model holds, so four items are expected
    // afterwards, not five.
    addPlaced(model, Item::Camera, QRect(5, 5, 1, 1));
    QSignalSpy name(&model, &MediaLayoutViewModel::nameChanged);

    Vantora::Test::LogCapture log;
    model.loadFromCoreService(layout);

    // A load takes the record's fields without emitting nameChanged.
    EXPECT_EQ(name.count(), 0);
    EXPECT_EQ(model.layoutId(), "loaded");
    EXPECT_EQ(model.ownerId(), "someone");
    EXPECT_EQ(model.cellRatioW(), 160);
    EXPECT_EQ(model.cellRatioH(), 120);
    EXPECT_EQ(model.layoutFillMode(), Item::Stretch);
    EXPECT_EQ(model.layoutProfile(), Item::High);
    // What was just loaded equals what is stored, so the model counts as saved.
    EXPECT_TRUE(model.saveStatus());
    ASSERT_EQ(model.layoutItems().size(), 4);
    ASSERT_NE(model.item("a"), nullptr);
    ASSERT_NE(model.item("c"), nullptr);
    ASSERT_NE(model.item("bad"), nullptr);
    ASSERT_NE(model.item(""), nullptr);
    EXPECT_EQ(model.item("c")->itemType(), Item::ZoomTarget);
    // The item of type 7 is kept as a NullItem, so its place in the layout is not lost.
    EXPECT_EQ(model.item("bad")->itemType(), Item::NullItem);
    EXPECT_EQ(model.item("")->column(), 2);
    // The lock comes down from the layout; storedItem sets none on the item.
    EXPECT_TRUE(model.item("a")->locked());
    EXPECT_FALSE(log.Contains("item skipped"));
}

// An item stored without an id is a camera like any other: it is saved again under the empty
// id, so that the store keeps it, and a save-as gives it a fresh one.
TEST(LayoutStore, AnItemWithAnEmptyIdIsSavedAgain) {
    Layout layout;
    layout.layoutID = "no-id-layout";
    layout.name = "Anonymous";
    layout.userName = kLoginId;
    // Column 3 marks the item without an id, as after a save-as it has a new id and can only be
    // found by its place.
    layout.layoutItems = {storedItem("", 0, 3, 1), storedItem("named", 0, 0, 0)};
    MediaLayoutViewModel model(nullptr, false);
    model.loadFromCoreService(layout);
    for (const bool saveAs : {false, true}) {
        // Counted before the save, because the shared service still holds the saves of earlier
        // tests.
        const std::size_t before = Service().CallsOf("SaveLayout").size();
        if (saveAs) {
            model.saveAsToCoreService("Copy");
        } else {
            model.saveToCoreService();
        }
        ASSERT_TRUE(Service().WaitCalls("SaveLayout", before + 1));
        Settle();
        const auto& items = lastSave()->layout.layoutItems;
        ASSERT_EQ(items.size(), 2u);
        const auto anonymous =
            std::find_if(items.begin(), items.end(), [](const LayoutItem& i) { return i.column == 3; });
        ASSERT_NE(anonymous, items.end());
        // The id is empty after the plain save and filled after the save-as.
        EXPECT_EQ(anonymous->itemID.empty(), !saveAs);
        EXPECT_EQ(anonymous->itemType, 0);
        EXPECT_EQ(anonymous->channelID, "1");
    }
}

// A layout written by a newer program keeps the items this one cannot show: the tab's model,
// and a grid's model that took them over, write each as a NullItem with the record's default
// type 0, the one a store takes; a merged layout without them drops them from the grid's model.
TEST(LayoutStore, AnItemOfAnUnknownTypeIsStoredWithTheDefaultType) {
    // Each field set here differs from what storedItem leaves, so the comparison below can tell a
    // kept value from a dropped one.
    LayoutItem unknown = storedItem("newer", 7, 4, 2);
    unknown.columnCount = 2;
    unknown.rotation = 90;
    unknown.brightness = 0.5f;
    unknown.webpageID = "page";
    unknown.zoomTargetID = "elsewhere";
    unknown.zoomNX = 0.25f;
    unknown.imageOpacity = 0.5f;
    unknown.fillMode = 7;
    unknown.profile = 2;
    Layout layout;
    layout.layoutID = "newer-layout";
    layout.name = "Newer";
    layout.userName = kLoginId;
    layout.layoutItems = {storedItem("cam", 0, 0, 0), unknown};
    MediaLayoutViewModel tab(nullptr, false);
    tab.loadFromCoreService(layout);
    MediaLayoutViewModel grid(nullptr, false);
    grid.updateProperty(&tab);
    // Takes over only the items the grid cannot show: "newer" comes across and the camera "cam"
    // does not, which leaves one item in the grid's model.
    grid.keepUnshownItems(&tab);
    grid.keepUnshownItems(&tab); // a merge of the same layout keeps one copy
    ASSERT_EQ(grid.layoutItems().size(), 1);
    EXPECT_EQ(grid.item("newer")->itemType(), Item::NullItem);

    // Puts the compared fields side by side in a tuple. The item id is left out, since a save-as
    // replaces it.
    const auto fields = [](const LayoutItem& item) {
        return std::make_tuple(item.itemType, item.column, item.row, item.columnCount, item.rowCount, item.rotation,
                               item.brightness, item.deviceID, item.channelID, item.webpageID, item.zoomTargetID,
                               item.zoomNX, item.imageOpacity, item.fillMode, item.profile);
    };
    // What the item view model writes: its cells and look, its texts, and no view port, image
    // look or fill mode of a type it does not have.
    LayoutItem expected = unknown;
    expected.itemType = 0;
    expected.zoomNX = 0.0f;
    expected.imageOpacity = 1.0f;
    // Fill mode 7 is not a known value and ends up as the default 0. Profile 2 is a known one and
    // is written back unchanged, so it is not reset here.
    expected.fillMode = 0;
    // Saves the model and returns the records in column 4, which only the unknown item uses.
    // Searching by place works for both kinds of save, and a second copy of the item would show up
    // as a second entry.
    const auto written = [](MediaLayoutViewModel& model, bool saveAs) {
        const std::size_t before = Service().CallsOf("SaveLayout").size();
        if (saveAs) {
            model.saveAsToCoreService("Copy");
        } else {
            model.saveToCoreService();
        }
        EXPECT_TRUE(Service().WaitCalls("SaveLayout", before + 1));
        Settle();
        std::vector<LayoutItem> kept;
        for (const LayoutItem& item : lastSave()->layout.layoutItems) {
            if (item.column == 4) {
                kept.push_back(item);
            }
        }
        return kept;
    };
    // The grid's model must write the same record as the tab's, although it never loaded the
    // layout itself.
    for (MediaLayoutViewModel* model : {&tab, &grid}) {
        for (const bool saveAs : {false, true}) {
            const std::vector<LayoutItem> kept = written(*model, saveAs);
            ASSERT_EQ(kept.size(), 1u);
            const LayoutItem& item = kept.front();
            // Compares two truths: the id is still "newer" after a plain save and another one
            // after a save-as.
            EXPECT_EQ(item.itemID == "newer", !saveAs);
            EXPECT_EQ(fields(item), fields(expected));
        }
    }

    Layout merged = layout;
    merged.layoutItems = {storedItem("cam", 0, 0, 0)};
    MediaLayoutViewModel fresh(nullptr, false);
    fresh.loadFromCoreService(merged);
    // The fresh layout no longer holds "newer", so the grid's copy has to go too; kept, it would
    // come back into the store with the grid's next save.
    grid.keepUnshownItems(&fresh);
    EXPECT_TRUE(grid.layoutItems().isEmpty());
}

TEST(LayoutStore, SaveOfANeverSavedLayoutSetsTheOwnerToTheLoggedInUser) {
    MediaLayoutViewModel model(nullptr, false);
    // The login id comes from the bridge, which the test environment logged in before the first
    // test.
    EXPECT_EQ(model.loginId(), kLoginId);
    EXPECT_TRUE(model.isNewLayout());
    model.setName("Mine");
    model.addCameraItem(kDevice, "2");
    // A new model has no owner, so the save sets one and the signal is expected once.
    QSignalSpy owner(&model, &MediaLayoutViewModel::ownerIdChanged);
    const std::size_t before = Service().CallsOf("SaveLayout").size();

    Vantora::Test::LogCapture log;
    model.saveToCoreService();
    ASSERT_TRUE(Service().WaitCalls("SaveLayout", before + 1));
    Settle();

    EXPECT_EQ(owner.count(), 1);
    EXPECT_EQ(model.ownerId(), kLoginId);
    const auto request = lastSave();
    EXPECT_EQ(request->layout.layoutID, model.layoutId().toStdString());
    EXPECT_EQ(request->layout.userName, kLoginId);
    EXPECT_EQ(request->layout.name, "Mine");
    // The cell size was never set, so the request carries the model's default.
    EXPECT_EQ(request->layout.cellWidth, 160.0f);
    EXPECT_EQ(request->layout.cellSpacing, 0.0f);
    ASSERT_EQ(request->layout.layoutItems.size(), 1u);
    EXPECT_EQ(request->layout.layoutItems[0].channelID, "2");
    EXPECT_FALSE(model.saveStatus()); // only the stored layout's event marks it saved
    // The answer to a save arrives later than the request, so the message is waited for.
    EXPECT_TRUE(log.WaitFor("SaveLayout, isSuccess=true"));
}

TEST(LayoutStore, ASaveTheStoreRefusesIsReportedWithTheServicesReasonAndStaysUnsaved) {
    MediaLayoutViewModel model(nullptr, false);
    model.setName("Mine");
    model.addCameraItem(kDevice, "2");
    // The answer is set on the service that all tests share, so it is put back to NoError at the
    // end; later saves would be refused otherwise.
    Service().AnswerCode("SaveLayout", Vantora::ManagementDatabaseError);
    QSignalSpy refused(&model, &MediaLayoutViewModel::saveRefused);
    model.saveToCoreService();
    // wait runs an event loop, through which the refusal reaches the model; it gives up after ten
    // seconds.
    ASSERT_TRUE(refused.wait(10000));
    EXPECT_EQ(refused.at(0).at(0).toString(), "Management database Error");
    EXPECT_FALSE(model.saveStatus());
    Service().AnswerCode("SaveLayout", Vantora::NoError);
}

TEST(LayoutStore, SaveAsGivesNewIdsAndZoomTargetsFollowTheirSource) {
    MediaLayoutViewModel model(nullptr, false);
    model.setName("Source");
    model.setLocked(true);
    Item* camera = addPlaced(model, Item::Camera, QRect(0, 0, 1, 1));
    Item* zoom = addPlaced(model, Item::ZoomTarget, QRect(1, 0, 1, 1));
    // This target has to be rewritten in the copy, since the camera gets a new id there. The
    // orphan's source is not in the layout, so there is no new id to give it.
    zoom->setZoomTargetId(camera->itemId());
    Item* orphan = addPlaced(model, Item::ZoomTarget, QRect(2, 0, 1, 1));
    orphan->setZoomTargetId("gone");
    const QString layoutId = model.layoutId();
    const std::size_t before = Service().CallsOf("SaveLayout").size();

    model.saveAsToCoreService("Copy");
    ASSERT_TRUE(Service().WaitCalls("SaveLayout", before + 1));
    Settle();

    const auto request = lastSave();
    const Layout& saved = request->layout;
    EXPECT_NE(saved.layoutID, layoutId.toStdString());
    EXPECT_EQ(saved.name, "Copy");
    // The model is locked, but the lock does not go into the copy.
    EXPECT_FALSE(saved.isLocked);
    EXPECT_EQ(saved.userName, kLoginId);
    ASSERT_EQ(saved.layoutItems.size(), 3u);
    std::map<std::string, const LayoutItem*> byId;
    std::string cameraId;
    for (const LayoutItem& item : saved.layoutItems) {
        byId[item.itemID] = &item;
        // No id in the copy may belong to an item of the model, so each lookup has to fail.
        EXPECT_EQ(model.item(QString::fromStdString(item.itemID)), nullptr);
        if (item.itemType == 0) {
            cameraId = item.itemID;
        }
    }
    EXPECT_EQ(byId.size(), 3u);
    // The order of the saved items is not assumed. Of the two zoom targets exactly one must point
    // to the copied camera, and the orphan is stored with an empty target instead of the dead id
    // "gone".
    int pointing = 0;
    for (const LayoutItem& item : saved.layoutItems) {
        if (item.itemType == 3) {
            pointing += item.zoomTargetID == cameraId ? 1 : 0;
            EXPECT_TRUE(item.zoomTargetID == cameraId || item.zoomTargetID.empty());
        }
    }
    EXPECT_EQ(pointing, 1);
    // A save-as changes only what is sent: the model keeps its id, its zoom target still points to
    // the old camera id, and its owner stays empty, unlike after a plain save.
    EXPECT_EQ(model.layoutId(), layoutId);
    EXPECT_EQ(zoom->zoomTargetId(), camera->itemId());
    EXPECT_EQ(model.ownerId(), "");
}

// ---- service events ----------------------------------------------------------------------------

std::shared_ptr<Vantora::Core::SaveLayoutEvent> savedEvent(const std::string& id, const std::string& name) {
    auto event = std::make_shared<Vantora::Core::SaveLayoutEvent>();
    event->layout.layoutID = id;
    event->layout.name = name;
    event->layout.userName = kLoginId;
    // The single item "x" makes it visible whether a model took over the items and not just the
    // name.
    event->layout.layoutItems = {storedItem("x", 0, 0, 0)};
    return event;
}

TEST(LayoutEvents, ASavedLayoutReloadsItsModelAndAnotherLayoutChangesNothing) {
    MediaLayoutViewModel model;
    model.setLayoutId("mine");
    model.setName("Before");
    // The event carries another layout's id, so name, save status and items must all stay as they
    // are.
    Send(savedEvent("other", "Other"));
    EXPECT_EQ(model.name(), "Before");
    EXPECT_FALSE(model.saveStatus());
    EXPECT_TRUE(model.layoutItems().isEmpty());

    Send(savedEvent("mine", "After"));
    EXPECT_EQ(model.name(), "After");
    EXPECT_TRUE(model.saveStatus());
    EXPECT_NE(model.item("x"), nullptr);

    auto many = std::make_shared<Vantora::Core::SaveLayoutsEvent>();
    // This event brings several layouts by id. It is sent first without the model's own layout,
    // which must change nothing, and then with it, which must reload the model.
    many->layouts["other"] = savedEvent("other", "Other")->layout;
    Send(many);
    EXPECT_EQ(model.name(), "After");
    many->layouts["mine"] = savedEvent("mine", "Cascaded")->layout;
    Send(many);
    EXPECT_EQ(model.name(), "Cascaded");
}

TEST(LayoutEvents, AGridModelGetsTheFreshLayoutAsASeparateModel) {
    MediaLayoutViewModel grid;
    // A model behind a viewing grid is not reloaded in place, as a plain one is. It hands out the
    // stored layout as a separate model through layoutModelUpdated and stays as it was itself.
    grid.setViewingGridViewModel(true);
    grid.setLayoutId("grid-layout");
    grid.setName("Shown");
    QString freshName;
    // -1 tells a handler that never ran from one that received a layout without items.
    int freshItems = -1;
    // The handler copies what it needs, because the fresh model does not outlive the update; the
    // last check shows that none is left under the grid.
    QObject::connect(&grid, &MediaLayoutViewModel::layoutModelUpdated, &grid, [&](MediaLayoutViewModel* fresh) {
        freshName = fresh->name();
        freshItems = fresh->layoutItems().size();
    });
    Send(savedEvent("grid-layout", "Stored"));
    EXPECT_EQ(freshName, "Stored");
    EXPECT_EQ(freshItems, 1);
    EXPECT_EQ(grid.name(), "Shown");
    EXPECT_TRUE(grid.layoutItems().isEmpty());
    // No event loop is running here, so the deferred delete has to be delivered by hand before the
    // children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(grid.findChildren<MediaLayoutViewModel*>().isEmpty());
}

TEST(LayoutEvents, RemovedDevicesAndSavedPagesReachOnlyGridModels) {
    MediaLayoutViewModel grid;
    grid.setViewingGridViewModel(true);
    MediaLayoutViewModel storedGrid;
    storedGrid.setViewingGridViewModel(true);
    // This id belongs to a layout in the service's records, which is what sets this grid apart
    // from the first one; that one still has the id it was created with.
    storedGrid.setLayoutId(kStoredLayoutId);
    MediaLayoutViewModel plain;
    QSignalSpy gridRemoved(&grid, &MediaLayoutViewModel::deviceRemoved);
    QSignalSpy storedRemoved(&storedGrid, &MediaLayoutViewModel::deviceRemoved);
    QSignalSpy plainRemoved(&plain, &MediaLayoutViewModel::deviceRemoved);
    QSignalSpy gridPage(&grid, &MediaLayoutViewModel::webpageSaved);
    QSignalSpy plainPage(&plain, &MediaLayoutViewModel::webpageSaved);

    auto removed = std::make_shared<Vantora::Core::RemoveDevicesEvent>();
    removed->deviceIDs = {"gone-device"};
    Send(removed);
    auto page = std::make_shared<Vantora::Core::SaveWebpageEvent>();
    page->webpage.webpageID = "wp-new";
    page->webpage.name = "New";
    Send(page);

    ASSERT_EQ(gridRemoved.count(), 1);
    // The signal passes on the ids of the removed devices as one list, so one event gives one
    // signal however many devices it names.
    EXPECT_EQ(gridRemoved.at(0).at(0).toStringList(), QStringList{"gone-device"});
    EXPECT_EQ(storedRemoved.count(), 0); // a stored layout learns it through the cascade
    EXPECT_EQ(plainRemoved.count(), 0);
    ASSERT_EQ(gridPage.count(), 1);
    EXPECT_EQ(gridPage.at(0).at(0).toString(), "wp-new");
    EXPECT_EQ(plainPage.count(), 0);
}

// ---- views in step -----------------------------------------------------------------------------

TEST(LayoutSync, AddedUpdatedAndRemovedItemsFollowTheOtherView) {
    MediaLayoutViewModel tab(nullptr, false);
    Item tile;
    tile.setItemType(Item::Camera);
    tile.setDeviceId(kDevice);
    tile.setChannelId("1");
    // A QObject of another class and the plain number 5 both fail the conversion. Each is logged
    // and skipped, and the valid tile beside them is still added.
    QObject notAnItem;
    Vantora::Test::LogCapture log;

    tab.syncAddedItems({QVariant::fromValue<QObject*>(&tile), QVariant::fromValue<QObject*>(&notAnItem), 5});
    Item* copy = tab.item(tile.itemId());
    ASSERT_NE(copy, nullptr);
    // The tab makes its own copy with the same item id, owned by the tab, so each view can delete
    // its item without harming the other's.
    EXPECT_NE(copy, &tile);
    EXPECT_EQ(copy->parent(), &tab);
    EXPECT_EQ(copy->channelId(), "1");
    EXPECT_EQ(log.Count("syncAddedItems(), can not convert to MediaLayoutItemViewModel*"), 2);
    // The id is already there, so a repeated sync adds nothing and only logs.
    tab.syncAddedItems({QVariant::fromValue<QObject*>(&tile)});
    EXPECT_EQ(tab.layoutItems().size(), 1);
    EXPECT_TRUE(log.Contains("syncAddedItems(), already exist itemId="));

    tab.setSaveStatus(true);
    tile.setRotation(90);
    // Its id is not in the tab, so an update must log it and not add it.
    Item stranger;
    tab.syncUpdatedItems({QVariant::fromValue<QObject*>(&tile), QVariant::fromValue<QObject*>(&stranger)});
    EXPECT_EQ(copy->rotation(), 90);
    // A change made in the other view leaves this layout unsaved too, even though it came in by a
    // sync.
    EXPECT_FALSE(tab.saveStatus());
    EXPECT_TRUE(log.Contains("syncUpdatedItems(), can not find itemId=" + stranger.itemId().toStdString()));

    QPointer<Item> watched(copy);
    // The known item is deleted at once, which the QPointer shows, and the unknown id is only
    // logged.
    tab.syncRemovedItems({tile.itemId(), "unknown"});
    EXPECT_FALSE(watched);
    EXPECT_TRUE(log.Contains("removeItem() failed, could not find itemId=unknown"));
}

TEST(LayoutSync, PropertiesOfTheOtherViewAreCopiedAndMarkTheLayoutChanged) {
    MediaLayoutViewModel grid(nullptr, false);
    grid.setName("Renamed");
    grid.setOwnerId("owner");
    grid.setCellRatioH(120);
    grid.setLayoutFillMode(Item::Stretch);
    // Set only to show that the video status, which belongs to the one view, is not copied.
    grid.setVideoStatus(true);
    MediaLayoutViewModel tab(nullptr, false);
    tab.setSaveStatus(true);
    tab.syncPropertyUpdatdLayout(&grid);
    EXPECT_EQ(tab.name(), "Renamed");
    EXPECT_EQ(tab.ownerId(), "owner");
    // Both models now stand for the same layout, while the uuid still tells the two objects apart.
    EXPECT_EQ(tab.layoutId(), grid.layoutId());
    EXPECT_EQ(tab.cellRatioH(), 120);
    EXPECT_EQ(tab.layoutFillMode(), Item::Stretch);
    EXPECT_FALSE(tab.videoStatus());
    EXPECT_FALSE(tab.saveStatus());
    EXPECT_NE(tab.uuid(), grid.uuid());
}

// ---- URLs, drags and groups -----------------------------------------------------------------------

TEST(LayoutDrop, UrlsAreAcceptedByLocalFileSuffix) {
    // The suffix counts without regard to case, as "JPG" and "VZM" show, and the file has to be
    // local: an mp4 behind an http address is refused. A file without a suffix is refused too.
    const struct {
        QUrl url;
        bool acceptable;
        bool video;
    } cases[] = {
        {QUrl::fromLocalFile("/m/shot.JPG"), true, false}, {QUrl::fromLocalFile("/m/clip.VZM"), true, true},
        {QUrl::fromLocalFile("/m/plan.svg"), true, false}, {QUrl::fromLocalFile("/m/clip.webm"), true, true},
        {QUrl("http://127.0.0.1/clip.mp4"), false, false}, {QUrl::fromLocalFile("/m/notes.txt"), false, false},
        {QUrl::fromLocalFile("/m/noext"), false, false},
    };
    MediaLayoutViewModel model(nullptr, false);
    for (const auto& c : cases) {
        EXPECT_EQ(model.isAcceptableUrl(c.url), c.acceptable) << c.url.toString().toStdString();
        EXPECT_EQ(model.isVideoFile(c.url), c.video) << c.url.toString().toStdString();
    }
}

// Turns each entry into "type id:type:item id:sub id:name", so that whole lists can be compared
// and printed. A camera has the device as item id and the channel as sub id, as in
// "0:channel:dev1:2:Gate"; a web page has no sub id, which leaves two colons in a row.
std::vector<std::string> describe(const QVariantList& entries) {
    std::vector<std::string> out;
    for (const QVariant& entry : entries) {
        const auto item = entry.value<OpenLayoutItem>();
        out.push_back(std::to_string(item.itemTypeId) + ":" + item.itemType.toStdString() + ":" +
                      item.itemId.toStdString() + ":" + item.subId.toStdString() + ":" + item.name.toStdString());
    }
    return out;
}

TEST(LayoutDrop, DragPayloadsBecomeOrderedThingsToOpen) {
    // Built by QUrl and used in both the payload and the expected text, so the test does not
    // depend on how a local path is written as a URL.
    const std::string local = QUrl::fromLocalFile("/m/clip.mp4").toString().toStdString();
    const struct {
        const char* what;
        // Pairs of key and drag type. In these cases 4 goes with a camera, 7 with a layout, 12
        // with a web page, 17 with a local file and 2 with a group; entries of type 3 and 5 bring
        // nothing.
        std::vector<std::pair<const char*, int>> dragged;
        // Sorted by name, with an empty name first, not in drag order. The top group gives Lobby
        // and Manual, its sub-group adds Gate and leaves out "abc", and the separately dragged
        // camera is Atrium, so the order is Atrium, Gate, Lobby, Manual.
        std::vector<std::string> expected;
    } cases[] = {
        {"a layout wins over cameras",
         {{"dev1_1", 4}, {kStoredLayoutId, 7}, {"dev1_2", 4}, {"dev1_3", 4}, {kStoredLayoutId, 7}},
         {std::string("3:layout:") + kStoredLayoutId + "::" + kStoredLayoutName}},
        {"cameras, pages and files by name, duplicates once",
         {{"dev1_1", 4}, {kWebpageId, 12}, {"dev1_2", 4}, {"dev1_1", 4}, {local.c_str(), 17}, {"dev1_3", 3}},
         {"2:localresource:" + local + "::", "0:channel:dev1:2:Gate", "0:channel:dev1:1:Lobby",
          std::string("1:webpage:") + kWebpageId + "::Manual"}},
        {"a group brings its sub-groups, a bad channel key is left out",
         {{kTopGroup, 2}, {"dev1_3", 4}},
         {"0:channel:dev1:3:Atrium", "0:channel:dev1:2:Gate", "0:channel:dev1:1:Lobby",
          std::string("1:webpage:") + kWebpageId + "::Manual"}},
        {"unknown ids keep empty names", {{"devX_9", 4}}, {"0:channel:devX:9:"}},
        {"a device id holding \"_\"", {{"nvr_a_1", 4}, {"nvr_a_1", 4}}, {"0:channel:nvr_a:1:"}},
        {"keys naming no channel are left out", {{" devX _ 9 ", 4}, {"dev1_a", 4}, {"_2", 4}}, {}},
        {"nothing draggable", {{"dev1", 3}, {"x", 5}}, {}},
    };
    MediaLayoutViewModel model(nullptr, false);
    for (const auto& c : cases) {
        // A new drag list for each case, so no payload is carried over to the next.
        DragItemListModel drag;
        for (const auto& [id, type] : c.dragged) {
            drag.append(QString::fromStdString(id), type);
        }
        EXPECT_EQ(describe(model.parseDragItemListModel(&drag)), c.expected) << c.what;
    }
}

// The joined key "nvr_a_1" is channel 1 of device "nvr_a", however the camera was appended.
TEST(LayoutDrop, ACameraDraggedWithItsIdsOpensThoseIds) {
    MediaLayoutViewModel model(nullptr, false);
    DragItemListModel drag;
    drag.appendChannel("nvr_a_1", 4);
    drag.appendChannel("dev1_2", 4);
    // The same camera once more, now as a plain key. It has to be recognised as the one added with
    // its ids, so it opens once.
    drag.append("dev1_2", 4);
    // The service does not know nvr_a, so that camera has no name and comes before "Gate".
    EXPECT_EQ(describe(model.parseDragItemListModel(&drag)),
              (std::vector<std::string>{"0:channel:nvr_a:1:", "0:channel:dev1:2:Gate"}));
}

TEST(LayoutDrop, GroupChannelsAndTheirFaultsAreLogged) {
    MediaLayoutViewModel model(nullptr, false);
    Vantora::Test::LogCapture log;
    // The sub-group maps "dev1_2" and "abc". Only the first can be split into device and channel;
    // the other is logged and left out without stopping the rest.
    EXPECT_EQ(describe(model.getChannelsInGroup(kSubGroup)), std::vector<std::string>{"0:channel:dev1:2:Gate"});
    EXPECT_TRUE(log.Contains("buildDropList(), channel parse failed, channel=abc"));
    // A null source is logged and gives an empty list, so the caller has nothing to open.
    EXPECT_TRUE(model.parseDragItemListModel(nullptr).isEmpty());
    EXPECT_TRUE(log.Contains("parseDragItemListModel(), source is null"));
}

} // namespace
