#pragma once

#include "MediaSourceFrame.h"
#include "MediaWriter/VzmFileWriter.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test::Vzm {

// One frame of a test stream: 'K' video key frame, 'P' other video frame, 'A' audio.
struct F {
    char kind;
    qint64 time;
    int size = 64;
    int codec = 2;     // video H.264 or audio codec
    int channels = 1;  // audio only
};

// Frame n of an endless export stream: video every 40 ms from 10000 (a key frame every tenth,
// about 1000 bytes each), audio after every second video frame.
F EndlessStreamFrame(int n);
// The bytes of a frame's record as the writer lays it out (a protected payload is padded to
// whole cipher blocks).
qint64 RecordBytes(const F& f, bool protectedFile);
// Where a writer's first record begins.
qint64 FirstRecordOffset(bool protectedFile);

// Frame records with payload bytes that differ per frame (so md5s tell frames apart).
std::shared_ptr<Media::MediaSourceFrameBase> MakeFrame(const F& f);
std::vector<std::shared_ptr<Media::MediaSourceFrameBase>> MakeFrames(const std::vector<F>& frames);

// Runs the independent reader on a file: its JSON, or an object with "broken".
QJsonObject ReadWithPython(const QString& path, const QString& password = {}, const QString& extract = {});

// The .vzm files in a folder, sorted by name.
QStringList VzmFiles(const QString& folder);

// Processes queued signals until `done` holds, within the usual bound.
bool WaitWithEvents(const std::function<bool()>& done);

// Builds a writer over a fresh queue, feeds it `frames` through PushMediaSourceFrame, stops
// it and waits until it has finished; the writeFinished codes seen are returned.
struct WriteResult {
    std::vector<int> finished;
    bool done = false;
};
WriteResult WriteVzm(const QString& folder, const QString& fileName, const Media::VzmInitalizeParameter& parameter,
                     const std::vector<std::shared_ptr<Media::MediaSourceFrameBase>>& frames,
                     std::unique_ptr<Media::VzmFileOutContext> context = nullptr);

} // namespace Vantora::Test::Vzm
