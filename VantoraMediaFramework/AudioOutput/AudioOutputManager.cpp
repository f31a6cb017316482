#include "AudioOutput/AudioOutputManager.h"

#include "Logging.h"

#include <QAudio>
#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

namespace Vantora::Media {

namespace {
constexpr const char* kTag = "[AudioManager] ";

std::mutex g_instanceMutex;
AudioOutputManager* g_instance = nullptr;
} // namespace

AudioOutputManager* AudioOutputManager::Instance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (g_instance == nullptr && !QCoreApplication::closingDown()) {
        g_instance = new AudioOutputManager();
    }
    return g_instance;
}

AudioOutputManager* AudioOutputManager::Initialize() {
    return Instance();
}

AudioOutputManager::AudioOutputManager(AudioSinkFactory sinkFactory) : m_sinkFactory(std::move(sinkFactory)) {
    VLOG_DEBUG(kTag, "AudioOutputManager() THREAD START");
    start();
}

AudioOutputManager::~AudioOutputManager() {
    stop();
    release();
    VLOG_DEBUG(kTag, "~AudioOutputManager() THREAD STOP");
}

void AudioOutputManager::onNewAudioFrame(const std::shared_ptr<AudioOutputFrame>& frame) {
    if (frame) {
        m_queue.push(frame);
    }
}

void AudioOutputManager::endSource(const QString& sourceUuid) {
    // An empty frame in the queue marks the end (a decoder never hands over an empty one), so
    // it is read after the source's last sound.
    auto end = std::make_shared<AudioOutputFrame>(QAudioFormat(), 0);
    end->sourceUuid = sourceUuid;
    m_queue.push(end);
}

double AudioOutputManager::LinearVolume(bool enable, int volume) {
    if (!enable) {
        return 0.0;
    }
    return QAudio::convertVolume(volume / 100.0, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale);
}

void AudioOutputManager::setEnable(bool onOff) {
    if (m_enable.exchange(onOff) != onOff) {
        emit enableChanged();
    }
}

void AudioOutputManager::setVolume(int volume) {
    if (volume == m_volume.load()) {
        return;
    }
    m_volume = std::clamp(volume, 0, 100);
    emit volumeChanged();
}

void AudioOutputManager::updateVolume() {
    m_appliedEnable = m_enable.load();
    m_appliedVolume = m_volume.load();
    if (m_output) {
        m_output->setVolume(LinearVolume(m_appliedEnable, m_appliedVolume));
    }
}

void AudioOutputManager::release() {
    m_output.reset();
    m_deviceAlive = false;
}

void AudioOutputManager::shutDown() {
    stop();
    release();
}

void AudioOutputManager::loopTask() {
    std::shared_ptr<AudioOutputFrame> frame;
    if (!m_queue.tryPop(frame)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return;
    }
    if (frame->dataSize() == 0) {
        if (frame->sourceUuid == m_sourceId && m_output) {
            VLOG_DEBUG(kTag, "release audio output");
            release();
            m_sourceId.clear();
        }
        return;
    }
    if (!m_output || frame->format != m_format || frame->sourceUuid != m_sourceId) {
        VLOG_DEBUG(kTag, "reset audio output");
        release();
        m_format = frame->format;
        m_sourceId = frame->sourceUuid;
        m_output = m_sinkFactory ? m_sinkFactory() : nullptr;
        if (m_output) {
            updateVolume();
            m_deviceAlive = m_output->start(m_format, static_cast<int>(16 * frame->dataSize()));
        }
    }
    if (m_output && m_deviceAlive) {
        m_output->write(reinterpret_cast<const char*>(frame->data(0)), frame->dataSize());
    }
    if (m_enable.load() != m_appliedEnable || m_volume.load() != m_appliedVolume) {
        updateVolume();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

} // namespace Vantora::Media
