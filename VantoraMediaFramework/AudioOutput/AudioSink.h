#pragma once

#include <QAudioFormat>

#include <cstddef>
#include <functional>
#include <memory>

namespace Vantora::Media {

// Where the audio output writes PCM: made, fed and dropped on the output's loop thread only.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    // Opens the output in push mode; false when there is no device to play on.
    virtual bool start(const QAudioFormat& format, int bufferBytes) = 0;
    // What the device does not take is dropped.
    virtual void write(const char* data, size_t size) = 0;
    // Linear scale, 0..1.
    virtual void setVolume(double linearVolume) = 0;
};

using AudioSinkFactory = std::function<std::unique_ptr<AudioSink>()>;

// The default sink: QAudioOutput on the default output device, push mode.
std::unique_ptr<AudioSink> MakeQAudioOutputSink();

} // namespace Vantora::Media
