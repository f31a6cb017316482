// The picture path of a tile: surface starts and restarts, positions, view port, output size.
#include "PlayerTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Vantora::Test::Player {
namespace {

using Media::VantoraMediaParam;
using Media::VantoraMediaPlayer;

// Sizes follow the pixel format. RGB32 takes four bytes a pixel, so 64x36 gives 9216 bytes with
// 256 to a line; any other format is sized as planar 4:2:0, one and a half bytes a pixel, so the
// same size gives 3456 bytes with 64 to a line. A new format with another layout needs its own
// branch. The pixels are never filled in, so tests may check geometry, counts and times but not
// content.
QVideoFrame Picture(int width, int height, QVideoFrame::PixelFormat format = QVideoFrame::Format_YUV420P) {
    const int bytes = format == QVideoFrame::Format_RGB32 ? width * height * 4 : width * height * 3 / 2;
    const int line = format == QVideoFrame::Format_RGB32 ? width * 4 : width;
    return QVideoFrame(bytes, QSize(width, height), line, format);
}

// One picture as it is handed to the player. The jpeg flag is passed beside the frame, not inside
// it, and shows up on the surface as the colour space.
struct Shown {
    int width;
    int height;
    QVideoFrame::PixelFormat format;
    bool jpeg;
};

struct SurfaceCase {
    const char* name;
    std::vector<Shown> pictures;
    int starts;  // surface starts, the first picture's included
    Shown last;  // the format the surface runs with at the end
};

class SurfaceRestarts : public ::testing::TestWithParam<SurfaceCase> {};

// Feeds the pictures through one player and one surface, then compares the surface's record with
// the table. A restart is one stop followed by one start, and the last run is left active, so
// stops are one fewer than starts: SmallerPictures has starts 2 and stops 1.
TEST_P(SurfaceRestarts, OnlyGeometryPixelFormatOrColourSpaceRestartTheSurface) {
    const SurfaceCase& c = GetParam();
    VantoraMediaPlayer player;
    RecordingSurface surface;
    player.setVideoSurface(&surface);
    qint64 t = 0;
    for (const Shown& p : c.pictures) {
        // The time moves on before the call, so the pictures carry 40, 80, 120 and so on, and no
        // two share a time.
        player.onNewVideoFrame(Picture(p.width, p.height, p.format), t += 40, p.jpeg);
    }
    EXPECT_EQ(static_cast<int>(surface.starts.size()), c.starts);
    EXPECT_EQ(surface.stops, c.starts - 1);
    // A restart must not cost a picture: the one that brings the new format is presented too.
    EXPECT_EQ(surface.presented.size(), c.pictures.size());
    ASSERT_TRUE(surface.isActive());
    const QVideoSurfaceFormat& f = surface.surfaceFormat();
    EXPECT_EQ(f.frameSize(), QSize(c.last.width, c.last.height));
    EXPECT_EQ(f.pixelFormat(), c.last.format);
    // Only the flag of the last picture counts here. In JpegThenOrdinary the colour space has to
    // go back to undefined, not stay at JPEG from the earlier pictures.
    EXPECT_EQ(f.yCbCrColorSpace(),
              c.last.jpeg ? QVideoSurfaceFormat::YCbCr_JPEG : QVideoSurfaceFormat::YCbCr_Undefined);
    EXPECT_EQ(f.handleType(), QAbstractVideoBuffer::NoHandle);
    EXPECT_EQ(player.surfaceFormat(), f);
}

constexpr auto kYuv = QVideoFrame::Format_YUV420P;
constexpr auto kRgb = QVideoFrame::Format_RGB32;
// In each two-start case a single property changes: the size in SmallerPictures, the flag in
// JpegThenOrdinary, the pixel format in PixelFormat. The pictures that repeat a format around the
// change show that equal neighbours restart nothing. The case name becomes part of the test name,
// so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Streams, SurfaceRestarts,
    ::testing::Values(
        SurfaceCase{"SteadyStream", {{64, 36, kYuv, false}, {64, 36, kYuv, false}, {64, 36, kYuv, false}}, 1,
                    {64, 36, kYuv, false}},
        SurfaceCase{"SmallerPictures",
                    {{1920, 1080, kYuv, false}, {1920, 1080, kYuv, false}, {1280, 720, kYuv, false},
                     {1280, 720, kYuv, false}},
                    2,
                    {1280, 720, kYuv, false}},
        SurfaceCase{"JpegThenOrdinary",
                    {{64, 36, kYuv, true}, {64, 36, kYuv, true}, {64, 36, kYuv, false}}, 2, {64, 36, kYuv, false}},
        SurfaceCase{"JpegStream", {{64, 36, kYuv, true}, {64, 36, kYuv, true}}, 1, {64, 36, kYuv, true}},
        SurfaceCase{"PixelFormat", {{64, 36, kYuv, false}, {64, 36, kRgb, false}, {64, 36, kRgb, false}}, 2,
                    {64, 36, kRgb, false}}),
    [](const ::testing::TestParamInfo<SurfaceCase>& info) { return std::string(info.param.name); });

