// The player's properties, signals and pass-through over recording doubles.
#include "PlayerTestSupport.h"

#include "AudioOutput/AudioOutputManager.h"
#include "LiveTestSupport.h"
#include "MediaControl/CoreServiceMediaControl.h"
#include "MediaControl/FFmpegMediaControl.h"
#include "MediaControl/VzmMediaControl.h"
#include "MediaThreadPool.h"
#include "PlantedLink.h"
#include "Export/FileWriteManager.h"
#include "Base/SafeFileName.h"
#include "ViewModel/PtzPresetItemModel.h"

#include "QLocalSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

namespace Vantora::Test::Player {
namespace {

using Media::VantoraMediaParam;
using Media::VantoraMediaPlayer;

// The source-backed flags, as QML reads them.
bool IsSourceFlag(const QMetaProperty& p) {
    const QString name = QString::fromLatin1(p.name());
    // The name pattern finds the flags, so a new support or permission property is picked up
    // without being listed. enablePtz is named outright because it has neither prefix.
    return p.type() == QVariant::Bool &&
           (name.startsWith("support") || name.startsWith("permission") || name == "enablePtz");
}

TEST(MediaPlayer, WithoutSourceEveryPropertyReadsItsNoSourceValue) {
    VantoraMediaPlayer player;
    const QMetaObject* meta = player.metaObject();
    int flags = 0;
    // Starting at propertyOffset() leaves out what the base classes declare, so the count below
    // covers the player's own properties.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (IsSourceFlag(p)) {
            ++flags;
            EXPECT_FALSE(p.read(&player).toBool()) << p.name();
        }
    }
    // Without a fixed count the loop would also pass if no property matched the pattern. Adding or
    // removing a flag means changing this number.
    EXPECT_EQ(flags, 24);
    EXPECT_EQ(player.mediaSource(), nullptr);
    EXPECT_EQ(player.mediaName(), "");
    EXPECT_EQ(player.status(), VantoraMediaPlayer::NoMedia);
    EXPECT_EQ(player.playbackState(), VantoraMediaPlayer::PausedState);
    EXPECT_EQ(player.streamType(), VantoraMediaParam::PlaybackHigh);
    EXPECT_EQ(player.videoSize(), QSize(0, 0));
    EXPECT_EQ(player.videoCodec(), "None");
    EXPECT_EQ(player.audioCodec(), "None");
    EXPECT_EQ(player.videoProfile(), "None");
    EXPECT_FLOAT_EQ(player.speed(), 1.0f);
    EXPECT_EQ(player.duration(), 0);
    EXPECT_EQ(player.maxPtzPresets(), 0);
    EXPECT_EQ(player.mediaId(), "");
    EXPECT_FALSE(player.seekable());
    EXPECT_FALSE(player.hasControl());
    QQmlListProperty<PtzPresetItemModel> presets = player.ptzPresets();
    // The list's callbacks are called directly, as the QML engine would call them. The assertion
    // stops the test before a null function pointer is used, and at() must answer null for an
    // index past the end.
    ASSERT_NE(presets.count, nullptr);
    EXPECT_EQ(presets.count(&presets), 0);
    EXPECT_EQ(presets.at(&presets, 0), nullptr);
    EXPECT_TRUE(player.getTimeline().isEmpty());
}

TEST(MediaPlayer, FollowedSourceBacksThePropertiesAndEverySignalIsReEmitted) {
    // Declared before the player and so destroyed after it: the player never outlives the source
    // it follows in this test.
    RecordingSource source;
    source.setMediaName("Gate");
    source.supportPanTilt = true;
    source.permissionPlayback = true;
    source.duration = 5000;
    source.videoSize = QSize(640, 360);
    source.videoCodec = "H264";
    source.streamType = VantoraMediaParam::LiveLow;
    source.status = Media::FrameSourceBase::Loaded;
    source.playbackState = VantoraMediaPlayer::PlayingState;
    auto* preset = new PtzPresetItemModel(&source);
    source.ptzPresets << preset;

    VantoraMediaPlayer player;
    QSignalSpy followed(&player, &VantoraMediaPlayer::mediaSourceChanged);
    // The fields were filled before this call, so the values checked below have to be read from
    // the source itself, not carried over by change signals.
    player.setRefSourceType(&source);
    EXPECT_EQ(followed.count(), 1);
    EXPECT_EQ(player.mediaSource(), &source);
    EXPECT_EQ(player.mediaParam()->sourceType(), VantoraMediaParam::RefSource);
    EXPECT_EQ(player.mediaName(), "Gate");
    EXPECT_TRUE(player.supportPanTilt());
    EXPECT_TRUE(player.permissionPlayback());
    // This flag was left alone on the source, which shows that the player does not mix up its
    // flags.
    EXPECT_FALSE(player.supportZoom());
    EXPECT_EQ(player.duration(), 5000);
    EXPECT_EQ(player.videoSize(), QSize(640, 360));
    EXPECT_EQ(player.videoCodec(), "H264");
    EXPECT_EQ(player.streamType(), VantoraMediaParam::LiveLow);
    EXPECT_EQ(player.status(), VantoraMediaPlayer::Loaded);
    EXPECT_EQ(player.playbackState(), VantoraMediaPlayer::PlayingState);
    QQmlListProperty<PtzPresetItemModel> presets = player.ptzPresets();
    ASSERT_EQ(presets.count(&presets), 1);
    EXPECT_EQ(presets.at(&presets, 0), preset);

    // Every change signal a source has, other than the live/playback/backup capabilities,
    // reaches QML through the player's signal of the same name.
    const QMetaObject* sourceMeta = source.metaObject();
    int forwarded = 0;
    for (int i = sourceMeta->methodOffset(); i < sourceMeta->methodCount(); ++i) {
        const QMetaMethod signal = sourceMeta->method(i);
        const QByteArray name = signal.name();
        if (signal.methodType() != QMetaMethod::Signal || signal.parameterCount() != 0 || !name.endsWith("Changed")) {
            continue;
        }
        const bool kept = name == "supportLiveChanged" || name == "supportPlaybackChanged" ||
                          name == "supportBackupChanged";
        // The "2" is the prefix that Qt's SIGNAL macro puts before a signature, so durationChanged
        // would be looked up as "2durationChanged()". A spy on a signal the player lacks is
        // invalid, and that is how the three exceptions are shown to be absent.
        QSignalSpy spy(&player, ("2" + name + "()").constData());
        ASSERT_EQ(spy.isValid(), !kept) << name.constData();
        if (kept) {
            continue;
        }
        // A signal is an ordinary meta-method, so invoking it by name emits it. No field of the
        // source changes, so the player has to forward the signal itself rather than compare
        // values.
        ASSERT_TRUE(QMetaObject::invokeMethod(&source, name.constData()));
        // Running posted events first makes the count hold for a queued connection as well as for
        // a direct one.
        RunPosted();
        EXPECT_EQ(spy.count(), 1) << name.constData();
        ++forwarded;
    }
    // The three signals skipped above are not part of this number. It also keeps the loop from
    // passing when the name filter matches nothing.
    EXPECT_EQ(forwarded, 39);
}

