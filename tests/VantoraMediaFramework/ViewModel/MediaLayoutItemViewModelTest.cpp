// The layout item: its defaults, which setters mark the layout changed, and the stored
// record round trip of each item type.
#include "LayoutTestSupport.h"

#include "ViewModel/MediaLayoutItemViewModel.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Item = MediaLayoutItemViewModel;
using Vantora::Core::LayoutItem;

// A new item uses its uuid as its item id. The two can part later, as updateProperty copies the
// item id and leaves the uuid alone.
TEST(MediaLayoutItemViewModel, NewItemCoversOneCellAtTheOriginWithTheFullViewPort) {
    Item item;
    // 36 characters are the 32 hex digits and 4 hyphens of a UUID without braces.
    EXPECT_EQ(item.uuid().size(), 36);
    EXPECT_EQ(item.itemId(), item.uuid());
    EXPECT_EQ(item.itemType(), Item::NullItem);
    EXPECT_EQ(QRect(item.column(), item.row(), item.columnCount(), item.rowCount()), QRect(0, 0, 1, 1));
    EXPECT_EQ(item.viewPort(), QRectF(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(item.imageOpacity(), 1.0f);
    EXPECT_NE(Item().uuid(), item.uuid());
}

// The value has to differ from the property's default, or the write that should emit would count
// as no change.
struct SetterCase {
    const char* property;
    QVariant value;
    bool marksLayoutChanged;
};

class ItemSetter : public ::testing::TestWithParam<SetterCase> {};

// Only the cell and look properties tell the layout it has an unsaved change, and a setter
// given the value it holds emits nothing at all.
TEST_P(ItemSetter, EmitsItsSignalAndItemUpdatedOnlyForCellAndLookProperties) {
    const SetterCase& c = GetParam();
    Item item;
    // Going through the meta-object lets one body serve all the properties. A misspelled name
    // yields an invalid property, which the assertion below reports.
    const QMetaProperty property = item.metaObject()->property(item.metaObject()->indexOfProperty(c.property));
    ASSERT_TRUE(property.isValid()) << c.property;
    QSignalSpy changed(&item, property.notifySignal());
    QSignalSpy updated(&item, &Item::itemUpdated);

    // Writes the default back to itself, which needs no knowledge of what the default is.
    ASSERT_TRUE(property.write(&item, property.read(&item)));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(updated.count(), 0);

    ASSERT_TRUE(property.write(&item, c.value));
    EXPECT_EQ(changed.count(), 1) << c.property;
    EXPECT_EQ(updated.count(), c.marksLayoutChanged ? 1 : 0) << c.property;
    ASSERT_TRUE(property.write(&item, c.value));
    EXPECT_EQ(changed.count(), 1) << c.property;
}

// The property name becomes the test name's suffix, and gtest wants these unique, so a property
// can have only one row here.
INSTANTIATE_TEST_SUITE_P(
    Properties, ItemSetter,
    ::testing::Values(SetterCase{"column", 3, true}, SetterCase{"row", 2, true}, SetterCase{"columnCount", 2, true},
                      SetterCase{"rowCount", 4, true}, SetterCase{"rotation", 90, true},
                      SetterCase{"brightness", 0.5, true}, SetterCase{"contrast", -0.25, true},
                      SetterCase{"itemFillMode", QVariant::fromValue(Item::Stretch), false},
                      SetterCase{"itemProfile", QVariant::fromValue(Item::Low), false},
                      SetterCase{"imageBackground", true, false},
                      SetterCase{"viewPort", QRectF(0.25, 0.25, 0.5, 0.5), false},
                      SetterCase{"locked", true, false}, SetterCase{"deviceId", "dev9", false}),
    [](const ::testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.property); });

TEST(MediaLayoutItemViewModel, ViewPortComparesFuzzilyAndNaNAlwaysCountsAsAChange) {
    Item item;
    QSignalSpy viewPort(&item, &Item::viewPortChanged);
    // 1e-15 away from the default width of 1 is within the fuzzy tolerance, so rounding noise does
    // not count as a change.
    item.setViewPort(QRectF(0.0, 0.0, 1.0 + 1e-15, 1.0));
    EXPECT_EQ(viewPort.count(), 0);

    QSignalSpy brightness(&item, &Item::brightnessChanged);
    item.setBrightness(std::nan(""));
    // NaN is unequal even to itself, so the same value written a second time emits again.
    item.setBrightness(std::nan(""));
    EXPECT_EQ(brightness.count(), 2);
}

// One item of each type as a tile makes it; the fields a type does not store come back as a
// fresh item has them.
Item* makeItem(Item::ItemType type, QObject* parent) {
    // The look and view port values are set for each type alike, even where the type does not
    // store them, so that the round trip shows which ones are dropped. The item belongs to the
    // given parent.
    auto* item = new Item(parent);
    item->setItemType(type);
    item->setColumn(2);
    item->setRow(3);
    item->setColumnCount(2);
    item->setRowCount(1);
    item->setRotation(270);
    item->setBrightness(0.5);
    item->setContrast(-0.25);
    item->setItemFillMode(Item::Stretch);
    item->setItemProfile(Item::High);
    item->setViewPort(QRectF(0.25, 0.25, 0.5, 0.5));
    item->setImageBackground(true);
    item->setImageOpacity(0.5f);
    switch (type) {
    case Item::Camera:
        item->setDeviceId("dev1");
        item->setChannelId("1");
        break;
    case Item::ZoomTarget:
        item->setDeviceId("dev1");
        item->setChannelId("1");
        item->setZoomTargetId("source-item");
        break;
    case Item::LocalResource:
        // The blank in the file name has to survive being stored and loaded.
        item->setLocalResource(QUrl::fromLocalFile("/data/clips/a b.mp4"));
        break;
    case Item::Image:
        item->setLocalResource(QUrl::fromLocalFile("/data/plan.png"));
        break;
    case Item::Webpage:
        item->setWebpageId(Vantora::Test::Layout::kWebpageId);
        break;
    case Item::NullItem:
        break;
    }
    return item;
}

// storedType is the number a record carries for the type. Changing one would make layouts that are
// already stored load as something else.
struct RoundTripCase {
    Item::ItemType type;
    int storedType;
    bool keepsViewPort;
    bool keepsImageLook;
};

class ItemRecord : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(ItemRecord, RoundTripKeepsWhatTheTypeStores) {
    const RoundTripCase& c = GetParam();
    QObject owner;
    Item* source = makeItem(c.type, &owner);
    LayoutItem record = source->toCoreServiceLayoutItem();

    EXPECT_EQ(record.itemID, source->itemId().toStdString());
    EXPECT_EQ(record.itemType, c.storedType);
    EXPECT_FALSE(record.displayInfo);
    // makeItem gave each type a view port of half the width. Only a type that keeps it writes 0.5;
    // the others leave 0 in the record, and the loaded copy then shows the full view port.
    EXPECT_EQ(record.zoomNWidth, c.keepsViewPort ? 0.5f : 0.0f);
    // Likewise the opacity of 0.5 is written for an image only, and the other types store 1.
    EXPECT_EQ(record.imageOpacity, c.keepsImageLook ? 0.5f : 1.0f);

    // The record is loaded into a fresh item, so a field it does not carry shows up as the default
    // and not as a leftover from the source.
    Item copy;
    copy.fromCoreServiceLayoutItem(record);
    EXPECT_EQ(copy.itemId(), source->itemId());
    EXPECT_EQ(copy.itemType(), c.type);
    EXPECT_EQ(copy.deviceId(), source->deviceId());
    EXPECT_EQ(copy.channelId(), source->channelId());
    EXPECT_EQ(copy.zoomTargetId(), source->zoomTargetId());
    EXPECT_EQ(copy.localResource(), source->localResource());
    EXPECT_EQ(copy.webPageId(), source->webPageId());
    // The cells, rotation, brightness, contrast, fill mode and profile are kept for each type in
    // the table, so these checks depend on no case flag.
    EXPECT_EQ(QRect(copy.column(), copy.row(), copy.columnCount(), copy.rowCount()), QRect(2, 3, 2, 1));
    EXPECT_EQ(copy.rotation(), 270);
    EXPECT_DOUBLE_EQ(copy.brightness(), 0.5);
    EXPECT_DOUBLE_EQ(copy.contrast(), -0.25);
    EXPECT_EQ(copy.itemFillMode(), Item::Stretch);
    EXPECT_EQ(copy.itemProfile(), Item::High);
    EXPECT_EQ(copy.viewPort(), c.keepsViewPort ? QRectF(0.25, 0.25, 0.5, 0.5) : QRectF(0, 0, 1, 1));
    EXPECT_EQ(copy.imageBackground(), c.keepsImageLook);
    EXPECT_FLOAT_EQ(copy.imageOpacity(), c.keepsImageLook ? 0.5f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Types, ItemRecord,
                         ::testing::Values(RoundTripCase{Item::Camera, 0, false, false},
                                           RoundTripCase{Item::Webpage, 1, false, false},
                                           RoundTripCase{Item::LocalResource, 2, false, false},
                                           RoundTripCase{Item::ZoomTarget, 3, true, false},
                                           RoundTripCase{Item::Image, 4, false, true}),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) {
                             // The stored number is unique in the table and plain digits, which
                             // makes it a valid test name.
                             return std::to_string(info.param.storedType);
                         });

// Each field is judged by itself: the type 7, fill mode 5 and profile 3 are refused, yet the item
// id of the same record is taken.
TEST(MediaLayoutItemViewModel, StoredValuesOutOfRangeLeaveTheItemAsItWas) {
    LayoutItem record;
    record.itemID = "stored";
    record.itemType = 7;
    record.fillMode = 5;
    record.profile = 3;
    Item item;
    // Fill mode and profile are moved off their defaults first, so that a quiet reset to the
    // default would be noticed as well.
    item.setItemFillMode(Item::Stretch);
    item.setItemProfile(Item::Low);
    QSignalSpy type(&item, &Item::itemTypeChanged);
    item.fromCoreServiceLayoutItem(record);
    EXPECT_EQ(item.itemType(), Item::NullItem);
    EXPECT_EQ(item.itemFillMode(), Item::Stretch);
    EXPECT_EQ(item.itemProfile(), Item::Low);
    EXPECT_EQ(item.itemId(), "stored");
    EXPECT_EQ(type.count(), 0);
}

TEST(MediaLayoutItemViewModel, WebPageFieldsComeFromTheCacheAndAreNeverStored) {
    Item item;
    QSignalSpy url(&item, &Item::webPageUrlChanged);
    QSignalSpy auth(&item, &Item::webPageAuthChanged);
    // Setting the id looks the page up in the bridge's cached records and fills in name, address
    // and login fields. The auth signal comes once, though it covers both the flag and the user
    // name.
    item.setWebpageId(Vantora::Test::Layout::kWebpageId);
    EXPECT_EQ(item.webPageName(), "Manual");
    EXPECT_EQ(item.webPageUrl(), QUrl("http://127.0.0.1/wp1"));
    EXPECT_TRUE(item.webPageUseAuth());
    EXPECT_EQ(item.webPageUser(), "viewer");
    EXPECT_EQ(url.count(), 1);
    EXPECT_EQ(auth.count(), 1);

    const LayoutItem record = item.toCoreServiceLayoutItem();
    EXPECT_EQ(record.webpageID, Vantora::Test::Layout::kWebpageId);

    // An id the cache does not know leaves the page fields alone, so the name set before stays.
    Item unknown;
    unknown.setWebPageName("kept");
    unknown.setWebpageId("no-such-page");
    EXPECT_EQ(unknown.webPageName(), "kept");
}

// The item id is copied because both objects stand for the same item of a layout. The uuid, the
// video status and the invalid flag belong to the one object and stay behind.
TEST(MediaLayoutItemViewModel, UpdatePropertyCopiesAllButIdentityAndTransientState) {
    QObject owner;
    Item* source = makeItem(Item::ZoomTarget, &owner);
    source->setLocked(true);
    source->setVideoStatus(true);
    source->setInvalid(true);
    Item copy;
    copy.updateProperty(source);
    EXPECT_EQ(copy.itemId(), source->itemId());
    EXPECT_NE(copy.uuid(), source->uuid());
    EXPECT_EQ(copy.zoomTargetId(), "source-item");
    EXPECT_EQ(copy.viewPort(), QRectF(0.25, 0.25, 0.5, 0.5));
    EXPECT_TRUE(copy.locked());
    EXPECT_FALSE(copy.videoStatus());
    EXPECT_FALSE(copy.invalid());
}

// Giving an item its first place is not an unsaved change, so initPosition emits no itemUpdated,
// whereas setColumn and the other cell setters do.
TEST(MediaLayoutItemViewModel, InitPositionTakesTheCellRectangleSilently) {
    Item item;
    QSignalSpy updated(&item, &Item::itemUpdated);
    item.initPosition(QRect(2, 3, 2, 1));
    EXPECT_EQ(QRect(item.column(), item.row(), item.columnCount(), item.rowCount()), QRect(2, 3, 2, 1));
    EXPECT_EQ(updated.count(), 0);
}

// The suffix is compared with its case, so "plan.SVG" is not taken for an SVG, although the layout
// model's isAcceptableUrl ignores case.
TEST(MediaLayoutItemViewModel, IsSvgOnlyForLocalFilesWithTheLowerCaseSuffix) {
    const struct {
        QUrl url;
        bool svg;
    } cases[] = {{QUrl::fromLocalFile("/a/plan.svg"), true},
                 {QUrl::fromLocalFile("/a/plan.SVG"), false},
                 {QUrl("http://127.0.0.1/plan.svg"), false},
                 {QUrl::fromLocalFile("/a/plan.png"), false}};
    Item item;
    for (const auto& c : cases) {
        EXPECT_EQ(item.isSVG(c.url), c.svg) << c.url.toString().toStdString();
    }
}

} // namespace