// A frame that arrives with no surface is dropped whole: neither the position nor the
// first-picture signal moves, so the same time 5000 still counts as new once a surface is set. Two
// frames are then shown but only one is announced as first, and 5040 ms reads as 5 whole seconds.
TEST(VideoOutput, AFrameWithoutSurfaceChangesNothingAndTheFirstShownOneIsAnnounced) {
    VantoraMediaPlayer player;
    QSignalSpy first(&player, &VantoraMediaPlayer::firstVideoFrame);
    QSignalSpy position(&player, &VantoraMediaPlayer::positionChanged);
    player.onNewVideoFrame(Picture(16, 16), 5000, false);
    EXPECT_EQ(player.position(), 0);
    EXPECT_EQ(first.count(), 0);
    EXPECT_EQ(position.count(), 0);
    RecordingSurface surface;
    player.setVideoSurface(&surface);
    player.onNewVideoFrame(Picture(16, 16), 5000, false);
    player.onNewVideoFrame(Picture(16, 16), 5040, false);
    EXPECT_EQ(first.count(), 1);
    EXPECT_EQ(player.position(), 5040);
    EXPECT_EQ(player.positionSeconds(), 5);
}

// The expected counts cover only what the frames cause, starting from position 0, so the first
// time in a list is itself a change and can be a jump.
struct PositionCase {
    const char* name;
    VantoraMediaParam::StreamType type;
    std::vector<qint64> times;
    int positionChanges;
    int secondChanges;
    int jumps;
};

class Positions : public ::testing::TestWithParam<PositionCase> {};

// A jump is a move of more than 2000 ms in either direction on a playback stream. SteadyPlay goes
// 0, 3000, 10500, 11200, 12100: steps of 3000 and 7500 are jumps, 700 and 900 are not, giving 2.
// Backwards also counts its step of -4000. A live stream reports none, however far the time moves.
TEST_P(Positions, SecondsAndJumpsAreAnnouncedOnlyWhenTheyHappen) {
    const PositionCase& c = GetParam();
    VantoraMediaPlayer player;
    RecordingSurface surface;
    player.setVideoSurface(&surface);
    player.setCameraType(c.type, "svc", "dev", "ch");
    // The spies are made after the camera type is set, so signals from the setup are not counted.
    QSignalSpy position(&player, &VantoraMediaPlayer::positionChanged);
    QSignalSpy seconds(&player, &VantoraMediaPlayer::positionSecondsChanged);
    QSignalSpy jump(&player, &VantoraMediaPlayer::playbackTimeChanged);
    for (qint64 t : c.times) {
        player.onNewVideoFrame(Picture(16, 16), t, false);
    }
    EXPECT_EQ(position.count(), c.positionChanges);
    EXPECT_EQ(seconds.count(), c.secondChanges);
    EXPECT_EQ(jump.count(), c.jumps);
}

// WithinASecond repeats 11200, which changes nothing. JumpOnSeekable passes 11000 and 11500, both
// second 11, so three positions give two second changes. ExactlyTwoSeconds pins the limit itself:
// a step of 2000 is not yet a jump.
INSTANTIATE_TEST_SUITE_P(
    Times, Positions,
    ::testing::Values(PositionCase{"WithinASecond", VantoraMediaParam::PlaybackHigh, {10500, 11200, 11200}, 2, 2, 1},
                      PositionCase{"SteadyPlay", VantoraMediaParam::PlaybackHigh, {3000, 10500, 11200, 12100}, 4, 4, 2},
                      PositionCase{"JumpOnSeekable", VantoraMediaParam::PlaybackHigh, {11000, 11500, 20000}, 3, 2, 2},
                      PositionCase{"JumpOnLive", VantoraMediaParam::LiveHigh, {11000, 11500, 20000}, 3, 2, 0},
                      PositionCase{"ExactlyTwoSeconds", VantoraMediaParam::PlaybackHigh, {2000, 4000, 6000}, 3, 3, 0},
                      PositionCase{"Backwards", VantoraMediaParam::PlaybackAuto, {3000, 20000, 16000}, 3, 3, 3}),
    [](const ::testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.name); });