TEST(MediaPlayer, ZoomTargetFollowsAnotherTilesSourceAndForgetsItWhenItGoes) {
    VantoraMediaPlayer player;
    // Held by pointer so that the test can destroy the source while the player is still following
    // it.
    auto source = std::make_unique<RecordingSource>();
    source->playbackState = VantoraMediaPlayer::PausedState;
    source->status = Media::FrameSourceBase::Loaded;
    QSignalSpy status(&player, &VantoraMediaPlayer::statusChanged);
    player.setRefSourceType(source.get());
    EXPECT_EQ(status.count(), 1);
    // The paused picture is asked for again so that the zoom tile shows it at once.
    EXPECT_EQ(source->calls, QStringList{"requestLastVideoFrame"});
    // Following the same source a second time is no change, so no further statusChanged may come.
    player.setRefSourceType(source.get());
    EXPECT_EQ(status.count(), 1);

    // Neither open nor close touches a followed source.
    player.open();
    player.close();
    EXPECT_EQ(player.mediaSource(), source.get());
    EXPECT_FALSE(player.hasControl());

    // The player does not own a followed source and must drop its pointer when the source is
    // destroyed. From then on its getters fall back to the values of a player without a source,
    // instead of reading freed memory.
    source.reset();
    EXPECT_EQ(player.mediaSource(), nullptr);
    EXPECT_EQ(player.status(), VantoraMediaPlayer::NoMedia);
    EXPECT_EQ(player.mediaName(), "");
}

// Once open() has made a control, setRefSourceType() must change neither the source nor the stored
// parameters. The source type is checked too, because overwriting it before refusing would leave
// the tile with a camera control and parameters that say otherwise.
TEST(MediaPlayer, TileWithItsOwnControlIgnoresAReferenceSource) {
    ScriptedPlayer player;
    player.setCameraType(VantoraMediaParam::LiveAuto, "svc", "dev", "ch");
    player.open();
    RecordingSource other;
    player.setRefSourceType(&other);
    EXPECT_EQ(player.mediaSource(), player.control()->recordingSource());
    EXPECT_EQ(player.mediaParam()->sourceType(), VantoraMediaParam::Camera);
}

// requested is what the caller asks for, and used is what the parameters hold after the tile's
// profile has been applied. They differ only where an Auto type meets a High or Low profile.
struct ProfileCase {
    VantoraMediaParam::StreamType requested;
    VantoraMediaPlayer::ItemProfile profile;
    VantoraMediaParam::StreamType used;
    bool seekable;
};

class ProfileTable : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileTable, CameraTileStoresTheResolvedTypeAndKeepsTheRequestedOne) {
    const ProfileCase c = GetParam();
    VantoraMediaPlayer player;
    // The profile has to be in place first, since the resolved type is expected as soon as
    // setCameraType() returns.
    player.setItemProfile(c.profile);
    QSignalSpy seekable(&player, &VantoraMediaPlayer::seekableChanged);
    // Each identifier and number differs from the others, so two arguments swapped on their way
    // into the parameters would fail one of the checks below.
    player.setCameraType(c.requested, "svc", "dev", "ch", "sess", "prof", 1000, 2000, 3);
    EXPECT_EQ(player.mediaParam()->streamType(), c.used);
    EXPECT_EQ(player.requestedStreamType(), c.requested);
    EXPECT_EQ(player.seekable(), c.seekable);
    // A new player is not seekable, so only a playback type changes the value and signals:
    // PlaybackAuto gives one signal, LiveAuto gives none.
    EXPECT_EQ(seekable.count(), c.seekable ? 1 : 0);
    const auto& d = player.mediaParam()->data;
    EXPECT_EQ(d.sourceType, VantoraMediaParam::Camera);
    EXPECT_EQ(d.serviceId, "svc");
    EXPECT_EQ(d.deviceId, "dev");
    EXPECT_EQ(d.channelId, "ch");
    EXPECT_EQ(d.sessionId, "sess");
    EXPECT_EQ(d.profileId, "prof");
    EXPECT_EQ(d.startTime, 1000);
    EXPECT_EQ(d.endTime, 2000);
    EXPECT_EQ(d.trackId, 3);
}

