#pragma once

// What the export tests share: the cached devices and channels, tile players of them, a
// scripted export control, and the queue's factory and free-space seams set for a test.
#include "Export/ExportMediaControlBase.h"
#include "Export/ExportMediaRequest.h"
#include "Player/VantoraMediaPlayer.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test::Export {

// d1: a camera with channels 1 "Gate", 2 "Yard", 3 "Dock/../x"; d2: a recorder with 1 "Hall".
void SendDevices();

std::unique_ptr<Media::VantoraMediaPlayer> CameraPlayer(const char* deviceId, const char* channelId,
                                                       Media::VantoraMediaParam::StreamType type =
                                                           Media::VantoraMediaParam::LiveAuto);

class ScriptedExportControl : public Media::ExportMediaControlBase {
public:
    using ExportMediaControlBase::ExportMediaControlBase;
    Media::FrameSourceBase* source() const override { return nullptr; }
    void open() override {}
    void close() override { ++closes; }
    void setSpeed(float, qint64) override {}
    void seek(qint64) override {}
    void play(qint64) override {}
    void pause() override {}
    void step(bool, qint64) override {}
    void setExportParam(Media::VantoraMediaParam::StreamType, QString, QString, int, qint64, qint64) override {}
    void initializeFileWriter(QString, QString, bool, QString) override {}
    QStringList writtenFiles() const override { return files; }
    int closes = 0;
    // What a completed export wrote.
    QStringList files;
};

// While it lives: every export gets a scripted control (kept in `controls`, oldest first)
// and sees `freeBytes` free; requests seen by the queue are kept in `requests`.
class ExportSeams {
public:
    ExportSeams();
    ~ExportSeams();
    std::vector<ScriptedExportControl*> controls;
    std::vector<Media::ExportMediaRequest> requests;
    int64_t freeBytes = int64_t(1) << 40;

private:
    QMetaObject::Connection m_added;
};

// Stops whatever the queue still holds and runs the posted events dry.
void StopAllExports();

} // namespace Vantora::Test::Export
