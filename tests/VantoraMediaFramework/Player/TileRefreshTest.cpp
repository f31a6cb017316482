// Sixteen tiles of a real window fed unsynchronised streams of 25 frames a second: the window
// draws about once per frame of one stream, not once per frame of each, and every tile ends
// on its newest picture.
#include "TileTestSupport.h"
#include "WaitUntil.h"

#include "Player/VantoraMediaPlayer.h"
#include "VideoOutput/VideoRefreshPacer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QTimer>
#include <QVideoFrame>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <vector>

namespace Vantora::Test {
namespace {

using Media::VantoraMediaPlayer;

constexpr int kTiles = 16;
constexpr int kFrames = 25; // one second of each stream
constexpr qint64 kFirstTime = 1000;
constexpr qint64 kStep = 40;

QVideoFrame Picture(const QColor& colour) {
    QImage image(32, 18, QImage::Format_RGB32);
    image.fill(colour);
    return QVideoFrame(image);
}

// Earlier pictures alternate two greys; each tile's last one has a colour of its own.
QColor ColourOf(int tile, int frame) {
    if (frame == kFrames - 1) {
        return QColor::fromHsv(tile * 360 / kTiles, 255, 255);
    }
    return frame % 2 == 0 ? QColor(60, 60, 60) : QColor(110, 110, 110);
}

bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 12 && std::abs(qGreen(a) - qGreen(b)) <= 12 &&
           std::abs(qBlue(a) - qBlue(b)) <= 12;
}

TEST(TileRefresh, UnsynchronisedStreamsShareTheWindowsFramesAndEachTileShowsItsNewest) {
    VantoraMediaPlayer::registerQml();
    WarningCapture capture;
    {
        QQuickView view;
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(320, 180);
        view.setSource(QUrl(QStringLiteral("qrc:/player/TileWall.qml")));
        ASSERT_EQ(view.status(), QQuickView::Ready) << qPrintable(capture.warnings().join('\n'));
        std::atomic<int> swapped{0};
        QObject::connect(
            &view, &QQuickWindow::frameSwapped, &view, [&] { ++swapped; }, Qt::DirectConnection);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        std::vector<VantoraMediaPlayer*> players;
        for (int i = 0; i < kTiles; ++i) {
            QVariant player;
            ASSERT_TRUE(QMetaObject::invokeMethod(view.rootObject(), "playerAt", Q_RETURN_ARG(QVariant, player),
                                                  Q_ARG(QVariant, i)));
            players.push_back(player.value<VantoraMediaPlayer*>());
            ASSERT_NE(players.back(), nullptr);
        }
        // The window as it stands, drawn: nothing more to draw before the streams begin.
        ASSERT_TRUE(WaitUntil([&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            return swapped.load() > 0;
        }));
        QCoreApplication::processEvents();
        Media::VideoRefreshPacer* pacer = Media::VideoRefreshPacer::instance();
        ASSERT_NE(pacer, nullptr);
        const int before = swapped.load();
        const qint64 refreshesBefore = pacer->refreshes();

        // Tile i's frame k is due at k * 40 ms plus a phase of i * 2.5 ms: sixteen pictures in
        // every 40 ms, none of them at once. A frame is handed over as the frame source's
        // queued signal hands it, on the GUI thread.
        int delivered = 0;
        QElapsedTimer clock;
        QEventLoop loop;
        QTimer feed;
        feed.setTimerType(Qt::PreciseTimer);
        QObject::connect(&feed, &QTimer::timeout, [&] {
            const double now = clock.nsecsElapsed() / 1e6;
            while (delivered < kTiles * kFrames) {
                const int frame = delivered / kTiles;
                const int tile = delivered % kTiles;
                if (frame * kStep + tile * kStep / double(kTiles) > now) {
                    break;
                }
                players[tile]->onNewVideoFrame(Picture(ColourOf(tile, frame)), kFirstTime + frame * kStep, false);
                ++delivered;
            }
            if (delivered == kTiles * kFrames) {
                loop.quit();
            }
        });
        clock.start();
        feed.start(1);
        loop.exec();
        feed.stop();
        const qint64 last = kFirstTime + (kFrames - 1) * kStep;
        ASSERT_TRUE(WaitUntil([&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            return std::all_of(players.begin(), players.end(),
                               [&](VantoraMediaPlayer* p) { return p->position() == last; });
        }));
        const int drawn = swapped.load() - before;
        const qint64 refreshes = pacer->refreshes() - refreshesBefore;
        // Every picture reached its tile, none dropped on the way; the window drew only when
        // the pacer refreshed (about once per 40 ms of the streams), many pictures a frame
        // where each picture was a frame of its own before.
        EXPECT_EQ(delivered, kTiles * kFrames);
        EXPECT_EQ(pacer->shown(), pacer->held());
        EXPECT_GE(drawn, 1);
        EXPECT_LE(drawn, refreshes + 2) << delivered << " pictures";
        EXPECT_LE(drawn * 4, delivered) << refreshes << " refreshes";

        const QImage image = view.grabWindow();
        ASSERT_FALSE(image.isNull());
        const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        EXPECT_TRUE(image.save(folder + "/tile-wall-newest-pictures.png"));
        const double scale = double(image.width()) / view.width();
        for (int i = 0; i < kTiles; ++i) {
            const QPoint centre(int(((i % 4) * 80 + 40) * scale), int(((i / 4) * 45 + 22) * scale));
            const QRgb seen = image.pixel(centre);
            EXPECT_TRUE(Near(seen, ColourOf(i, kFrames - 1).rgb()))
                << "tile " << i << " shows " << qPrintable(QColor(seen).name()) << " for "
                << qPrintable(ColourOf(i, kFrames - 1).name());
        }
        for (VantoraMediaPlayer* p : players) {
            p->close();
        }
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(capture.warnings().isEmpty()) << qPrintable(capture.warnings().join('\n'));
}

} // namespace
} // namespace Vantora::Test