using P = VantoraMediaParam;
using V = VantoraMediaPlayer;
// A profile resolves Auto types and leaves fixed ones alone: LiveAuto under High becomes LiveHigh,
// while LiveLow under High stays LiveLow. BackupHigh keeps its type under Low and, unlike the
// playback types, is not seekable.
INSTANTIATE_TEST_SUITE_P(
    Types, ProfileTable,
    ::testing::Values(ProfileCase{P::LiveAuto, V::Auto, P::LiveAuto, false},
                      ProfileCase{P::LiveAuto, V::High, P::LiveHigh, false},
                      ProfileCase{P::LiveAuto, V::Low, P::LiveLow, false},
                      ProfileCase{P::PlaybackAuto, V::Auto, P::PlaybackAuto, true},
                      ProfileCase{P::PlaybackAuto, V::High, P::PlaybackHigh, true},
                      ProfileCase{P::PlaybackAuto, V::Low, P::PlaybackLow, true},
                      ProfileCase{P::LiveLow, V::High, P::LiveLow, false},
                      ProfileCase{P::PlaybackLow, V::High, P::PlaybackLow, true},
                      ProfileCase{P::BackupHigh, V::Low, P::BackupHigh, false}));

TEST(MediaPlayer, LocalFileTileIsSeekableAndChangesSignalOnlyOnChange) {
    VantoraMediaPlayer player;
    // localResourceChanged belongs to the parameter object, not to the player, so the spy watches
    // that object. The second, equal URL must add nothing to either count.
    QSignalSpy resource(player.mediaParam(), &VantoraMediaParam::localResourceChanged);
    QSignalSpy seekable(&player, &VantoraMediaPlayer::seekableChanged);
    const QUrl url = QUrl::fromLocalFile("/tmp/clip.mp4");
    player.setLocalResourceType(url);
    player.setLocalResourceType(url);
    EXPECT_EQ(resource.count(), 1);
    EXPECT_EQ(seekable.count(), 1);
    EXPECT_TRUE(player.seekable());
    EXPECT_EQ(player.mediaParam()->streamType(), VantoraMediaParam::PlaybackHigh);
    EXPECT_EQ(player.mediaParam()->sourceType(), VantoraMediaParam::LocalResource);
}

TEST(MediaPlayer, OpenMakesOneControlByTypeAndLowerCaseSuffix) {
    // The suffix is what follows the last dot, in lower case: "/v/clip.Mp4" asks for "mp4", and
    // "/v/noext" asks with an empty suffix but still gets a control.
    struct Case {
        const char* file;
        const char* suffix;
    } cases[] = {{"/v/clip.VZM", "vzm"}, {"/v/clip.Mp4", "mp4"}, {"/v/noext", ""}};
    for (const Case& c : cases) {
        ScriptedPlayer player;
        player.setLocalResourceType(QUrl::fromLocalFile(c.file));
        QSignalSpy sourceChanged(&player, &VantoraMediaPlayer::mediaSourceChanged);
        player.open();
        // The second call meets an existing control and must do nothing: one control made, one
        // "open" in its log and one source change.
        player.open();
        EXPECT_EQ(player.created, 1) << c.file;
        EXPECT_EQ(player.lastSuffix, c.suffix) << c.file;
        EXPECT_EQ(player.control()->calls, QStringList{"open"});
        EXPECT_EQ(sourceChanged.count(), 1);
        // The control works from parameters of its own, so the player has to hand the file over
        // when it opens the control.
        EXPECT_EQ(player.control()->mediaParam.localResource, QUrl::fromLocalFile(c.file));
    }
    // No source type has been set on this player, so open() has nothing to build and must leave it
    // without a control.
    ScriptedPlayer unprepared;
    unprepared.open();
    EXPECT_EQ(unprepared.created, 0);
    EXPECT_FALSE(unprepared.hasControl());
}

