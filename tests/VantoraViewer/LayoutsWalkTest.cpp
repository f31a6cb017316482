// Layouts walked in the program's own start-up on Xvfb under openbox, with no platform theme,
// by the display's pointer and keyboard (xdotool), each test a process of its own:
// - a layout that a newer program stored, with an item of a type this one does not know and
//   an item without an id, planted in management.sqlite before the start: saved, saved as,
//   locked and opened again, the stored rows read back with Debian's sqlite3 each time;
// - a zoom area of a live tile of the recorder simulator moved and grown on its source tile,
//   then its region moved by a stored layout that the grid merges, the zoom tile's picture
//   following each at once (its grab compared with the source's picture in the area, which
//   the simulator's test pattern makes differ from region to region), and the media file
//   dialog opening in the home folder.
// Each stage keeps its screenshot (layouts-walk-<test>-<stage>.png); any Qt or QML warning
// fails the walk.
#include "SetupWalk.h"

#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include "CoreService.h"
#include "ICoreService.h"
#include "ServiceRequests.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QJSValue>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

using namespace Vantora::Test::Walk;
namespace Setup = Vantora::Test::RecorderSimSetup;

namespace {

constexpr auto kBound = std::chrono::seconds(420);

void shot(QQuickWindow* shown, const char* test, const char* stage) {
    ASSERT_NE(shown, nullptr) << stage;
    save(shown, QStringLiteral("layouts-walk-%1-%2.png").arg(QLatin1String(test), QLatin1String(stage)));
}

QString dataFolder() {
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Marqen Stavlor/VantoraViewer");
}

// Runs statements on the management database while no program holds it.
bool plantRows(const QString& statements, std::string& error) {
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {dataFolder() + QStringLiteral("/management.sqlite"), statements});
    if (!sqlite.waitForFinished(30000) || sqlite.exitCode() != 0) {
        error = "sqlite3: " + sqlite.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

// The service's own start makes the data folder and its databases, as a first start of the
// program does; the program is started afterwards on them.
bool makeDataFolder(std::string& error) {
    QCoreApplication::setOrganizationName(QStringLiteral("Marqen Stavlor"));
    QCoreApplication::setApplicationName(QStringLiteral("VantoraViewer"));
    {
        auto service = std::make_shared<Vantora::Core::CoreService>();
        service->Start();
        service->Stop();
    }
    if (!QFile::exists(dataFolder() + QStringLiteral("/management.sqlite"))) {
        error = "the service made no management database in " + dataFolder().toStdString();
        return false;
    }
    return true;
}

// A picture of two halves, so that its tiles are seen.
QString makePlan() {
    const QString path = QDir::homePath() + QStringLiteral("/plan.png");
    QImage plan(320, 180, QImage::Format_RGB32);
    plan.fill(QColor("#2b5d8a"));
    QPainter painter(&plan);
    painter.fillRect(QRect(160, 0, 160, 180), QColor("#d8a13a"));
    painter.end();
    return plan.save(path) ? path : QString();
}

QQuickItem* layoutRow(const QString& name) {
    const QList<QQuickItem*> rows = textItems(item("layoutView"), "ResourceText", name);
    return rows.isEmpty() ? nullptr : rows.first();
}

QObject* layoutOf(QQuickItem* grid) {
    return grid ? grid->property("layout").value<QObject*>() : nullptr;
}

// The selected grid's tile count once its view rests (-1 while it moves).
int tileCount() {
    QQuickItem* grid = selectedGrid();
    return grid && !grid->property("viewAnimating").toBool() ? grid->property("itemCount").toInt() : -1;
}

QString selectedLayoutId() {
    QObject* layout = layoutOf(selectedGrid());
    return layout ? layout->property("layoutId").toString() : QString();
}

// Whatever warning the grid has shown: a refused save would name itself there.
QString gridWarning() {
    QQuickItem* grid = selectedGrid();
    auto* notice = grid ? grid->property("warningNotice").value<QObject*>() : nullptr;
    return notice ? notice->property("text").toString() : QString();
}

// A point of the grid's view where no tile lies: below the row of tiles the fit leaves, and
// clear of the media controller's handle at the middle of the bottom edge.
QPoint emptySpot() {
    QQuickItem* grid = selectedGrid();
    const QRectF view(grid->property("viewX").toDouble(), grid->property("viewY").toDouble(),
                      grid->property("viewWidth").toDouble(), grid->property("viewHeight").toDouble());
    return grid->mapToGlobal(QPointF(view.left() + view.width() / 4, view.bottom() - 30)).toPoint();
}

// A menu entry of that name on screen: menus are popups, found through their object tree.
QQuickItem* shownEntry(const char* name) {
    for (QQuickItem* entry : mainWindow()->findChildren<QQuickItem*>(QString::fromLatin1(name))) {
        if (entry->isVisible() && entry->isEnabled() && entry->height() > 0 && entry->window() == mainWindow() &&
            entry->opacity() > 0) {
            return entry;
        }
    }
    return nullptr;
}

// The stored rows of the planted layout's items, in one fixed order.
QString storedItems(const QString& layoutId) {
    return sql("management",
               QStringLiteral("SELECT LAYOUT_ITEM_ID, ITEM_TYPE, [COLUMN], [ROW], ITEM_ID FROM T_LAYOUT_ITEM "
                              "WHERE LAYOUT_ID='%1' ORDER BY [COLUMN]")
                   .arg(layoutId));
}

// ---- the planted layout ------------------------------------------------------------------------

TEST(LayoutsWalk, ALayoutWithAnItemOfAnUnknownTypeIsSavedLockedAndOpenedAgain) {
    VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
    VANTORA_REQUIRE_PROGRAM("sqlite3", "sqlite3");
    std::string error;
    ASSERT_TRUE(makeDataFolder(error)) << error;
    const QString plan = makePlan();
    ASSERT_FALSE(plan.isEmpty());
    const QString planUrl = QUrl::fromLocalFile(plan).toString();
    // "Newer": the plan without an item id at (0, 0), an item of type 7 at (1, 0), the plan
    // again at (2, 0).
    const QString columns = QStringLiteral(
        "(LAYOUT_ITEM_ID,LAYOUT_ID,ITEM_TYPE,ITEM_ID,PARENT_ID,[COLUMN],COLUMN_COUNT,[ROW],ROW_COUNT,ROTATION,"
        "DISPLAY_INFO,ZOOM_TARGET_NX,ZOOM_TARGET_NY,ZOOM_TARGET_NWIDTH,ZOOM_TARGET_NHEIGHT,ZOOM_TARGET_ID,BRIGHTNESS,"
        "CONTRAST,IMAGE_BACKGROUND,IMAGE_OPACITY,FILL_MODE,STREAM_PROFILE)");
    ASSERT_TRUE(plantRows(
        QStringLiteral(
            "INSERT INTO T_LAYOUT VALUES('newer-layout','admin','Newer',0,160,90,0,0,0);"
            "INSERT INTO T_LAYOUT_ITEM %1 VALUES('','newer-layout',4,'%2','',0,1,0,1,0,0,0,0,0,0,'',0,0,0,1,0,0);"
            "INSERT INTO T_LAYOUT_ITEM %1 VALUES('newer-item','newer-layout',7,'','',1,1,0,1,0,0,0,0,0,0,'',0,0,0,1,0,0);"
            "INSERT INTO T_LAYOUT_ITEM %1 VALUES('plan-item','newer-layout',4,'%2','',2,1,0,1,0,0,0,0,0,0,'',0,0,0,1,0,0);")
            .arg(columns, planUrl),
        error))
        << error;

    Hands hands;
    const auto idle = [&hands] { return hands.idle(); };
    const QString stored = QStringLiteral("|4|0|0|%1\nnewer-item|0|1|0|\nplan-item|4|2|0|%1").arg(planUrl);
    std::vector<Step> steps = {
        {"licence", [] { return pageShown("licenseAgreementView"); },
         [] {
             find("acceptCheck")->setProperty("checked", true);
             click("okButton");
         }},
        {"first-run", [] { return pageShown("initialPasswordSettingView"); },
         [] {
             find("initialPasswordBox")->setProperty("text", kAdminPassword);
             find("confirmPasswordBox")->setProperty("text", kAdminPassword);
             click("initialPasswordOkButton");
         }},
        {"login", [] { return pageShown("loginView"); }, [] { logIn(); }},
        {"the layout in the tree",
         [] {
             if (pageShown("loginView") || !shown("layoutView")) {
                 return false;
             }
             QMetaObject::invokeMethod(find("layoutView"), "expandAll");
             return layoutRow(QStringLiteral("Newer")) != nullptr;
         },
         [&hands] {
             shot(mainWindow(), "unknown", "tree");
             hands.act({Hands::click(layoutRow(QStringLiteral("Newer")), 2)});
         }},
        // The item of the unknown type has no tile; the item without an id has one.
        {"opened", [idle] { return idle() && selectedLayoutId() == QLatin1String("newer-layout") && tileCount() == 2; },
         [&hands] {
             shot(mainWindow(), "unknown", "opened");
             hands.act({Hands::click(emptySpot()), Hands::keys({"ctrl+s"})});
         }},
        // Stored with the default type 0; the merged layout shows it as a camera tile.
        {"saved",
         [idle, stored] { return idle() && storedItems(QStringLiteral("newer-layout")) == stored && tileCount() == 3; },
         [&hands] {
             EXPECT_FALSE(gridWarning().contains(QLatin1String("could not be saved"))) << gridWarning().toStdString();
             shot(mainWindow(), "unknown", "saved");
             hands.act({Hands::keys({"ctrl+shift+s"})});
         }},
        {"save-as dialog", [idle] { return idle() && window("gridSaveDialog") != nullptr; },
         [&hands] {
             shot(window("gridSaveDialog"), "unknown", "save-as");
             auto* field = window("gridSaveDialog")->property("nameField").value<QQuickItem*>();
             hands.act({Hands::click(field), Hands::keys({"End"}), Hands::type(field, QStringLiteral("copy")),
                        Hands::keys({"Return"})});
         }},
        {"saved as",
         [idle] {
             return idle() && window("gridSaveDialog") == nullptr &&
                    sql("management", "SELECT count(*) FROM T_LAYOUT_ITEM I JOIN T_LAYOUT L ON I.LAYOUT_ID=L.LAYOUT_ID "
                                      "WHERE L.NAME='Newer#copy'") == "3";
         },
         [&hands] {
             EXPECT_EQ(sql("management", "SELECT I.ITEM_TYPE, I.[COLUMN], I.LAYOUT_ITEM_ID IN ('', 'newer-item', "
                                         "'plan-item') FROM T_LAYOUT_ITEM I JOIN T_LAYOUT L ON I.LAYOUT_ID=L.LAYOUT_ID "
                                         "WHERE L.NAME='Newer#copy' ORDER BY I.[COLUMN]"),
                       "4|0|0\n0|1|0\n4|2|0");
             EXPECT_EQ(selectedLayoutId(), "newer-layout");
             hands.act({Hands::click(emptySpot()), QStringList{"click", "3"}});
         }},
        {"layout menu", [idle] { return idle() && shownEntry("lock") != nullptr; },
         [&hands] {
             shot(mainWindow(), "unknown", "layout-menu");
             hands.act({Hands::click(shownEntry("lock"))});
         }},
        {"locked",
         [idle, stored] {
             return idle() && sql("management", "SELECT LOCKED FROM T_LAYOUT WHERE LAYOUT_ID='newer-layout'") == "1" &&
                    storedItems(QStringLiteral("newer-layout")) == stored;
         },
         [&hands] {
             EXPECT_FALSE(gridWarning().contains(QLatin1String("could not be saved"))) << gridWarning().toStdString();
             EXPECT_TRUE(selectedGrid()->property("isLocked").toBool());
             shot(mainWindow(), "unknown", "locked");
             hands.act({Hands::keys({"ctrl+w"})});
         }},
        {"closed", [idle] { return idle() && selectedLayoutId() != QLatin1String("newer-layout"); },
         [&hands] { hands.act({Hands::click(layoutRow(QStringLiteral("Newer")), 2)}); }},
        {"opened again",
         [idle] { return idle() && selectedLayoutId() == QLatin1String("newer-layout") && tileCount() == 3; },
         [] {
             EXPECT_TRUE(selectedGrid()->property("isLocked").toBool());
             EXPECT_EQ(sql("management", "SELECT count(*) FROM T_LAYOUT"), "2");
             shot(mainWindow(), "unknown", "opened-again");
             click("closeButton");
         }},
    };
    const int exitCode = run(steps, "VantoraViewerLayoutsWalkTests", kBound);
    expectCleanEnd(exitCode, steps);
}

// ---- a zoom tile following its area --------------------------------------------------------

// The grey picture of a scene rectangle of the main window's grab, less a margin (a fraction
// of its width and height) on each side, brought to 32 x 24.
QImage sample(const QImage& grab, const QRectF& scene, QSizeF margin) {
    const qreal ratio = grab.devicePixelRatio();
    const qreal dx = scene.width() * margin.width();
    const qreal dy = scene.height() * margin.height();
    const QRectF inner = scene.adjusted(dx, dy, -dx, -dy);
    return grab.copy(QRectF(inner.topLeft() * ratio, inner.size() * ratio).toRect())
        .scaled(32, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_Grayscale8);
}

double difference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
        }
    }
    return sum / (a.width() * a.height());
}