// Following another source is what makes this player a zoom target. The view port is given in
// fractions of the picture and reaches the surface in pixels: 0.25 of 1920x1080 is 480 and 270,
// and 0.5 is 960 by 540.
TEST(VideoOutput, ZoomTargetShowsItsViewPortOfTheSharedPicture) {
    RecordingSource source;
    VantoraMediaPlayer zoom;
    RecordingSurface surface;
    zoom.setVideoSurface(&surface);
    zoom.setRefSourceType(&source);
    zoom.setViewPort(QRectF(0.25, 0.25, 0.5, 0.5));
    zoom.onNewVideoFrame(Picture(1920, 1080), 40, false);
    ASSERT_EQ(surface.starts.size(), 1u);
    EXPECT_EQ(surface.starts[0].viewport(), QRect(480, 270, 960, 540));

    QSignalSpy update(&zoom, &VantoraMediaPlayer::requestVideoOutputUpdate);
    zoom.updateSurfaceViewPort(QRectF(0.5, 0.0, 0.5, 1.0 / 3.0));
    ASSERT_EQ(surface.starts.size(), 2u);
    EXPECT_EQ(surface.stops, 1);
    // A third of 1080 is 360 lines. The frame size stays that of the whole picture; only the
    // region within it changes.
    EXPECT_EQ(surface.starts[1].viewport(), QRect(960, 0, 960, 360));
    EXPECT_EQ(surface.starts[1].frameSize(), QSize(1920, 1080));
    // The held picture is shown again at once, without waiting for the next one.
    EXPECT_EQ(surface.presented.size(), 2u);
    EXPECT_EQ(update.count(), 1);

    // The tile's binding to its item's view port (a moved zoom area, a merged layout) shows the
    // new region at once too; the same region again restarts nothing.
    zoom.setViewPort(QRectF(0.0, 0.5, 0.25, 0.5));
    ASSERT_EQ(surface.starts.size(), 3u);
    EXPECT_EQ(surface.starts[2].viewport(), QRect(0, 540, 480, 540));
    EXPECT_EQ(surface.presented.size(), 3u);
    EXPECT_EQ(update.count(), 2);
    zoom.updateSurfaceViewPort(QRectF(0.0, 0.5, 0.25, 0.5));
    EXPECT_EQ(surface.starts.size(), 3u);
    // Later frames keep the region.
    zoom.onNewVideoFrame(Picture(1920, 1080), 80, false);
    EXPECT_EQ(surface.starts.size(), 3u);
    // Four presentations: the first frame, one repeat for each of the two region changes, and this
    // later frame.
    EXPECT_EQ(surface.presented.size(), 4u);
}

// Without a followed source the fractions have no effect on the surface, which shows the full
// 64x36, and updateSurfaceViewPort neither changes the property nor restarts.
TEST(VideoOutput, OnlyAZoomTargetMovesItsViewPort) {
    VantoraMediaPlayer tile;
    RecordingSurface surface;
    tile.setVideoSurface(&surface);
    tile.setViewPort(QRectF(0.25, 0.25, 0.5, 0.5));
    tile.onNewVideoFrame(Picture(64, 36), 40, false);
    EXPECT_EQ(surface.starts[0].viewport(), QRect(0, 0, 64, 36));
    QSignalSpy viewPort(&tile, &VantoraMediaPlayer::viewPortChanged);
    tile.updateSurfaceViewPort(QRectF(0, 0, 0.5, 0.5));
    EXPECT_EQ(viewPort.count(), 0);
    EXPECT_EQ(surface.starts.size(), 1u);
}

