/*
 * Calls that reach these doubles become text entries in string lists, which a test compares whole,
 * so arguments and order are checked together. ScriptedPlayer's factory hands out a
 * RecordingControl, which builds its own RecordingSource; the two keep separate logs, so a test
 * can tell which one a call reached. Fields that a test sets on them, such as recordingAnswer,
 * steer how the player reacts. ScriptedPlayer::control() gives something usable once open() has
 * made a control, and RunPosted() delivers queued signals before a test counts them.
 */
#pragma once

// Doubles around one player: a video surface that records what it is asked, a frame source
// and a media control that record their calls, and a player that opens the scripted control.
#include "Base/MediaControlBase.h"
#include "Base/FrameSourceBase.h"
#include "Player/VantoraMediaPlayer.h"

#include <QAbstractVideoSurface>
#include <QCoreApplication>
#include <QStringList>
#include <QVideoSurfaceFormat>

#include <vector>

namespace Vantora::Test::Player {

class RecordingSurface : public QAbstractVideoSurface {
public:
    QList<QVideoFrame::PixelFormat> supportedPixelFormats(QAbstractVideoBuffer::HandleType) const override {
        return {QVideoFrame::Format_YUV420P, QVideoFrame::Format_RGB32, QVideoFrame::Format_NV12};
    }
    // The format is recorded before the base call, which marks the surface active and stores the
    // format; without that call isActive() would stay false.
    bool start(const QVideoSurfaceFormat& format) override {
        starts.push_back(format);
        return QAbstractVideoSurface::start(format);
    }
    void stop() override {
        ++stops;
        QAbstractVideoSurface::stop();
    }
    // A QVideoFrame copy shares its buffer, so keeping frames here does not duplicate pixels. The
    // answer is fixed, so the player never meets a failed presentation.
    bool present(const QVideoFrame& frame) override {
        presented.push_back(frame);
        return true;
    }

    std::vector<QVideoSurfaceFormat> starts;
    int stops = 0;
    std::vector<QVideoFrame> presented;
};

class RecordingSource : public Media::FrameSourceBase {
public:
    using FrameSourceBase::FrameSourceBase;
    void requestLastVideoFrame() override { calls << "requestLastVideoFrame"; }
    void updatePlaybackStatus(bool isPlay, float speed, bool playWait) override {
        // A bool goes through arg() as a number and a whole float prints without decimals: (true,
        // 2.0f, true) is logged as "updatePlaybackStatus(1,2,1)".
        calls << QStringLiteral("updatePlaybackStatus(%1,%2,%3)").arg(isPlay).arg(speed).arg(playWait);
    }
    void devicePtzContinuous(int pan, int tilt, int zoom) override {
        calls << QStringLiteral("devicePtzContinuous(%1,%2,%3)").arg(pan).arg(tilt).arg(zoom);
    }
    void devicePtzStop() override { calls << "devicePtzStop"; }
    void devicePtzPresetGet() override { calls << "devicePtzPresetGet"; }
    void devicePtzPresetMove(int n) override { calls << QStringLiteral("devicePtzPresetMove(%1)").arg(n); }
    void devicePtzPresetDelete(int n) override { calls << QStringLiteral("devicePtzPresetDelete(%1)").arg(n); }
    void devicePtzPresetAdd(int n, const QString& name) override {
        calls << QStringLiteral("devicePtzPresetAdd(%1,%2)").arg(n).arg(name);
    }
    void deviceFocusContinuous(int c) override { calls << QStringLiteral("deviceFocusContinuous(%1)").arg(c); }
    void deviceFocusModeControl(int m) override { calls << QStringLiteral("deviceFocusModeControl(%1)").arg(m); }
    void setOutputSize(QSize size) override {
        calls << QStringLiteral("setOutputSize(%1x%2)").arg(size.width()).arg(size.height());
    }
    void setKeepOriginalSize(bool keep) override { calls << QStringLiteral("setKeepOriginalSize(%1)").arg(keep); }

    QStringList calls;
};

class RecordingControl : public Media::MediaControlBase {
public:
    // The source exists from construction on, so source() is never null for a control that a test
    // can reach.
    explicit RecordingControl(QObject* parent) : MediaControlBase(parent), m_source(new RecordingSource(this)) {}

    Media::FrameSourceBase* source() const override { return m_source; }
    RecordingSource* recordingSource() const { return m_source; }

    void open() override { calls << "open"; }
    void close() override { calls << "close"; }
    void setSpeed(float speed, qint64 t) override { calls << QStringLiteral("setSpeed(%1,%2)").arg(speed).arg(t); }
    void seek(qint64 t) override { calls << QStringLiteral("seek(%1)").arg(t); }
    void play(qint64 t) override { calls << QStringLiteral("play(%1)").arg(t); }
    void pause() override { calls << "pause"; }
    void step(bool forward, qint64 t) override { calls << QStringLiteral("step(%1,%2)").arg(forward).arg(t); }
    bool checkDualStream() override {
        calls << "checkDualStream";
        return true;
    }
    bool changeStreamType(Media::VantoraMediaParam::StreamType type) override {
        calls << QStringLiteral("changeStreamType(%1)").arg(type);
        return true;
    }
    bool switchingOpen(const Media::VantoraMediaParam* param) override {
        // Only the stream type and the track are logged, both read during the call, so the pointer
        // is not kept. It must not be null.
        calls << QStringLiteral("switchingOpen(%1,%2)").arg(param->streamType()).arg(param->trackId());
        return true;
    }
    bool setLocalRecording(bool start, QString path, QString name, int duration) override {
        calls << QStringLiteral("setLocalRecording(%1,%2,%3,%4)").arg(start).arg(path, name).arg(duration);
        // A test sets this to false to play a control that refuses to record; the call is logged
        // either way.
        return recordingAnswer;
    }
    void checkPassword(QString password) override { calls << "checkPassword(" + password + ")"; }
    void updatePlaybackStatus(bool isPlay, float speed) override {
        calls << QStringLiteral("updatePlaybackStatus(%1,%2)").arg(isPlay).arg(speed);
    }
    void sleep(bool on) override { calls << QStringLiteral("sleep(%1)").arg(on); }

    QStringList calls;
    bool recordingAnswer = true;

private:
    RecordingSource* m_source;
};

// Opens a RecordingControl for camera and file tiles and remembers the suffix it was given.
class ScriptedPlayer : public Media::VantoraMediaPlayer {
public:
    using VantoraMediaPlayer::VantoraMediaPlayer;
    // The unchecked cast holds because createMediaControl() returns a RecordingControl or null.
    // Before open() and after close() the result is null.
    RecordingControl* control() const { return static_cast<RecordingControl*>(mediaControl()); }

    int created = 0;
    QString lastSuffix;

protected:
    Media::MediaControlBase* createMediaControl(Media::VantoraMediaParam::SourceType type,
                                                const QString& suffix) override {
        if (type != Media::VantoraMediaParam::Camera && type != Media::VantoraMediaParam::LocalResource) {
            return nullptr;
        }
        // Counts controls made rather than calls to open(), so a second open() on an open tile
        // must leave it unchanged.
        ++created;
        lastSuffix = suffix;
        return new RecordingControl(this);
    }
};

// Delivers what is already posted and then handles pending events, without waiting. A result that
// a worker thread posts later is not covered; such tests wait on a signal spy instead.
inline void RunPosted() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace Vantora::Test::Player