QQuickItem* sourceTile() {
    QQuickItem* grid = selectedGrid();
    for (QQuickItem* tile : grid ? gridTiles(grid) : QList<QQuickItem*>()) {
        if (tile->property("isVideoItem").toBool()) {
            return tile;
        }
    }
    return nullptr;
}

QQuickItem* zoomTile() {
    QQuickItem* grid = selectedGrid();
    for (QQuickItem* tile : grid ? gridTiles(grid) : QList<QQuickItem*>()) {
        if (tile->property("isZoomTarget").toBool()) {
            return tile;
        }
    }
    return nullptr;
}

QQuickItem* zoomArea() {
    QQuickItem* source = sourceTile();
    QVariant list = source ? source->property("zoomAreas") : QVariant();
    if (list.userType() == qMetaTypeId<QJSValue>()) {
        list = list.value<QJSValue>().toVariant();
    }
    const QVariantList areas = list.toList();
    return areas.size() == 1 ? areas.first().value<QQuickItem*>() : nullptr;
}

// The zoom tile's shown picture, in scene coordinates.
QRectF zoomPicture() {
    QQuickItem* zoom = zoomTile();
    QList<QQuickItem*> items{zoom};
    for (int i = 0; i < items.size(); ++i) {
        if (QByteArray(items[i]->metaObject()->className()).startsWith("QDeclarativeVideoOutput")) {
            const QRectF content = items[i]->property("contentRect").toRectF();
            return items[i]->mapRectToScene(content);
        }
        items << items[i]->childItems();
    }
    return QRectF();
}

