// A file tile in a real window: the tile's QML (a VideoOutput on a VantoraMediaPlayer) opens
// an ffmpeg-made H.264 MP4 clip and must show its pictures.
#include "FileClips.h"
#include "TileTestSupport.h"
#include "WaitUntil.h"

#include "Base/MediaControlBase.h"
#include "Player/VantoraMediaPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Vantora::Test {
namespace {

using Media::VantoraMediaPlayer;

// Keeps this thread's events running while it waits: every poll spends up to 20 ms on them before
// testing the condition. False means the bound ran out first.
bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = std::chrono::seconds(30)) {
    return WaitUntil(
        [&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            return done();
        },
        bound);
}

TEST(FileTile, H264Mp4ClipShowsItsFirstPictureAndMore) {
    const std::string path = FileClipPath("h264-aac.mp4");
    // An empty path means the clip could not be made here, so the test is skipped, not failed.
    if (path.empty()) {
        GTEST_SKIP() << "ffmpeg cannot make the H.264 clip";
    }
    VantoraMediaPlayer::registerQml();
    // Sits outside the inner block so that it outlives the view and also catches warnings raised
    // while the view is destroyed.
    WarningCapture capture;
    {
        QQuickView view;
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(320, 240);
        view.setSource(QUrl(QStringLiteral("qrc:/player/FileTile.qml")));
        ASSERT_EQ(view.status(), QQuickView::Ready) << qPrintable(capture.warnings().join('\n'));
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        auto* player = view.rootObject()->property("player").value<VantoraMediaPlayer*>();
        ASSERT_NE(player, nullptr);
        player->updateOutputParam(1.0, 320, 240);

        QSignalSpy first(player, &VantoraMediaPlayer::firstVideoFrame);
        QSignalSpy result(player, &VantoraMediaPlayer::openResult);
        player->setLocalResourceType(QUrl::fromLocalFile(QString::fromStdString(path)));
        player->open();
        // Waits for both signals, as nothing here relies on which of them comes first.
        ASSERT_TRUE(RunUntil([&] { return first.count() == 1 && result.count() == 1; }));
        EXPECT_EQ(result.at(0).at(0).value<Media::MediaControlBase::Error>(), Media::MediaControlBase::NoError);
        int moves = 0;
        QObject::connect(player, &VantoraMediaPlayer::positionChanged, [&] { ++moves; });
        // The count starts after the first picture was announced, so five further moves show that
        // the clip goes on playing and does not stop at one still.
        ASSERT_TRUE(RunUntil([&] { return moves >= 5; }));
        EXPECT_EQ(player->status(), VantoraMediaPlayer::Loaded);

        QSharedPointer<QQuickItemGrabResult> grab = view.rootObject()->grabToImage();
        ASSERT_TRUE(grab);
        // The grab finishes in a later render pass, so the image may be read only after ready.
        QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
        ASSERT_TRUE(ready.wait(5000));
        const QImage image = grab->image();
        const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        EXPECT_TRUE(image.save(folder + "/file-tile.png"));
        // A tile of one colour would give 0; more than 100 needs real picture detail.
        EXPECT_GT(Variance(image.convertToFormat(QImage::Format_RGB32)), 100.0);
        // Closed while the view and its player still exist, with one round of events to finish
        // what the close posted.
        player->close();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(capture.warnings().isEmpty()) << qPrintable(capture.warnings().join('\n'));
}

} // namespace
} // namespace Vantora::Test