TEST(MediaPlayer, CameraTileOpensTheDeviceControlAndFileTilesTheControlOfTheirSuffix) {
    // A plain VantoraMediaPlayer, not the scripted one, so the player's own factory makes the
    // choice here.
    VantoraMediaPlayer camera;
    camera.setCameraType(VantoraMediaParam::LiveAuto, "svc", "dev", "ch");
    camera.open();
    EXPECT_NE(dynamic_cast<Media::CoreServiceMediaControl*>(camera.mediaControl()), nullptr);
    EXPECT_NE(camera.mediaSource(), nullptr);
    camera.close();
    Live::Settle();

    // The own format, in any case, goes to its own reader; every other suffix is libavformat's.
    const struct {
        const char* file;
        bool generic;
    } cases[] = {{"/v/clip.mp4", true}, {"/v/clip.MKV", true}, {"/v/clip.vzm", false}, {"/v/clip.VZM", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        VantoraMediaPlayer file;
        file.setLocalResourceType(QUrl::fromLocalFile(c.file));
        file.open();
        EXPECT_TRUE(file.hasControl());
        // Both casts are checked for each file, so the control must be of one kind and not of the
        // other. dynamic_cast also gives null for a null control, which hasControl() has ruled out
        // above. The test creates no files at these paths, so the choice rests on the name.
        EXPECT_EQ(dynamic_cast<Media::FFmpegMediaControl*>(file.mediaControl()) != nullptr, c.generic);
        EXPECT_EQ(dynamic_cast<Media::VzmMediaControl*>(file.mediaControl()) != nullptr, !c.generic);
        EXPECT_NE(file.mediaSource(), nullptr);
        file.close();
        Live::Settle();
    }
}

TEST(MediaPlayer, CloseDeletesControlAndSourceStopsTheSurfaceAndCanReopen) {
    ScriptedPlayer player;
    RecordingSurface surface;
    player.setVideoSurface(&surface);
    player.setCameraType(VantoraMediaParam::LiveAuto, "svc", "dev", "ch");
    player.open();
    // A QPointer turns null when its object is destroyed. Checking it right after close(), with no
    // events run in between, shows that the source is gone by the time close() returns rather than
    // at some later deferred deletion.
    QPointer<Media::FrameSourceBase> source = player.mediaSource();
    // Setting the field emits nothing, and the spies are created after it, so they count only what
    // close() sends. Starting from Loaded makes the fall to NoMedia a real change.
    player.control()->recordingSource()->status = Media::FrameSourceBase::Loaded;
    EXPECT_EQ(player.status(), VantoraMediaPlayer::Loaded);
    QSignalSpy status(&player, &VantoraMediaPlayer::statusChanged);
    QSignalSpy closed(&player, &VantoraMediaPlayer::closed);
    player.close();
    EXPECT_TRUE(source.isNull());
    EXPECT_FALSE(player.hasControl());
    EXPECT_EQ(player.status(), VantoraMediaPlayer::NoMedia);
    EXPECT_EQ(status.count(), 1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(surface.stops, 1);
    // The parameters outlive close(): the tile opens again without another setCameraType(), and
    // with a new control, hence the count of two.
    player.open();
    EXPECT_EQ(player.created, 2);
}

TEST(MediaPlayer, OpenResultAndMediaIdReachQml) {
    ScriptedPlayer player;
    player.setCameraType(VantoraMediaParam::LiveAuto, "svc", "dev", "ch");
    player.open();
    QSignalSpy result(&player, &VantoraMediaPlayer::openResult);
    QSignalSpy mediaId(&player, &VantoraMediaPlayer::mediaIdChanged);
    // The signal carries no value, so the field is set before it is emitted; a listener reads the
    // identifier from the control.
    player.control()->mediaId = "m-1";
    emit player.control()->mediaIdChanged();
    emit player.control()->openResult(Media::MediaControlBase::SessionFullError);
    RunPosted();
    // An assertion rather than an expectation, because at(0) on an empty spy would read out of
    // range.
    ASSERT_EQ(result.count(), 1);
    EXPECT_EQ(result.at(0).at(0).value<Media::MediaControlBase::Error>(), Media::MediaControlBase::SessionFullError);
    EXPECT_EQ(mediaId.count(), 1);
    EXPECT_EQ(player.mediaId(), "m-1");
}

TEST(MediaPlayer, TransportGoesToTheControlWithTheLastPosition) {
    ScriptedPlayer player;
    RecordingSurface surface;
    player.setVideoSurface(&surface);
    player.setCameraType(VantoraMediaParam::PlaybackAuto, "svc", "dev", "ch");
    // Without a control nothing happens and nothing breaks.
    player.play();
    // Calls made before open() are dropped, not kept for later: neither this seek nor the speed
    // after it shows up in the control's log below.
    player.seek(1);
    player.setSpeed(2.0f);
    player.open();
    // YUV420P takes one and a half bytes a pixel: 16 * 16 = 256 bytes of luma and two chroma
    // planes of 64 make 384, with 16 bytes to a luma line.
    QVideoFrame frame(16 * 16 * 3 / 2, QSize(16, 16), 16, QVideoFrame::Format_YUV420P);
    // The frame's time becomes the player's position, and play, step and setSpeed pass that 4200
    // on to the control.
    player.onNewVideoFrame(frame, 4200, false);
    // A seek passes its own target and does not move the position: the play() after it still
    // carries 4200, because no frame from 9000 has arrived.
    player.seek(9000);
    player.pause();
    player.play();
    player.step(true);
    player.step(false);
    // Going through the property uses the same write path as QML and reaches the control as
    // setSpeed(4,4200). speed() reads from the source, so it stays at 1 until the source reports
    // otherwise.
    player.setProperty("speed", 4.0);
    player.checkPassword("pw");
    player.sleep(true);
    EXPECT_EQ(player.control()->calls, (QStringList{"open", "seek(9000)", "pause", "play(4200)", "step(1,4200)",
                                                    "step(0,4200)", "setSpeed(4,4200)", "checkPassword(pw)",
                                                    "sleep(1)"}));
    // Writing speed stores nothing of its own.
    EXPECT_FLOAT_EQ(player.speed(), 1.0f);
}

TEST(MediaPlayer, PtzAndFocusPassThroughToTheSource) {
    VantoraMediaPlayer unfollowed;
    // With neither a control nor a followed source the command must simply do nothing.
    unfollowed.devicePtzStop();
    RecordingSource source;
    VantoraMediaPlayer player;
    player.setRefSourceType(&source);
    // Following a source can itself ask it for the last picture, so the log is emptied to leave
    // only the commands below.
    source.calls.clear();
    player.devicePtzContinuous(1, -2, 3);
    player.devicePtzStop();
    player.devicePtzPresetGet();
    player.devicePtzPresetMove(4);
    player.devicePtzPresetDelete(5);
    player.devicePtzPresetAdd(6, "Door");
    player.deviceFocusContinuous(7);
    player.deviceFocusModeControl(8);
    EXPECT_EQ(source.calls,
              (QStringList{"devicePtzContinuous(1,-2,3)", "devicePtzStop", "devicePtzPresetGet", "devicePtzPresetMove(4)",
                           "devicePtzPresetDelete(5)", "devicePtzPresetAdd(6,Door)", "deviceFocusContinuous(7)",
                           "deviceFocusModeControl(8)"}));
}

TEST(MediaPlayer, ChangeCameraStreamReopensOnlyForAnotherTypeOrTrack) {
    ScriptedPlayer player;
    player.setCameraType(VantoraMediaParam::PlaybackAuto, "svc", "dev", "ch", "", "", 0, 0, 1);
    // The stored type must stay PlaybackAuto as well: a change made without a control would leave
    // parameters that nothing has switched to.
    player.changeCameraStream(VantoraMediaParam::LiveAuto);  // no control: nothing
    EXPECT_EQ(player.mediaParam()->streamType(), VantoraMediaParam::PlaybackAuto);
    player.open();
    // Same type and same track as the open stream, so the control is not asked to switch. The next
    // call differs only in its track, 2 instead of 1, and that alone is enough.
    player.changeCameraStream(VantoraMediaParam::PlaybackAuto, "", 0, 0, 1);
    player.changeCameraStream(VantoraMediaParam::PlaybackAuto, "", 0, 0, 2);
    QSignalSpy seekable(&player, &VantoraMediaPlayer::seekableChanged);
    player.changeCameraStream(VantoraMediaParam::LiveAuto, "p", 5, 6, -1);
    // The first number is the stream type, 1 for PlaybackAuto and 0 for LiveAuto, and the second
    // is the track. "open" appears once because the switch keeps the same control.
    EXPECT_EQ(player.control()->calls, (QStringList{"open", "switchingOpen(1,2)", "switchingOpen(0,-1)"}));
    // The spy was created after the change of track, so the one signal comes from leaving playback
    // for live.
    EXPECT_EQ(seekable.count(), 1);
    EXPECT_FALSE(player.seekable());
    EXPECT_EQ(player.mediaParam()->profileId(), "p");
    EXPECT_EQ(player.requestedStreamType(), VantoraMediaParam::LiveAuto);
}

TEST(MediaPlayer, CheckDualStreamFollowsTheTileProfile) {
    ScriptedPlayer player;
    player.setItemProfile(VantoraMediaPlayer::High);
    player.setCameraType(VantoraMediaParam::LiveAuto, "svc", "dev", "ch");
    EXPECT_EQ(player.mediaParam()->streamType(), VantoraMediaParam::LiveHigh);
    player.open();
    player.checkDualStream();  // same fixed type: nothing
    QSignalSpy type(player.mediaParam(), &VantoraMediaParam::streamTypeChanged);
    // The requested LiveAuto is still remembered next to the stored LiveHigh. Under the Auto
    // profile it resolves to LiveAuto again, which reaches the control as changeStreamType(0) and
    // changes the stored type once.
    player.setItemProfile(VantoraMediaPlayer::Auto);
    player.checkDualStream();
    EXPECT_EQ(player.mediaParam()->streamType(), VantoraMediaParam::LiveAuto);
    EXPECT_EQ(type.count(), 1);
    player.checkDualStream();  // auto now: the control picks by the tile size
    EXPECT_EQ(player.control()->calls, (QStringList{"open", "changeStreamType(0)", "checkDualStream"}));
}

TEST(MediaPlayer, PlaybackStatusIsMirroredWithoutCommands) {
    ScriptedPlayer player;
    player.setCameraType(VantoraMediaParam::PlaybackAuto, "svc", "dev", "ch", "", "", 0, 0, 1);
    player.open();
    RecordingSource* source = player.control()->recordingSource();
    QSignalSpy track(player.mediaParam(), &VantoraMediaParam::trackIdChanged);
    QSignalSpy state(&player, &VantoraMediaPlayer::playbackStateChanged);
    QSignalSpy speed(&player, &VantoraMediaPlayer::speedChanged);
    // The arguments are state, speed, track and the wait flag. The control is told the state and
    // speed, the source also gets the flag, and the track goes into the parameters.
    player.updatePlaybackStatus(VantoraMediaPlayer::PlayingState, 2.0f, 4, true);
    RunPosted();
    EXPECT_EQ(track.count(), 1);
    // The new track has to reach the control's parameters as well as the player's, otherwise the
    // two would disagree about what is playing.
    EXPECT_EQ(player.control()->mediaParam.trackId, 4);
    // No play, setSpeed or switchingOpen may appear: the call reports a state reached elsewhere,
    // and a command here would act on the stream a second time.
    EXPECT_EQ(player.control()->calls, (QStringList{"open", "updatePlaybackStatus(1,2)"}));
    EXPECT_EQ(source->calls.last(), "updatePlaybackStatus(1,2,1)");
    // The doubles only log their update calls and set no field, so the state and speed read back
    // here must have been written by the player.
    EXPECT_EQ(player.playbackState(), VantoraMediaPlayer::PlayingState);
    EXPECT_FLOAT_EQ(player.speed(), 2.0f);
    EXPECT_EQ(state.count(), 1);
    EXPECT_EQ(speed.count(), 1);
    player.updatePlaybackStatus(VantoraMediaPlayer::PausedState, 2.0f, 4, false);
    RunPosted();
    // The second update repeats speed 2, so it must not signal a speed change; only the state
    // differs.
    EXPECT_EQ(speed.count(), 1);
    EXPECT_EQ(player.playbackState(), VantoraMediaPlayer::PausedState);

    // Writing the state touches only the source and its signal.
    player.setProperty("playbackState", VantoraMediaPlayer::PlayingState);
    RunPosted();
    EXPECT_EQ(player.playbackState(), VantoraMediaPlayer::PlayingState);
    // The three entries are the open and the two updates above; writing the property added no
    // command.
    EXPECT_EQ(player.control()->calls.size(), 3);
}

TEST(MediaPlayer, AudioSwitchReachesTheTilesOwnSourceOnly) {
    ScriptedPlayer player;
    // Switched on before any source exists: the player has to remember it and apply it to the
    // source that open() brings.
    player.setEnableAudioOut(true);
    player.setCameraType(VantoraMediaParam::LiveAuto, "svc", "dev", "ch");
    player.open();
    EXPECT_TRUE(player.control()->recordingSource()->audioOutEnabled.load());
    QSignalSpy changed(&player, &VantoraMediaPlayer::enableAudioOutChanged);
    player.setEnableAudioOut(false);
    // Repeating the same value must not signal again.
    player.setEnableAudioOut(false);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(player.control()->recordingSource()->audioOutEnabled.load());

    // A zoom tile shares another tile's source: its own switch must not mute or unmute it.
    RecordingSource shared;
    VantoraMediaPlayer zoom;
    zoom.setRefSourceType(&shared);
    zoom.setEnableAudioOut(true);
    EXPECT_FALSE(shared.audioOutEnabled.load());
    // The zoom tile keeps its own switch even though the shared source does not follow it.
    EXPECT_TRUE(zoom.enableAudioOut());
}

// Points the application's settings at a fresh temporary folder for each test. The settings object
// is reached through the shared bridge and outlives the test, so TearDown() takes the path and
// format back before the folder is removed with the fixture.
class LocalFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        settings()->setLocalRecordingPath(m_dir.path());
        // This value comes back as the duration in the expected setLocalRecording call, the 5 at
        // its end.
        settings()->setLocalRecordingTime(5);
    }
    void TearDown() override {
        settings()->setLocalRecordingPath(QString());
        settings()->setLocalRecordingFormat(0);
    }
    static QLocalSettings* settings() { return Live::Bridge().Settings(); }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

TEST_F(LocalFolder, LocalRecordingNameGetsTheFormatsSuffixAndKeepsTheControlsAnswer) {
    struct Case {
        int format;
        // Format 0 adds .mkv and format 1 adds .vzm; for 2 the name is passed on without a suffix.
        const char* name;
    } cases[] = {{0, "Gate.mkv"}, {1, "Gate.vzm"}, {2, "Gate"}};
    for (const Case& c : cases) {
        settings()->setLocalRecordingFormat(c.format);
        ScriptedPlayer player;
        player.setCameraType(VantoraMediaParam::LiveAuto, "svc", "dev", "ch");
        player.setLocalRecording(true, "Gate");  // no control: nothing
        player.open();
        QSignalSpy status(&player, &VantoraMediaPlayer::localRecordingStatusChanged);
        QSignalSpy path(&player, &VantoraMediaPlayer::localRecordingPathChanged);
        player.setLocalRecording(true, "Gate");
        player.setLocalRecording(true, "Gate");  // already recording: nothing
        // mid(1) skips the "open" entry. What remains must be a single call, although recording
        // was requested twice after the open and once before it.
        EXPECT_EQ(player.control()->calls.mid(1),
                  QStringList{QStringLiteral("setLocalRecording(1,%1,%2,5)").arg(folder(), c.name)});
        EXPECT_TRUE(player.localRecordingStatus());
        EXPECT_EQ(player.localRecordingPath(), folder());
        EXPECT_EQ(status.count(), 1);
        EXPECT_EQ(path.count(), 1);
    }
}

TEST_F(LocalFolder, RefusedRecordingLeavesTheStatusAndTimeoutEndsIt) {
    ScriptedPlayer player;
    player.setCameraType(VantoraMediaParam::LiveAuto, "svc", "dev", "ch");
    player.open();
    player.control()->recordingAnswer = false;
    QSignalSpy status(&player, &VantoraMediaPlayer::localRecordingStatusChanged);
    player.setLocalRecording(true, "Gate");
    // The player takes over the control's answer: after a refusal there is no status, no signal
    // and no path that would suggest a running recording.
    EXPECT_FALSE(player.localRecordingStatus());
    EXPECT_EQ(status.count(), 0);
    EXPECT_EQ(player.localRecordingPath(), "");

    player.control()->recordingAnswer = true;
    player.setLocalRecording(true, "Gate");
    // The file manager is shared by the whole process, so the spy is created just before the
    // timeout and counts only what follows it.
    QSignalSpy localFilesChanged(Media::FileWriteManager::getInstance(), &Media::FileWriteManager::endExport);
    emit player.control()->localRecordingTimeout();
    RunPosted();
    EXPECT_FALSE(player.localRecordingStatus());
    // One change for the recording that started and one for its timeout; the refused attempt added
    // none.
    EXPECT_EQ(status.count(), 2);
    // the finished recording makes the local files reload
    ASSERT_EQ(localFilesChanged.count(), 1);
    EXPECT_EQ(localFilesChanged.at(0).at(0).toString(), QString());
}

// Uses no fixture and relies on no recording folder being set, which is the state that LocalFolder
// leaves behind.
TEST(MediaPlayer, LocalRecordingWithoutAFolderUsesTheCurrentDirectory) {
    ScriptedPlayer player;
    player.setCameraType(VantoraMediaParam::LiveAuto, "svc", "dev", "ch");
    player.open();
    player.setLocalRecording(true, "Gate");
    EXPECT_EQ(player.localRecordingPath(), QDir::currentPath());
}

// The name as a device reports it, and the part of a file name it must turn into.
struct NameCase {
    const char* channel;
    const char* component;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from LocalFolder and make its members ambiguous.
class HostileChannelNames : public LocalFolder, public ::testing::WithParamInterface<NameCase> {};

TEST_P(HostileChannelNames, SnapshotLandsInsideTheFolderUnderOneSafeComponent) {
    const NameCase c = GetParam();
    const QString channel = QString::fromUtf8(c.channel);
    // The cleaning function is checked on its own first, so a failure further down points at the
    // way the player uses it.
    EXPECT_EQ(Media::SafeFileNameComponent(channel), QString::fromUtf8(c.component));

    RecordingSource source;
    source.setMediaName(channel);
    VantoraMediaPlayer player;
    player.setRefSourceType(&source);
    QSignalSpy saved(&player, &VantoraMediaPlayer::imageSaved);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    player.imageToLocalFile(image);
    // wait() sees only a signal that arrives while it waits, so the test depends on imageSaved
    // being sent after imageToLocalFile() has returned.
    ASSERT_TRUE(saved.wait(10000));
    EXPECT_TRUE(saved.at(0).at(0).toBool());
    EXPECT_EQ(saved.at(0).at(1).toString(), folder());
    // Hidden and system entries are listed too, so a name that kept its leading dot or a file of
    // an unusual kind could not escape the count.
    const QStringList files = QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    ASSERT_EQ(files.size(), 1);
    // Only the start and the suffix are compared; the part between them is chosen at the time of
    // saving.
    const QString expect = QString::fromUtf8(c.component) + "_";
    EXPECT_TRUE(files[0].startsWith(expect)) << files[0].toStdString();
    EXPECT_TRUE(files[0].endsWith(".png"));
    // A separator left in the name could have made a folder, so there must be none either.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 0);
    // The tile still shows the device's own name.
    EXPECT_EQ(player.mediaName(), channel);
}

// Leading dots are dropped, and separators, reserved characters and control characters each become
// an underscore: "../../etc/passwd" loses its first two dots, then each slash is replaced, giving
// "_.._etc_passwd". Dots further in, spaces and accented letters stay.
INSTANTIATE_TEST_SUITE_P(
    Names, HostileChannelNames,
    ::testing::Values(NameCase{"", ""}, NameCase{"Front Door", "Front Door"}, NameCase{"../../etc/passwd", "_.._etc_passwd"},
                      NameCase{"..\\..\\win", "_.._win"}, NameCase{"/abs/path", "_abs_path"},
                      NameCase{"...hidden", "hidden"}, NameCase{"a<b>c:d\"e|f?g*h", "a_b_c_d_e_f_g_h"},
                      NameCase{"tab\there\nnl\x7f", "tab_here_nl_"}, NameCase{"Caméra 1", "Caméra 1"}));

TEST_F(LocalFolder, SnapshotNamesAreCappedAndNulIsReplaced) {
    // The length is passed because the text would otherwise end at the NUL and the test would see
    // only "a".
    const QString nul = QString::fromLatin1("a\0b", 3);
    EXPECT_EQ(Media::SafeFileNameComponent(nul), "a_b");
    const QString longName(500, QChar('x'));
    EXPECT_EQ(Media::SafeFileNameComponent(longName).size(), Media::kMaxFileNameComponent);
    EXPECT_EQ(Media::PathInsideFolder("/tmp/f", ".."), "");
    // From /tmp/f this path steps into x, back out and up once more, which would end at /tmp/y. A
    // path that leaves the folder is answered with an empty string.
    EXPECT_EQ(Media::PathInsideFolder("/tmp/f", "x/../../y"), "");
    EXPECT_EQ(Media::PathInsideFolder("/tmp/f", "a.png"), "/tmp/f/a.png");
}

TEST_F(LocalFolder, ASnapshotMakesAMissingFolderAndReportsOneItCannotMake) {
    // A regular file where a folder would have to be: no folder can be made below it.
    QFile blocker(folder() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const struct {
        const char* folder;
        bool saved;
    } cases[] = {{"/missing/deeper", true}, {"/file/below", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString target = folder() + QString::fromLatin1(c.folder);
        settings()->setLocalRecordingPath(target);
        VantoraMediaPlayer player;
        QSignalSpy saved(&player, &VantoraMediaPlayer::imageSaved);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        player.imageToLocalFile(image);
        // The failing case has to signal as well; a save that failed silently would run into the
        // ten second limit here.
        ASSERT_TRUE(saved.wait(10000));
        EXPECT_EQ(saved.at(0).at(0).toBool(), c.saved);
        EXPECT_EQ(saved.at(0).at(1).toString(), target);
        // Listing a folder that does not exist gives an empty list, so the failing case counts 0
        // files without a separate check.
        EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), c.saved ? 1 : 0);
    }
}

// A snapshot is a new owner-only file: a link planted at its name is neither followed nor
// replaced, and the picture takes the next free number.
TEST_F(LocalFolder, ASnapshotNeverWritesThroughALinkPlantedAtItsName) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    // One link points at an existing file, which could be overwritten through it, and the other at
    // nothing, where a plain create would make the target. The file names differ, so the second
    // round does not meet the picture of the first.
    for (const auto target : {Vantora::Test::PlantedLink::ExistingFile, Vantora::Test::PlantedLink::Nothing}) {
        const QString file = folder() + (target == Vantora::Test::PlantedLink::Nothing ? "/dangling.png" : "/snap.png");
        const Vantora::Test::PlantedLink link(file, target);
        ASSERT_TRUE(link.planted());
        SCOPED_TRACE(link.Describe());
        ASSERT_TRUE(Media::SaveNewPicture(image, file));
        EXPECT_TRUE(link.Untouched());
        // Dropping the last four characters removes ".png": "snap.png" is taken by the link, so
        // the picture goes to "snap (2).png".
        const QString numbered = file.left(file.size() - 4) + " (2).png";
        struct stat st {};
        // lstat() describes the entry itself and does not follow a link, so S_ISREG proves that a
        // real file was made and not another link.
        ASSERT_EQ(::lstat(QFile::encodeName(numbered).constData(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        // PNG is lossless, so the colour can be compared exactly.
        EXPECT_EQ(QImage(numbered).pixel(3, 3), QColor(Qt::green).rgb());
    }
}

// Pictures of the cameras are the user's to share on purpose: a snapshot and the folders it
// makes are owner-only whatever the umask; a folder that was there keeps its mode.
TEST_F(LocalFolder, ASnapshotAndTheFoldersItMakesAreOwnerOnlyWhateverTheUmask) {
    // QTemporaryDir makes its folder owner-only. Opening it up to 0755 lets the check below tell a
    // mode that was kept from one that was tightened.
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0755), 0);
    // With 022 an ordinary create would give files 0644 and folders 0755, and with 0 the mask
    // takes nothing away. Owner-only modes in both rounds must therefore come from the save
    // itself.
    for (const mode_t mask : {mode_t(022), mode_t(0)}) {
        SCOPED_TRACE(mask);
        // The mask prints in decimal, so 022 gives "made-18" and 0 gives "made-0": each round gets
        // folders that do not exist yet. Two levels are missing, and both have to be made.
        const QString target = folder() + QStringLiteral("/made-%1/deeper").arg(mask);
        settings()->setLocalRecordingPath(target);
        VantoraMediaPlayer player;
        QSignalSpy saved(&player, &VantoraMediaPlayer::imageSaved);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // The umask belongs to the whole process, so it is changed only around the save. It stays
        // in force until the signal arrives, because the file may be written after the call
        // returns.
        const mode_t previous = ::umask(mask);
        player.imageToLocalFile(image);
        // The result is kept and asserted only after the umask is put back: a failed assertion
        // leaves the function at once and would carry the changed mask into later tests.
        const bool done = saved.wait(10000);
        ::umask(previous);
        ASSERT_TRUE(done);
        ASSERT_TRUE(saved.at(0).at(0).toBool());
        const auto modeOf = [](const QString& path) {
            struct stat st {};
            // A path that cannot be read gives 0, which matches none of the expected modes, so a
            // missing file fails the check.
            return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
        };
        EXPECT_EQ(modeOf(folder()), 0755u);
        // The parent of the target is the "made-" folder, so the upper new level is checked as
        // well as the lower one.
        EXPECT_EQ(modeOf(QFileInfo(target).absolutePath()), 0700u);
        EXPECT_EQ(modeOf(target), 0700u);
        const QStringList files = QDir(target).entryList(QDir::Files);
        ASSERT_EQ(files.size(), 1);
        EXPECT_EQ(modeOf(target + "/" + files[0]), 0600u);
    }
}

TEST(MediaPlayer, FileTimeCountsHoursPastADay) {
    // The length decides the form of both times: 65000 ms reads "01:05" beside a length of 120000
    // and "00:01:05" beside 3601000. Hours do not wrap at a day: 90000000 ms is 90000 s, or
    // 25:00:00, and 100000000 ms is 27 h 46 min 40 s.
    struct Case {
        qint64 elapsed;
        qint64 duration;
        const char* text;
    } cases[] = {{65000, 120000, "01:05 / 02:00"},
                 {65000, 3600999, "01:05 / 00:00"},
                 {65000, 3601000, "00:01:05 / 01:00:01"},
                 {90000000, 100000000, "25:00:00 / 27:46:40"}};
    for (const Case& c : cases) {
        RecordingSource source;
        source.supportDuration = true;
        source.duration = c.duration;
        VantoraMediaPlayer player;
        player.setRefSourceType(&source);
        EXPECT_EQ(player.getDateTime24h(c.elapsed), c.text) << c.duration;
    }
}

TEST(MediaPlayer, RegisteredModuleMakesPlayersAndOnlyReachesTheAudioOutputThroughItsInstance) {
    VantoraMediaPlayer::registerQml();
    EXPECT_NE(Media::MediaThreadPool::Instance(), nullptr);
    EXPECT_NE(Media::AudioOutputManager::Instance(), nullptr);
    QQmlEngine engine;
    QQmlComponent player(&engine);
    // The enum value is written by name, so this also shows that the profile enum is visible to
    // QML and not just the type.
    player.setData("import VantoraMediaFramework 1.0\nVantoraMediaPlayer { itemProfile: VantoraMediaPlayer.Low }",
                   QUrl());
    // create() hands the object to the caller. Declared after the engine and the component, it is
    // destroyed before them.
    std::unique_ptr<QObject> made(player.create());
    ASSERT_NE(made, nullptr) << player.errorString().toStdString();
    EXPECT_EQ(qobject_cast<VantoraMediaPlayer*>(made.get())->itemProfile(), VantoraMediaPlayer::Low);
    QQmlComponent audio(&engine);
    audio.setData("import VantoraMediaFramework 1.0\nAudioOutputManager {}", QUrl());
    std::unique_ptr<QObject> refused(audio.create());
    // The type may be named in QML but not created there, so create() gives null and QML cannot
    // make a second output manager.
    EXPECT_EQ(refused, nullptr);
}

} // namespace
} // namespace Vantora::Test::Player