QRectF sceneRect(QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// What the zoom tile shows against the source's picture in the area now, and in the area's
// rectangle before its last change.
struct Likeness {
    double now;
    double before;
};

Likeness likeness(const char* stage, const QRectF& before) {
    const QImage grab = mainWindow()->grabWindow();
    const QRectF area = sceneRect(zoomArea());
    // Clear of the area's 2 px border, and the same share of the zoom tile's picture.
    const QSizeF margin(4 / area.width(), 4 / area.height());
    const QImage shown = sample(grab, zoomPicture(), margin);
    const Likeness found{difference(shown, sample(grab, area, margin)),
                         difference(shown, sample(grab, before, QSizeF(4 / before.width(), 4 / before.height())))};
    std::printf("zoom tile %s: %.1f from the area, %.1f from the area before\n", stage, found.now, found.before);
    return found;
}

TEST(LayoutsWalk, AZoomTileFollowsItsAreaMovedAndGrown) {
    VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
    Vantora::Test::RecorderSimProcess recorder;
    Vantora::Test::TempDir dir;
    std::string error;
    ASSERT_TRUE(Setup::StartRecorder(recorder, dir, Setup::Options{}, error)) << error;

    FirstStepsState state;
    Hands hands;
    const auto idle = [&hands, &state] { return hands.idle() && state.pointer.state() == QProcess::NotRunning; };
    // Away from every tile, on the event panel: the controls and the area's tint go.
    const auto away = [] {
        return mainWindow()->mapToGlobal(QPoint(mainWindow()->width() - 120, mainWindow()->height() / 2));
    };
    QRectF areaBefore;
    QRectF viewPortBefore;
    const auto settled = [idle](bool pointerAway) {
        QQuickItem* zoom = zoomTile();
        return idle() && zoom && zoomArea() && !zoom->property("positionChanging").toBool() &&
               !selectedGrid()->property("viewAnimating").toBool() &&
               (!pointerAway || sourceTile()->property("controlLayer").value<QQuickItem*>()->opacity() < 0.01);
    };
    const auto viewPort = [] {
        return zoomTile()->property("itemModel").value<QObject*>()->property("viewPort").toRectF();
    };
    std::vector<Step> steps = firstSteps(recorder, state, QStringLiteral("layouts-walk-zoom"));
    std::vector<Step> own = {
        {"pointer on the tile", [idle] { return idle(); },
         [&hands, &state] {
             const QPoint centre = centreOf(state.tile);
             hands.act({QStringList{"mousemove", QString::number(centre.x()), QString::number(centre.y() + 10)}});
         }},
        {"zoom button",
         [idle, &state] {
             auto* bar = state.tile->property("bottomBar").value<QQuickItem*>();
             auto* button = bar ? bar->property("zoomButton").value<QQuickItem*>() : nullptr;
             return idle() && bar && bar->isVisible() && button && button->isVisible() && bar->opacity() > 0.99;
         },
         [&hands, &state] {
             auto* bar = state.tile->property("bottomBar").value<QQuickItem*>();
             hands.act({Hands::click(bar->property("zoomButton").value<QQuickItem*>())});
         }},
        {"zoom tile", [settled] { return settled(false) && tileCount() == 2 && pictureVariance(zoomTile()) > 100.0; },
         [&hands, away] {
             hands.act({QStringList{"mousemove", QString::number(away().x()), QString::number(away().y())}});
         }},
        {"first look", [settled] { return settled(true); },
         [&state, &areaBefore, &viewPortBefore, viewPort] {
             const Likeness first = likeness("opened", sceneRect(zoomArea()));
             EXPECT_LT(first.now, 20.0);
             shot(mainWindow(), "zoom", "area");
             areaBefore = sceneRect(zoomArea());
             viewPortBefore = viewPort();
             // Inside the area, away from its border zones: a move, up and left by half its size.
             QQuickItem* area = zoomArea();
             const QPoint from = centreOf(area);
             pointerDrag(state.pointer, from, from - QPoint(qRound(area->width() / 2), qRound(area->height() / 2)));
         }},
        {"moved", [idle, &viewPortBefore, viewPort] { return idle() && viewPort() != viewPortBefore; },
         [&hands, away] {
             hands.act({QStringList{"mousemove", QString::number(away().x()), QString::number(away().y())}});
         }},
        {"moved look", [settled] { return settled(true); },
         [&state, &areaBefore, &viewPortBefore, viewPort] {
             EXPECT_LT(viewPort().x(), viewPortBefore.x());
             EXPECT_DOUBLE_EQ(viewPort().width(), viewPortBefore.width());
             const Likeness moved = likeness("moved", areaBefore);
             EXPECT_LT(moved.now, 20.0) << "before " << moved.before;
             EXPECT_LT(moved.now * 2, moved.before);
             shot(mainWindow(), "zoom", "moved");
             areaBefore = sceneRect(zoomArea());
             viewPortBefore = viewPort();
             // The bottom right corner, outwards by half the area's size.
             QQuickItem* area = zoomArea();
             const QPoint corner = area->mapToGlobal(QPointF(area->width() - 3, area->height() - 3)).toPoint();
             pointerDrag(state.pointer, corner, corner + QPoint(qRound(area->width() / 2), qRound(area->height() / 2)));
         }},
        {"grown", [idle, &viewPortBefore, viewPort] { return idle() && viewPort() != viewPortBefore; },
         [&hands, away] {
             hands.act({QStringList{"mousemove", QString::number(away().x()), QString::number(away().y())}});
         }},
        {"grown look", [settled] { return settled(true); },
         [&hands, &areaBefore, &viewPortBefore, viewPort] {
             EXPECT_DOUBLE_EQ(viewPort().x(), viewPortBefore.x());
             EXPECT_GT(viewPort().width(), viewPortBefore.width() * 1.3);
             EXPECT_GT(viewPort().height(), viewPortBefore.height() * 1.3);
             const Likeness grown = likeness("grown", areaBefore);
             EXPECT_LT(grown.now, 20.0) << "before " << grown.before;
             EXPECT_LT(grown.now * 2, grown.before);
             shot(mainWindow(), "zoom", "grown");
             hands.act({Hands::keys({"ctrl+s"})});
         }},
        {"save dialog", [idle] { return idle() && window("gridSaveDialog") != nullptr; },
         [&hands] { hands.act({Hands::keys({"Return"})}); }},
        // Another view stores the layout with the zoom target's region moved to the lower
        // right: this grid merges the stored layout, and its zoom tile follows.
        {"stored",
         [idle] {
             return idle() && window("gridSaveDialog") == nullptr &&
                    sql("management", "SELECT count(*) FROM T_LAYOUT_ITEM WHERE ITEM_TYPE=3") == "1" &&
                    layoutOf(selectedGrid())->property("saveStatus").toBool();
         },
         [&areaBefore, &viewPortBefore, viewPort] {
             areaBefore = sceneRect(zoomArea());
             viewPortBefore = viewPort();
             auto request = std::make_shared<Vantora::Core::SaveLayoutRequest>();
             ASSERT_TRUE(QCoreServiceManager::Instance()->DB()->FindLayout(
                 layoutOf(selectedGrid())->property("layoutId").toString().toStdString(), request->layout));
             for (Vantora::Core::LayoutItem& stored : request->layout.layoutItems) {
                 if (stored.itemType == 3) {
                     stored.zoomNX = static_cast<float>(0.98 - viewPortBefore.width());
                     stored.zoomNY = static_cast<float>(0.98 - viewPortBefore.height());
                 }
             }
             QCoreServiceManager::Instance()->RequestToCoreService(&Vantora::Core::ICoreService::SaveLayout, qApp,
                                                                   request, nullptr);
         }},
        {"merged", [settled, &viewPortBefore, viewPort] { return settled(true) && viewPort() != viewPortBefore; },
         [&hands, &areaBefore, &viewPortBefore, viewPort] {
             EXPECT_GT(viewPort().x(), viewPortBefore.x());
             EXPECT_NEAR(viewPort().width(), viewPortBefore.width(), 1e-6);
             const Likeness merged = likeness("merged", areaBefore);
             EXPECT_LT(merged.now, 20.0) << "before " << merged.before;
             EXPECT_LT(merged.now * 2, merged.before);
             shot(mainWindow(), "zoom", "merged");
             hands.act({Hands::keys({"ctrl+o"})});
         }},
        // The media file dialog starts in the home folder, not in the program's working one.
        {"media dialog", [idle] { return idle() && shownFileDialog() != nullptr; },
         [&hands] {
             EXPECT_EQ(QDir(shownFileDialog()->directory()).canonicalPath().toStdString(),
                       QDir::home().canonicalPath().toStdString());
             saveWidget(shownFileDialog(), QStringLiteral("layouts-walk-zoom-media-dialog.png"));
             hands.act({Hands::keys({"Escape"})});
         }},
        {"dialog closed", [idle] { return idle() && shownFileDialog() == nullptr; }, [] { click("closeButton"); }},
    };
    steps.insert(steps.end(), own.begin(), own.end());
    const int exitCode = run(steps, "VantoraViewerLayoutsWalkTests", kBound);
    expectCleanEnd(exitCode, steps);
}

} // namespace
