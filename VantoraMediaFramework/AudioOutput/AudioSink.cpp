#include "AudioOutput/AudioSink.h"

#include "Logging.h"

#include <QAudioDeviceInfo>
#include <QAudioOutput>
#include <QIODevice>
#include <QPointer>

#include <algorithm>

namespace Vantora::Media {

namespace {
constexpr const char* kTag = "[AudioManager] ";

class QAudioOutputSink final : public AudioSink {
public:
    ~QAudioOutputSink() override {
        if (m_output) {
            m_output->stop();
        }
    }

    bool start(const QAudioFormat& format, int bufferBytes) override {
        const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
        if (device.isNull()) {
            VLOG_INFO(kTag, "no audio output device; sound is dropped");
            return false;
        }
        m_output = std::make_unique<QAudioOutput>(device, format);
        m_output->setBufferSize(bufferBytes);
        m_output->setVolume(m_volume);
        m_device = m_output->start();
        return !m_device.isNull();
    }

    // Only what the device has room for: a write into a full buffer is refused, noisily.
    void write(const char* data, size_t size) override {
        const qint64 room = m_device ? m_output->bytesFree() : 0;
        if (room > 0) {
            m_device->write(data, std::min(static_cast<qint64>(size), room));
        }
    }

    void setVolume(double linearVolume) override {
        m_volume = linearVolume;
        if (m_output) {
            m_output->setVolume(linearVolume);
        }
    }

private:
    std::unique_ptr<QAudioOutput> m_output;
    QPointer<QIODevice> m_device;
    double m_volume = 1.0;
};
} // namespace

std::unique_ptr<AudioSink> MakeQAudioOutputSink() {
    return std::make_unique<QAudioOutputSink>();
}

} // namespace Vantora::Media
