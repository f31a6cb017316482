// The README's first steps, walked in the program's own start-up on Xvfb: licence, the
// administrator's first password, login, the recorder simulator added by address from the
// Add-Device window, and its channel dragged from the resource panel into the layout with the
// display's own pointer, until the tile shows live pictures.
#include "ProgramWalk.h"

#include "RecorderSimProcess.h"
#include "RecorderSimSetup.h"
#include "TestPaths.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QImage>
#include <QJSValue>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

using namespace Vantora::Test::Walk;
namespace Setup = Vantora::Test::RecorderSimSetup;

namespace {

// Drives the program through a table of named steps, each pairing a condition on the live QML
// objects with an action, and hands the table to run. Conditions look objects up by name and
// answer false while something is missing, so they can be asked again. Actions set properties,
// call QML signals by name or start xdotool for the drag. The steps build on one another:
// registration fills the tree, the drag from the tree makes the tile, and the stored tile is what
// the live check measures.
const QString kPassword = QStringLiteral("Vx7!kq2Lm");
constexpr const char* kScreenshots = VANTORA_BINARY_DIR "/screenshots";

double Variance(const QImage& image) {
    // The variance is the mean of the squares minus the square of the mean, gathered in one pass.
    // A picture of a single grey gives 0; one with half its pixels at 0 and half at 255 has mean
    // 127.5 and mean square 32512.5, so 16256.25.
    double sum = 0;
    double squares = 0;
    const int count = image.width() * image.height();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double grey = qGray(image.pixel(x, y));
            sum += grey;
            squares += grey * grey;
        }
    }
    // An image without pixels counts as flat instead of dividing by zero.
    return count == 0 ? 0 : squares / count - (sum / count) * (sum / count);
}

void save(QQuickWindow* window, const char* name) {
    // mkpath also succeeds when the folder is already there. The result of saving is not checked,
    // so a picture that can't be written doesn't fail the walk.
    QDir().mkpath(QString::fromLatin1(kScreenshots));
    window->grabWindow().save(QString::fromLatin1(kScreenshots) + QLatin1Char('/') + QLatin1String(name));
}

QQuickItem* item(const char* name) { return qobject_cast<QQuickItem*>(findAnywhere(name)); }

bool shown(const char* name) {
    QQuickItem* found = item(name);
    return found && found->isVisible();
}

QQuickItem* selectedGrid() {
    QObject* monitoring = find("monitoringView");
    // Null covers both a missing monitoring view and a view with no grid selected.
    return monitoring ? monitoring->property("selectedViewingGrid").value<QQuickItem*>() : nullptr;
}

QList<QQuickItem*> gridTiles(QQuickItem* grid) {
    QVariant items = grid->property("gridItems");
    // A QML array can arrive wrapped in a QJSValue; toVariant turns it into the plain list that
    // toList reads below.
    if (items.userType() == qMetaTypeId<QJSValue>()) {
        items = items.value<QJSValue>().toVariant();
    }
    QList<QQuickItem*> tiles;
    for (const QVariant& entry : items.toList()) {
        tiles << entry.value<QQuickItem*>();
    }
    return tiles;
}

// Items of a name in the visual tree below `root`: a tree's rows are delegates, which have
// no object parent to be found through.
void collect(QQuickItem* root, const QString& name, QList<QQuickItem*>& found) {
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name) {
            found << child;
        }
        // The search goes on below a match too, so nested items of the same name are found, a
        // parent ahead of its children.
        collect(child, name, found);
    }
}

// The first channel row the resource tree shows, or null.
QQuickItem* channelRow() {
    auto* tree = qobject_cast<QQuickItem*>(find("resourceView"));
    if (tree == nullptr) {
        return nullptr;
    }
    QList<QQuickItem*> rows;
    collect(tree, QStringLiteral("resourceItem"), rows);
    for (QQuickItem* row : rows) {
        const int type = row->property("itemType").toInt();
        // The row is where the drag starts, so one that is hidden, has no width or has no text yet
        // is passed over. First means first in the depth-first walk, not topmost on the screen.
        if (row->isVisible() && row->width() > 0 && (type == 4 || type == 5) && !row->property("text").toString().isEmpty()) {
            return row;
        }
    }
    return nullptr;
}