// In doubles 0.1 + 0.2 is slightly more than 0.3, and 1e-15 is a difference of the same tiny
// order. Only the first call counts as a change; an exact comparison would signal again for the
// others.
TEST(VideoOutput, ViewPortIgnoresRoundingNoise) {
    VantoraMediaPlayer player;
    QSignalSpy viewPort(&player, &VantoraMediaPlayer::viewPortChanged);
    player.setViewPort(QRectF(0.1 + 0.2, 0, 1, 1));
    player.setViewPort(QRectF(0.3, 0, 1, 1));
    player.setViewPort(QRectF(0.3 + 1e-15, 1e-300 * 0, 1.0 + 1e-15, 1));
    EXPECT_EQ(viewPort.count(), 1);
    EXPECT_EQ(player.viewPort(), QRectF(0.1 + 0.2, 0, 1, 1));
}

TEST(VideoOutput, OutputSizeReachesTheControlAndTheSourceScaledByThePixelRatio) {
    ScriptedPlayer player;
    // Set before the open, so the values must be kept and handed to the control when it opens.
    player.updateOutputParam(2.0, 320, 240);
    player.setCameraType(VantoraMediaParam::LiveAuto, "svc", "dev", "ch");
    player.open();
    RecordingControl* control = player.control();
    EXPECT_EQ(control->outputSize, QSize(320, 240));
    EXPECT_DOUBLE_EQ(control->screenPixelRatio, 2.0);
    // A negative ratio is ignored but the size that comes with it is taken, so the source is asked
    // for 640x360 times the kept 2.0, which is 1280x720.
    player.updateOutputParam(-1.0, 640, 360);
    EXPECT_DOUBLE_EQ(player.screenPixelRatio(), 2.0);
    EXPECT_EQ(player.outputSize(), QSize(640, 360));
    EXPECT_EQ(control->outputSize, QSize(640, 360));
    player.updateOutputParam(0.5, 100, 50);
    EXPECT_DOUBLE_EQ(control->screenPixelRatio, 0.5);
    // The control gets the plain size and the ratio; the source gets the product. A ratio below 1
    // does not shrink the request: 100x50 at 0.5 stays 100x50.
    EXPECT_EQ(control->recordingSource()->calls,
              (QStringList{"setOutputSize(640x480)", "setOutputSize(1280x720)", "setOutputSize(100x50)"}));
}

TEST(VideoOutput, KeepOriginalSizeReachesTheControlAndSourceOnChange) {
    ScriptedPlayer player;
    player.setCameraType(VantoraMediaParam::LiveAuto, "svc", "dev", "ch");
    player.open();
    QSignalSpy changed(&player, &VantoraMediaPlayer::keepOriginalSizeChanged);
    player.setKeepOriginalSize(true);
    // The repeated value must not signal again.
    player.setKeepOriginalSize(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(player.control()->keepOriginalSize);
    EXPECT_EQ(player.control()->recordingSource()->calls.last(), "setKeepOriginalSize(1)");
}

// The old surface is stopped as soon as it is replaced, but the new one stays idle until a picture
// gives it a format. The earlier picture is not replayed on it.
TEST(VideoOutput, ReplacingTheSurfaceStopsTheOldOneAndTheNextPictureStartsTheNew) {
    VantoraMediaPlayer player;
    RecordingSurface first;
    RecordingSurface second;
    player.setVideoSurface(&first);
    player.onNewVideoFrame(Picture(16, 16), 40, false);
    player.setVideoSurface(&second);
    EXPECT_EQ(first.stops, 1);
    EXPECT_TRUE(second.starts.empty());
    player.onNewVideoFrame(Picture(16, 16), 80, false);
    EXPECT_EQ(second.starts.size(), 1u);
    EXPECT_EQ(first.presented.size(), 1u);
}

// The emit only posts the frame, so the surface is still empty until the posted events run. The
// time and the JPEG flag must survive the queue along with the picture.
TEST(VideoOutput, SourcePicturesArriveQueuedThroughTheFollowedSource) {
    RecordingSource source;
    VantoraMediaPlayer player;
    RecordingSurface surface;
    player.setVideoSurface(&surface);
    player.setRefSourceType(&source);
    emit source.newVideoFrame(Picture(32, 18), 1234, true);
    EXPECT_TRUE(surface.presented.empty());
    RunPosted();
    ASSERT_EQ(surface.presented.size(), 1u);
    EXPECT_EQ(player.position(), 1234);
    EXPECT_EQ(surface.starts[0].yCbCrColorSpace(), QVideoSurfaceFormat::YCbCr_JPEG);
}

} // namespace
} // namespace Vantora::Test::Player
