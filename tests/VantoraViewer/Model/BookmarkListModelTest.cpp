// The bookmark list with its id index, and the panel's sorted, filtered view of it.
#include "ListModelTestSupport.h"

#include "Model/BookmarkItemModel.h"
#include "Model/BookmarkListModel.h"
#include "Model/BookmarkListSortFilterProxyModel.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Vantora::Test {
namespace {

// Drives a BookmarkListModel through appends, updates, removals and channel renames, and compares
// the rows and signals that result with short expected strings. MakeBookmark builds rows, Update
// rewrites one by id, and Ids flattens a model or its proxy to text, so one comparison covers both
// content and order. The scripted cases start from rows b1 and b2 and attach their signal
// recorders after these are in place. Later tests cover ownership, roles and property writes, then
// put a sorting and filtering proxy over four bookmarks with distinct start times.
QImage Picture(int width, int height, Qt::GlobalColor colour = Qt::red) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Cases fill this by position, so the order of the members matters. MakeBookmark({"b1"}) followed
// by Update(model, {"b1"}) yields equal values because both take the same defaults; changing a
// default affects both sides alike.
struct Fields {
    const char* id;
    const char* name = "Name";
    const char* sourceId = "d_1";
    const char* camera = "Camera";
    const char* description = "";
    qint64 start = 100;
    qint64 end = 200;
};

// Returns a parentless object that the caller must hand to a model, which then owns it. The 16x9
// picture is the same as Update's default, so an update that names no picture leaves the image as
// it was.
BookmarkItemModel* MakeBookmark(const Fields& fields) {
    QImage picture = Picture(16, 9);
    return new BookmarkItemModel(QString::fromUtf8(fields.id), QString::fromUtf8(fields.name),
                                 QString::fromUtf8(fields.sourceId), QString::fromUtf8(fields.camera),
                                 QString::fromUtf8(fields.description), QStringLiteral("2026-01-01 00:00:00"),
                                 fields.start, fields.end, picture);
}

// Updates a bookmark made by MakeBookmark({id}) with its own values but those given.
void Update(BookmarkListModel& model, const Fields& fields, const QImage& picture = Picture(16, 9)) {
    // The display time is the same constant that MakeBookmark uses, which is why role 262 does not
    // appear in the changed roles of the scripts.
    model.update(QString::fromUtf8(fields.id), QString::fromUtf8(fields.name), QString::fromUtf8(fields.sourceId),
                 QString::fromUtf8(fields.camera), QString::fromUtf8(fields.description),
                 QStringLiteral("2026-01-01 00:00:00"), fields.start, fields.end, picture);
}

// Joins the ids in row order with single spaces and gives an empty string for an empty model. It
// reads through data(), so it works on the proxy as well. Ids must hold no spaces, or the
// whole-word search in the scripted test would break.
std::string Ids(const QAbstractItemModel& model) {
    std::string out;
    for (int row = 0; row < model.rowCount(); ++row) {
        out += (out.empty() ? "" : " ") +
               model.index(row, 0).data(BookmarkListModel::BookmarkIdRole).toString().toStdString();
    }
    return out;
}

// One script and what it must cause. Inserted and removed list row numbers in signal order, so "2
// 0" is an insert at row 2 and then one at row 0. Changed pairs a row with its roles: "0:258,264"
// is row 0 with name and end time, while "0:" is a change signal that lists no roles.
struct BookmarkScript {
    const char* name;
    std::function<void(BookmarkListModel&)> act; // on the rows b1, b2 (appended)
    const char* rows;
    const char* inserted;
    const char* removed;
    const char* changed;
    // Counts countChanged from the script alone, as the two appends of the setup come before the
    // spy.
    int countSignals;
    const char* fired = ""; // the property signals of b1
    int resets = 0;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const BookmarkScript& script, std::ostream* out) { *out << script.name; }

// An update with equal values still reports its row, but with no roles and no property signals; an
// unknown id reports nothing. Picture updates list just the parts that differ, so going from 16x9
// to 16x10 gives roles 265 and 267 without the width. RemoveAll shows up as one model reset and
// one countChanged, not as removed rows.
const BookmarkScript kBookmarkScripts[] = {
    {"AppendAndInsertFirst",
     [](BookmarkListModel& m) {
         m.append(MakeBookmark({"b3"}));
         // b3 has already landed at row 2, after b1 and b2. This insert takes row 0 and pushes the
         // others down, giving "b4 b1 b2 b3" and two count signals.
         m.insertFirst(MakeBookmark({"b4"}));
     },
     "b4 b1 b2 b3", "2 0", "", "", 2},
    {"UpdateWithEveryFieldEqual", [](BookmarkListModel& m) { Update(m, {"b1"}); }, "b1 b2", "", "", "0:", 0},
    {"UpdateNameAndEnd", [](BookmarkListModel& m) { Update(m, {"b1", "New", "d_1", "Camera", "", 100, 250}); },
     "b1 b2", "", "", "0:258,264", 0, "bookmarkName utcEndTime"},
    {"UpdateEveryText",
     [](BookmarkListModel& m) { Update(m, {"b1", "N", "d_9", "C", "D", 5, 6}); }, "b1 b2", "", "",
     "0:258,259,260,261,263,264", 0, "bookmarkName sourceId cameraName description utcStartTime utcEndTime"},
    {"UpdateOfAnUnknownId", [](BookmarkListModel& m) { Update(m, {"b9", "New"}); }, "b1 b2", "", "", "", 0},
    // A new picture replaces the thumbnail with its size.
    {"UpdateWithANewPicture", [](BookmarkListModel& m) { Update(m, {"b1"}, Picture(32, 18)); }, "b1 b2", "", "",
     "0:265,266,267", 0, "image imageWidth imageHeight"},
    {"UpdateWithANewPictureOfTheSameSize", [](BookmarkListModel& m) { Update(m, {"b1"}, Picture(16, 9, Qt::blue)); },
     "b1 b2", "", "", "0:265", 0, "image"},
    {"UpdateWithANewHeightOnly", [](BookmarkListModel& m) { Update(m, {"b1"}, Picture(16, 10)); }, "b1 b2", "", "",
     "0:265,267", 0, "image imageHeight"},
    {"RemoveById",
     [](BookmarkListModel& m) {
         m.remove(QStringLiteral("b1"));
         // No row has this id, so the call must leave the rows alone and stay silent; the single
         // count signal belongs to b1.
         m.remove(QStringLiteral("b9"));
     },
     "b2", "", "0", "", 1},
    {"RemoveAtTheLastRow",
     [](BookmarkListModel& m) {
         m.removeAt(1);
         // After the first call only row 0 is left, so row 1 is now out of range. This call and
         // the one with -1 must do nothing, which keeps the expectation at one removal.
         m.removeAt(1);
         m.removeAt(-1);
     },
     "b1", "", "1", "", 1},
    {"RemoveAll", [](BookmarkListModel& m) { m.removeAll(); }, "", "", "", "", 1, "", 1},
    {"SavedChannelRenamesItsRows",
     [](BookmarkListModel& m) {
         // Shares source d_1 with b1, while b2 has d_2. The rename must therefore reach rows 0 and
         // 2 and skip row 1.
         m.append(MakeBookmark({"b3", "Name", "d_1"}));
         m.applySaveChannels(QStringLiteral("d_1"), QStringLiteral("Renamed"));
         // Source ids are compared with case, so "D_1" matches no row and no second round of
         // changes appears.
         m.applySaveChannels(QStringLiteral("D_1"), QStringLiteral("Case"));
     },
     "b1 b2 b3", "2", "", "0:260 2:260", 1, "cameraName"},
};

class BookmarkScripts : public ::testing::TestWithParam<BookmarkScript> {};

TEST_P(BookmarkScripts, RowsIndexAndSignals) {
    const BookmarkScript& script = GetParam();
    BookmarkListModel model;
    // Attached while the model is still empty, so the consistency checks also cover the setup
    // appends. The result has to be kept in a variable for the checks to go on.
    const auto tester = Tester(&model);
    model.append(MakeBookmark({"b1"}));
    model.append(MakeBookmark({"b2", "Name", "d_2"}));
    // The recorders are created after the setup rows, so they see only what the script does. This
    // one listens to the b1 object itself, not to the model.
    PropertySignals first(model.getItem(QStringLiteral("b1")));
    RowSignals rows(&model);
    QSignalSpy counts(&model, &BookmarkListModel::countChanged);

    script.act(model);

    EXPECT_EQ(Ids(model), script.rows);
    EXPECT_EQ(rows.inserted(), script.inserted);
    EXPECT_EQ(rows.removed(), script.removed);
    EXPECT_EQ(rows.changed(), script.changed);
    EXPECT_EQ(rows.resets(), script.resets);
    EXPECT_EQ(counts.count(), script.countSignals);
    EXPECT_EQ(model.property("count").toInt(), model.rowCount());
    // A script may have removed b1, and a removed row is destroyed, so its property signals are
    // compared only while it is still listed.
    if (model.contains(QStringLiteral("b1"))) {
        EXPECT_EQ(first.fired(), script.fired);
    }
    // The index holds exactly the rows, each under its id.
    for (const char* id : {"b1", "b2", "b3", "b4", "b9"}) {
        const QString key = QString::fromUtf8(id);
        // Padding both strings with spaces makes the search match whole ids, also at the start and
        // end of the list. A bare search for "b1" would also be satisfied by an id such as "b10".
        const bool shown = (" " + Ids(model) + " ").find(std::string(" ") + id + " ") != std::string::npos;
        EXPECT_EQ(model.contains(key), shown) << id;
        EXPECT_EQ(model.getItem(key) != nullptr, shown) << id;
        if (shown) {
            EXPECT_EQ(model.getItem(key)->bookmarkId(), key);
        }
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BookmarkScripts, ::testing::ValuesIn(kBookmarkScripts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BookmarkList, AnUpdatedPictureIsWhatTheRowAnswers) {
    BookmarkListModel model;
    model.append(MakeBookmark({"b1"}));
    const QImage picture = Picture(40, 30, Qt::green);
    Update(model, {"b1"}, picture);
    const QModelIndex row = model.index(0, 0);
    // QImage compares by content, so this holds even if the model keeps its own copy.
    EXPECT_EQ(row.data(BookmarkListModel::ImageRole).value<QImage>(), picture);
    EXPECT_EQ(row.data(BookmarkListModel::ImageWidthRole), QVariant(40));
    EXPECT_EQ(row.data(BookmarkListModel::ImageHeightRole), QVariant(30));
}

TEST(BookmarkList, GetItemOfAnUnknownIdAddsNothing) {
    BookmarkListModel model;
    // The lookup must not create an entry for the key it fails to find, as operator[] on a
    // non-const QHash would; the contains() check afterwards would reveal one.
    EXPECT_EQ(model.getItem(QStringLiteral("b1")), nullptr);
    EXPECT_FALSE(model.contains(QStringLiteral("b1")));
}

// A QPointer turns null when its object is destroyed, so these four track when the model deletes a
// row. The checks directly follow the calls with no event loop between, so deletion has to happen
// within remove, removeAt and removeAll.
TEST(BookmarkList, OwnsItsRowsUntilTheyLeave) {
    QPointer<BookmarkItemModel> removed = MakeBookmark({"b1"});
    QPointer<BookmarkItemModel> removedAt = MakeBookmark({"b2"});
    QPointer<BookmarkItemModel> cleared = MakeBookmark({"b3"});
    QPointer<BookmarkItemModel> kept = MakeBookmark({"b4"});
    {
        BookmarkListModel model;
        model.append(removed);
        model.append(removedAt);
        model.remove(QStringLiteral("b1"));
        EXPECT_TRUE(removed.isNull());
        // b2 is at row 0 by now, because removing b1 moved it up.
        model.removeAt(0);
        EXPECT_TRUE(removedAt.isNull());
        model.append(cleared);
        model.removeAll();
        EXPECT_TRUE(cleared.isNull());
        model.append(kept);
        EXPECT_FALSE(kept.isNull());
    }
    // The closing brace destroyed the model, which must take its remaining row with it.
    EXPECT_TRUE(kept.isNull());
}

TEST(BookmarkList, AnswersItsRoleTableAndNothingElse) {
    BookmarkListModel model;
    model.append(MakeBookmark({"b1", "Door", "d_3", "Lobby", "front", 7, 9}));
    // The numbers are written out so that a reordered role enum fails here. Qt::UserRole is 256,
    // and the bookmark roles start one above it.
    const QHash<int, QByteArray> expected{
        {257, "bookmarkId"}, {258, "bookmarkName"}, {259, "sourceId"},   {260, "cameraName"},
        {261, "description"}, {262, "displayTime"}, {263, "utcStartTime"}, {264, "utcEndTime"},
        {265, "image"},      {266, "imageWidth"},   {267, "imageHeight"}};
    EXPECT_EQ(model.roleNames(), expected);
    const QModelIndex row = model.index(0, 0);
    EXPECT_EQ(row.data(258), QVariant(QStringLiteral("Door")));
    EXPECT_EQ(row.data(259), QVariant(QStringLiteral("d_3")));
    EXPECT_EQ(row.data(263), QVariant(qint64(7)));
    EXPECT_EQ(row.data(264), QVariant(qint64(9)));
    EXPECT_EQ(row.data(266), QVariant(16));
    EXPECT_EQ(row.data(267), QVariant(9));
    // 256 and 268 lie just outside the range 257 to 267, so this catches a bounds check that is
    // off by one at either end.
    for (int role : {int(Qt::DisplayRole), 256, 268}) {
        EXPECT_FALSE(row.data(role).isValid()) << role;
    }
    EXPECT_FALSE(model.index(1, 0).data(257).isValid());
}

TEST(BookmarkList, EveryPropertyWriteEmitsAndTheImageKeepsItsSize) {
    BookmarkItemModel item;
    EXPECT_TRUE(item.image().isNull());
    EXPECT_EQ(item.imageWidth(), 0);
    ExpectEveryWriteEmits(item, {{"bookmarkId", QStringLiteral("b")},
                                 {"bookmarkName", QStringLiteral("n")},
                                 {"sourceId", QStringLiteral("d_1")},
                                 {"cameraName", QStringLiteral("c")},
                                 {"description", QStringLiteral("x")},
                                 {"displayTime", QStringLiteral("t")},
                                 {"utcStartTime", qint64(3)},
                                 {"utcEndTime", qint64(4)},
                                 {"imageWidth", 5},
                                 {"imageHeight", 6}});
    // Setting the image on the item leaves the 5 and 6 written above, although the picture is
    // 30x20. The size fields are independent here, whereas the list model's update() changes them
    // along with the picture.
    item.setImage(Picture(30, 20));
    EXPECT_EQ(item.imageWidth(), 5);
    EXPECT_EQ(item.imageHeight(), 6);
    BookmarkListModel model;
    QSignalSpy selected(&model, &BookmarkListModel::selectedBookmarkChanged);
    // The model is empty, so the signal carries the id without any row having to match it.
    model.setSelectedBookmark(QStringLiteral("b7"));
    EXPECT_EQ(SpyValues(selected), "b7");
}

// The proxy over four bookmarks made before it.
class BookmarkProxy : public ::testing::Test {
protected:
    // Fills the model before the proxy gets it, so the proxy must sort rows that already exist.
    // Start times rise from b1 to b4, which makes the unfiltered order "b4 b3 b2 b1".
    void SetUp() override {
        m_model.append(MakeBookmark({"b1", "Door", "d_1", "Lobby Cam", "front", 100}));
        m_model.append(MakeBookmark({"b2", "Gate", "d_2", "YARD", "north side", 200}));
        m_model.append(MakeBookmark({"b3", "Office", "d_3", "Desk", "LOBBY visit", 300}));
        m_model.append(MakeBookmark({"b4", "Parking", "d_1", "Garage", "", 400}));
        m_proxy.setSourceModel(&m_model);
        m_testers[0] = Tester(&m_model);
        m_testers[1] = Tester(&m_proxy);
    }

    BookmarkListModel m_model;
    BookmarkListSortFilterProxyModel m_proxy;
    // Declared after both models so that the testers are destroyed first and do not outlive what
    // they watch.
    std::unique_ptr<QAbstractItemModelTester> m_testers[2];
};

// No sort call is made, so the order has to come from the proxy's constructor. Equal start times
// keep their source order: second30 is appended after t30 and follows it, while first30 goes in at
// source row 0 and so leads both.
TEST(BookmarkSort, NewestFirstFromConstructionAndStableForEqualTimes) {
    BookmarkListModel model;
    BookmarkListSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    const auto testers = std::make_pair(Tester(&model), Tester(&proxy));
    model.append(MakeBookmark({"t10", "", "", "", "", 10}));
    model.append(MakeBookmark({"t30", "", "", "", "", 30}));
    model.append(MakeBookmark({"t20", "", "", "", "", 20}));
    EXPECT_EQ(Ids(proxy), "t30 t20 t10");
    model.append(MakeBookmark({"second30", "", "", "", "", 30}));
    EXPECT_EQ(Ids(proxy), "t30 second30 t20 t10");
    model.insertFirst(MakeBookmark({"first30", "", "", "", "", 30}));
    EXPECT_EQ(Ids(proxy), "first30 t30 second30 t20 t10");
    // A changed start time moves the row.
    model.update(QStringLiteral("t10"), QString(), QString(), QString(), QString(),
                 QStringLiteral("2026-01-01 00:00:00"), 40, 200, Picture(16, 9));
    // t10 now starts at 40, above the three rows at 30, so it moves from last place to first.
    EXPECT_EQ(Ids(proxy), "t10 first30 t30 second30 t20");
}

// Expected ids are in proxy order, newest first. A value of 0 in "to" leaves the range open at the
// end, and the range is tested against the start time.
struct BookmarkFilterCase {
    const char* name;
    const char* text;
    bool camera;
    QStringList channels;
    bool datetime;
    qint64 from;
    qint64 to;
    const char* ids;
};

void PrintTo(const BookmarkFilterCase& filter, std::ostream* out) { *out << filter.name; }

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class BookmarkFilters : public BookmarkProxy, public ::testing::WithParamInterface<BookmarkFilterCase> {};

TEST_P(BookmarkFilters, ShowTheRowsThatPassEveryEnabledFilter) {
    const BookmarkFilterCase& filter = GetParam();
    // The flags are set before the values they govern, because turning on the time filter does not
    // refilter by itself. The setters that follow have to bring the rows up to date, as
    // updateFilter() is not called here.
    m_proxy.setCameraFilterEnabled(filter.camera);
    m_proxy.setDatetimeFilterEnabled(filter.datetime);
    m_proxy.setChannelList(filter.channels);
    m_proxy.setUtcFilter(filter.from, filter.to);
    m_proxy.setFilterText(QString::fromUtf8(filter.text));
    EXPECT_EQ(Ids(m_proxy), filter.ids);
}

// Text matches name, camera or description without regard to case: "lobby" finds b1 by its camera
// and b3 by its description. Channels match exactly, so "D_2" does not admit d_2 and a repeated
// d_1 is harmless. In the last case "o" occurs in b1, b2 and b3, the channel set drops b2, and b4
// starts at 400, past the end.
const BookmarkFilterCase kBookmarkFilters[] = {
    {"NoFilter", "", false, {}, false, 0, 0, "b4 b3 b2 b1"},
    {"TextInCameraOrDescription", "lobby", false, {}, false, 0, 0, "b3 b1"},
    {"TextIgnoresCase", "yard", false, {}, false, 0, 0, "b2"},
    {"TextInTheDescription", "NORTH", false, {}, false, 0, 0, "b2"},
    {"TextInTheName", "ark", false, {}, false, 0, 0, "b4"},
    {"DisabledFiltersAreIgnored", "", false, {"d_9"}, false, 1000, 1001, "b4 b3 b2 b1"},
    {"EmptyChannelSetShowsNothing", "", true, {}, false, 0, 0, ""},
    {"ChannelSetIsExactAndDistinct", "", true, {"d_1", "d_1", "D_2"}, false, 0, 0, "b4 b1"},
    {"OpenRangeIncludesItsStart", "", false, {}, true, 200, 0, "b4 b3 b2"},
    {"RangeIncludesBothEnds", "", false, {}, true, 200, 300, "b3 b2"},
    {"OneMillisecondPastTheEnd", "", false, {}, true, 200, 299, "b2"},
    {"FromAfterToShowsNothing", "", false, {}, true, 300, 200, ""},
    {"AllThreeTogether", "o", true, {"d_1", "d_3"}, true, 100, 300, "b3 b1"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BookmarkFilters, ::testing::ValuesIn(kBookmarkFilters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BookmarkProxy, ARangeSetWhileDisabledWaitsForTheFlagAndARerun) {
    QSignalSpy flags(&m_proxy, &BookmarkListSortFilterProxyModel::datetimeFilterEnabledChanged);
    m_proxy.setUtcFilter(300, 0);
    EXPECT_EQ(Ids(m_proxy), "b4 b3 b2 b1");
    m_proxy.setDatetimeFilterEnabled(true);
    // Setting the same value again still emits, so the spy below sees "true true".
    m_proxy.setDatetimeFilterEnabled(true);
    EXPECT_EQ(Ids(m_proxy), "b4 b3 b2 b1");
    // Neither the stored range nor the flag changed the visible rows; this rerun applies both, and
    // only starts from 300 on remain.
    m_proxy.updateFilter();
    EXPECT_EQ(Ids(m_proxy), "b4 b3");
    EXPECT_EQ(SpyValues(flags), "true true");
}

} // namespace
} // namespace Vantora::Test