// The manual run's status cell of its only row.
QString registrationStatus() {
    QObject* page = findAnywhere("manualDiscoveryPage");
    auto* model = page ? page->property("viewModel").value<QAbstractItemModel*>() : nullptr;
    // With no page, no model or a row count other than one the answer is an empty text, which
    // simply doesn't match "Success" yet.
    if (model == nullptr || model->rowCount() != 1) {
        return QString();
    }
    return model->data(model->index(0, 2)).toString();
}

// Presses the display's pointer on `from`, moves it in steps to `to` and lets go, as a hand on
// a mouse does; the platform's drag runs in the program's own loop meanwhile.
void pointerDrag(QProcess& pointer, QPoint from, QPoint to) {
    QStringList arguments{"mousemove", QString::number(from.x()), QString::number(from.y()), "sleep", "0.2",
                          "mousedown", "1"};
    for (int i = 1; i <= 10; ++i) {
        // Multiplying before dividing keeps the steps even and ends exactly on the target: from
        // (100, 200) to (600, 400) the first stop is (150, 220) and the tenth (600, 400).
        const QPoint at = from + (to - from) * i / 10;
        arguments << "mousemove" << QString::number(at.x()) << QString::number(at.y()) << "sleep" << "0.1";
    }
    arguments << "sleep" << "0.3" << "mouseup" << "1";
    // start returns at once, so the program's event loop stays free to handle the drag, which
    // takes about 1.5 seconds of sleeps.
    pointer.start(QStringLiteral("xdotool"), arguments);
}

