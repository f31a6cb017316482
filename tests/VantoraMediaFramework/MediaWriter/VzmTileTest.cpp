// A file tile in a real window plays a protected .vzm recording of a real H.264 stream: the
// password is asked for, a wrong one is asked for again, the right one shows the pictures.
#include "TileTestSupport.h"
#include "VzmTestSupport.h"

#include "ElementaryStreamFeeder.h"
#include "Base/MediaControlBase.h"
#include "Player/VantoraMediaPlayer.h"
#include "TestPaths.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Vantora::Test::Vzm {
namespace {

using Media::VantoraMediaPlayer;

// Processes events for up to 20 ms per poll, because the player's signals and the window's
// rendering depend on this thread's event loop. The result is false once the bound runs out, so
// callers assert on it.
bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = std::chrono::seconds(30)) {
    return WaitUntil(
        [&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            return done();
        },
        bound);
}

TEST(VzmTile, ProtectedRecordingPlaysAfterTheRightPassword) {
    TempDir dir;
    const std::string clip = dir.file("src.h264");
    // No B-frames keeps decoding order equal to display order, and a key frame interval of 25 puts
    // key frames at 0, 25, 50 and 75, which the seek below relies on.
    if (!MakeTestClip(clip, 320, 240, 150, {"-c:v", "libx264", "-bf", "0", "-g", "25"}, dir.file("ffmpeg.log"))) {
        GTEST_SKIP() << "ffmpeg cannot make an H.264 clip";
    }
    FeedOptions options;
    options.codec = Media::VideoCodecType::H264;
    std::vector<std::shared_ptr<Media::MediaSourceFrameBase>> frames;
    for (auto& f : FeedElementaryStream(clip, options)) {
        frames.push_back(f);
    }
    // Guards the later access to frames[75] and shows that no picture was lost or split while
    // feeding.
    ASSERT_EQ(frames.size(), 150u);
    const QString folder = QString::fromStdString(dir.path());
    Media::VzmInitalizeParameter parameter;
    parameter.channelName = QStringLiteral("Gate 3");
    parameter.usePassword = true;
    parameter.password = QStringLiteral("s3cret");
    ASSERT_TRUE(WriteVzm(folder, "clip.vzm", parameter, frames).done);
    // The name is read back from the folder instead of assuming that the writer kept "clip.vzm"
    // unchanged.
    ASSERT_EQ(VzmFiles(folder).size(), 1);
    const QString path = folder + "/" + VzmFiles(folder).first();

    VantoraMediaPlayer::registerQml();
    // Starts before the view exists so that warnings from loading the QML are captured too. The
    // inner block destroys the view before the final check, which therefore also covers teardown.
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

        // Both spies exist before open(), so no early signal is missed. Their counts add up over
        // the whole test: results 1 and 2 are refusals, result 3 is the success.
        QSignalSpy first(player, &VantoraMediaPlayer::firstVideoFrame);
        QSignalSpy result(player, &VantoraMediaPlayer::openResult);
        player->setLocalResourceType(QUrl::fromLocalFile(path));
        player->open();
        ASSERT_TRUE(RunUntil([&] { return result.count() == 1; }));
        EXPECT_EQ(result.at(0).at(0).value<Media::MediaControlBase::Error>(), Media::MediaControlBase::PasswordRequired);
        EXPECT_EQ(player->status(), VantoraMediaPlayer::Failed_PasswordRequired);

        player->checkPassword(QStringLiteral("wrong"));
        // A wrong password gives the same error and status as no password, so only the count of 2
        // proves that a new answer has arrived.
        ASSERT_TRUE(RunUntil([&] { return result.count() == 2; }));
        EXPECT_EQ(result.at(1).at(0).value<Media::MediaControlBase::Error>(), Media::MediaControlBase::PasswordRequired);
        EXPECT_EQ(player->status(), VantoraMediaPlayer::Failed_PasswordRequired);
        player->checkPassword(QStringLiteral("s3cret"));
        // The open result and the first picture may come in either order, so both are awaited
        // together.
        ASSERT_TRUE(RunUntil([&] { return first.count() == 1 && result.count() == 3; }));
        EXPECT_EQ(result.at(2).at(0).value<Media::MediaControlBase::Error>(), Media::MediaControlBase::NoError);
        // The name was given only to the writer's parameter, so it must have come back out of the
        // recording.
        EXPECT_EQ(player->mediaName(), QStringLiteral("Gate 3"));
        int moves = 0;
        QObject::connect(player, &VantoraMediaPlayer::positionChanged, [&] { ++moves; });
        // Five position changes show that playback keeps running and did not stop at the first
        // picture.
        ASSERT_TRUE(RunUntil([&] { return moves >= 5; }));
        EXPECT_EQ(player->status(), VantoraMediaPlayer::Loaded);
        EXPECT_EQ(player->getTimeline().size(), 1);

        // A seek to the fourth key frame shows pictures from there on.
        const qint64 target = frames[75]->ptsMsec;
        player->seek(target);
        // Player positions and frame times share one scale here, so the target can be compared
        // directly.
        ASSERT_TRUE(RunUntil([&] { return player->position() >= target; }));

        QSharedPointer<QQuickItemGrabResult> grab = view.rootObject()->grabToImage();
        ASSERT_TRUE(grab);
        // The grab is asynchronous: its image is filled in only once ready has been emitted, and
        // wait() runs the event loop that lets this happen.
        QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
        ASSERT_TRUE(ready.wait(5000));
        const QImage image = grab->image();
        const QString shots = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
        QDir().mkpath(shots);
        EXPECT_TRUE(image.save(shots + "/vzm-tile.png"));
        // A tile of one flat colour has a variance of 0, so this tells a decoded picture from an
        // empty surface.
        EXPECT_GT(Variance(image.convertToFormat(QImage::Format_RGB32)), 100.0);
        player->close();
        // Events left over from closing are handled while the view and player still exist.
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(capture.warnings().isEmpty()) << qPrintable(capture.warnings().join('\n'));
}

} // namespace
} // namespace Vantora::Test::Vzm