TEST(FirstSteps, FromTheFirstStartToLiveVideoOfTheRecorderDraggedIntoTheLayout) {
    VANTORA_REQUIRE_PROGRAM("xdotool", "xdotool");
    Vantora::Test::RecorderSimProcess recorder;
    Vantora::Test::TempDir dir;
    std::string error;
    ASSERT_TRUE(Setup::StartRecorder(recorder, dir, Setup::Options{}, error)) << error;

    // The steps share these locals by reference, so they have to outlive the call to run. The tile
    // is null until the "tile added" step stores it.
    QProcess pointer;
    QQuickItem* tile = nullptr;
    double variance = 0;
    std::vector<Step> steps = {
        {"licence", [] { return pageShown("licenseAgreementView"); },
         [] {
             find("acceptCheck")->setProperty("checked", true);
             click("okButton");
         }},
        {"first-run", [] { return pageShown("initialPasswordSettingView"); },
         [] {
             find("initialPasswordBox")->setProperty("text", kPassword);
             find("confirmPasswordBox")->setProperty("text", kPassword);
             click("initialPasswordOkButton");
         }},
        {"login", [] { return pageShown("loginView"); },
         [] {
             find("idField")->setProperty("text", QStringLiteral("admin"));
             // Setting the text from code doesn't raise textEdited, which Qt Quick keeps for edits
             // by a user, so it is raised by hand.
             QMetaObject::invokeMethod(find("idField"), "textEdited");
             find("passwordField")->setProperty("text", kPassword);
             click("loginButton");
         }},
        {"monitoring", [] { return !pageShown("loginView") && shown("shortcutBoxView") && selectedGrid() != nullptr; },
         [] {
             save(mainWindow(), "first-steps-monitoring.png");
             click("setupButton");
         }},
        {"device list", [] { return window("setupWindow") != nullptr && shown("deviceListPage"); },
         [] {
             QObject* page = window("setupWindow")->findChild<QObject*>(QStringLiteral("deviceListPage"));
             QMetaObject::invokeMethod(page->findChild<QObject*>(QStringLiteral("addButton")), "buttonClicked");
         }},
        {"add device", [] { return window("deviceRegisterView") != nullptr && shown("manualTabButton"); },
         [] { click("manualTabButton"); }},
        {"by address", [] { return shown("manualDiscoveryPage"); },
         [&recorder] {
             item("manualStartIp")->setProperty("text", QStringLiteral("127.0.0.1"));
             // The simulator reports its port at run time, and the field takes text, hence the
             // conversion.
             item("manualPort")->setProperty("text", QString::number(recorder.port()));
             item("manualId")->setProperty("text", QString::fromStdString(Setup::kSimUser));
             item("manualPassword")->setProperty("text", QString::fromStdString(Setup::kSimPassword));
             click("manualRegisterButton");
         }},
        {"registered", [] { return registrationStatus() == QLatin1String("Success"); },
         [] {
             save(window("deviceRegisterView"), "first-steps-registered.png");
             QMetaObject::invokeMethod(window("deviceRegisterView"), "close");
             // The tree step doesn't unfold anything while this window is still found.
             QMetaObject::invokeMethod(window("setupWindow"), "close");
         }},
        {"channel in the tree",
         [] {
             // With the setup window open and no row to see, this answers false and leaves the
             // tree alone. Once the window is gone and there is still no row, the tree is asked to
             // unfold, and a later call finds the row.
             if (window("setupWindow") != nullptr || channelRow() != nullptr) {
                 return channelRow() != nullptr;
             }
             // The recorder's row comes folded, as a person finds it.
             QMetaObject::invokeMethod(find("resourceView"), "expandAll");
             return false;
         },
         [&pointer] {
             QQuickItem* row = channelRow();
             QQuickItem* grid = selectedGrid();
             ASSERT_NE(grid, nullptr);
             // The press lands a third of the way along the row at half its height: a row of 240
             // by 24 is taken at (80, 12), then mapped to screen coordinates because xdotool moves
             // on the screen.
             const QPoint from = row->mapToGlobal(QPointF(row->width() / 3, row->height() / 2)).toPoint();
             QObject* monitoring = find("monitoringView");
             // The drop point is in the monitoring view's own coordinates: with viewX 300,
             // viewWidth 900 and viewHeight 600 it is (750, 300).
             const QPointF centre(monitoring->property("viewX").toDouble() + monitoring->property("viewWidth").toDouble() / 2,
                                  monitoring->property("viewHeight").toDouble() / 2);
             auto* view = qobject_cast<QQuickItem*>(monitoring);
             const QPoint to = view->mapToGlobal(centre).toPoint();
             pointerDrag(pointer, from, to);
         }},
        {"tile added", [] { return selectedGrid()->property("itemCount").toInt() == 1; },
         [&tile, &pointer] {
             // The item can be in the grid before xdotool has exited, so the process gets up to
             // ten seconds to end.
             pointer.waitForFinished(10000);
             const QList<QQuickItem*> tiles = gridTiles(selectedGrid());
             ASSERT_EQ(tiles.size(), 1);
             tile = tiles.first();
         }},
        {"live",
         [&tile, &variance] {
             // Checked first, so the window isn't grabbed and measured while the picture is still
             // fading in.
             if (tile->property("pictureOpacity").toDouble() < 1.0) {
                 return false;
             }
             const QImage grab = mainWindow()->grabWindow();
             // The middle of the picture, clear of the title bar and the controls the
             // resting pointer brings up.
             const QRectF area = tile->mapRectToScene(
                 QRectF(tile->width() * 0.1, tile->height() * 0.2, tile->width() * 0.8, tile->height() * 0.55));
             // The tile's area is in logical units and the grab in device pixels. At a ratio of 2,
             // an area at (50, 80) of 400 by 220 is cut out at (100, 160) with 800 by 440.
             const qreal ratio = grab.devicePixelRatio();
             const QImage picture =
                 grab.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toRect()).convertToFormat(QImage::Format_RGB32);
             variance = Variance(picture);
             // A variance of 100 is a spread of ten grey levels, which an evenly coloured tile
             // doesn't reach.
             return variance > 100.0;
         },
         [] {
             save(mainWindow(), "first-steps-live.png");
             QMetaObject::invokeMethod(find("closeButton"), "clicked");
         }},
    };
    const int exitCode = run(steps, "VantoraViewerFirstStepsTests", std::chrono::seconds(240));

    EXPECT_EQ(exitCode, 0);
    // The count of finished steps is also the index of the one that was waiting: after 3 it names
    // "monitoring". The comparison keeps the index inside the table.
    EXPECT_EQ(stepsDone(), steps.size()) << "stopped before step " << (stepsDone() < steps.size() ? steps[stepsDone()].name : "");
    ASSERT_NE(warnings(), nullptr);
    EXPECT_TRUE(warnings()->list().isEmpty()) << warnings()->list().join('\n').toStdString();
    ASSERT_NE(messages(), nullptr);
    // Both passwords were entered during the walk, so finding either in the collected messages
    // fails the test.
    EXPECT_FALSE(messages()->text().contains(kPassword));
    EXPECT_FALSE(messages()->text().contains(QString::fromStdString(Setup::kSimPassword)));
    releaseRecorders();
}

} // namespace
