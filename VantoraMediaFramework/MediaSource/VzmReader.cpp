#include "MediaSource/VzmReader.h"

#include "Logging.h"
#include "MediaSourceFrame.h"
#include "MediaSourceFrameQueue.h"
#include "MediaWriter/VzmFormat.h"

#include <QFileInfo>
#include <QtEndian>

#include <openssl/crypto.h>

#include <chrono>
#include <cstring>

namespace Vantora::Media {

namespace {

constexpr const char* kTag = "[VZM-R] ";
constexpr std::chrono::milliseconds kIdlePause{16};
constexpr std::chrono::milliseconds kReadPause{1};
constexpr float kFullFrameSpeedMax = 2.0f;
constexpr long long kTrickSeekOffsetMsec = 5;
constexpr long long kTimeJumpMsec = 3000;
// Far beyond any sound file (a key frame a second for years), small enough to allocate.
constexpr qint64 kMaxIndexBytes = 64LL * 1024 * 1024;
constexpr int32_t kMaxBlockBytes = 64 * 1024;

int32_t be32(const char* p) { return qFromBigEndian<qint32>(reinterpret_cast<const uchar*>(p)); }
qint64 be64(const char* p) { return qFromBigEndian<qint64>(reinterpret_cast<const uchar*>(p)); }

QString fieldText(const char* field, int width) {
    const void* zero = std::memchr(field, 0, static_cast<size_t>(width));
    const int length = zero != nullptr ? static_cast<int>(static_cast<const char*>(zero) - field) : width;
    return QString::fromUtf8(field, length);
}

} // namespace

VzmReader::VzmReader(QObject* parent, std::shared_ptr<const MediaClock> clock)
    : QObject(parent), m_queue(std::make_shared<MediaSourceFrameQueue>()),
      m_clock(clock ? std::move(clock) : MediaClock::System()) {
    // The open result leaves the loop thread queued.
    qRegisterMetaType<MediaControlBase::Error>("Vantora::Media::MediaControlBase::Error");
    VLOG_DEBUG(kTag, "VzmReader() THREAD START");
}

VzmReader::~VzmReader() {
    stop();
    {
        std::lock_guard<std::mutex> lock(m_commandMutex);
        release();
        Vzm::Wipe(m_requestedPath);
    }
    VLOG_DEBUG(kTag, "~VzmReader() THREAD END");
}

void VzmReader::open(const QString& path) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_requestedPath = path;
    m_openPending = true;
}

void VzmReader::close() {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_closePending = true;
}

void VzmReader::setSpeed(float speed, long long timeMsec, unsigned char cSeq) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_speedPending = true;
    m_requestedSpeed = speed;
    m_requestedTime = timeMsec;
    m_requestedCSeq = cSeq;
}

void VzmReader::seek(long long timeMsec, unsigned char cSeq) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_seekPending = true;
    m_requestedTime = timeMsec;
    m_requestedCSeq = cSeq;
}

void VzmReader::play(long long timeMsec, float speed, unsigned char cSeq) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_playPending = true;
    m_requestedTime = timeMsec;
    m_requestedSpeed = speed;
    m_requestedCSeq = cSeq;
}

void VzmReader::pause(unsigned char cSeq) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_pausePending = true;
    m_requestedCSeq = cSeq;
}

void VzmReader::step(bool isForward, long long timeMsec, unsigned char cSeq) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_stepPending = true;
    m_requestedTime = isForward ? timeMsec : timeMsec - kTrickSeekOffsetMsec;
    m_stepForward = isForward;
    m_requestedCSeq = cSeq;
}

void VzmReader::sleep(bool isOn) {
    VLOG_DEBUG(kTag, "sleep(), isOn={}", isOn);
    std::lock_guard<std::mutex> lock(m_commandMutex);
    m_sleepPending = true;
    m_requestedSleep = isOn;
}

void VzmReader::checkPassword(const QString& password) {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    Vzm::Wipe(m_enteredPassword);
    m_enteredPassword = password;
    m_passwordPending = true;
}

QMap<qint64, qint64> VzmReader::getTimeline() const {
    QMap<qint64, qint64> timeline;
    for (const auto& range : m_ranges) {
        timeline.insert(range.first, range.second);
    }
    return timeline;
}

void VzmReader::loopTask() {
    checkCommands();
    if (!m_sleeping && m_file.isOpen() && !m_hold && m_queue->size() <= kReadAheadRecords && readNextFrame()) {
        if (m_kind == MediaTypeAudio) {
            if (isAudioPlay(m_appliedSpeed)) {
                pushAudio();
            }
        } else if (m_kind == MediaTypeVideo) {
            pushVideo();
            if (m_appliedSpeed == 0.0f) {
                m_hold = true;
            }
        }
        m_clock->sleepFor(kReadPause);
        return;
    }
    m_clock->sleepFor(kIdlePause);
}

void VzmReader::checkCommands() {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    if (m_openPending) {
        m_openPending = false;
        m_path = m_requestedPath;
        _open();
    }
    if (m_closePending) {
        m_closePending = false;
        release();
    }
    if (m_passwordPending) {
        m_passwordPending = false;
        _checkPassword();
    }
    if (m_speedPending) {
        m_speedPending = false;
        m_appliedSpeed = m_requestedSpeed;
    }
    m_seekPending = false;  // a seek acts through its new command sequence byte
    if (m_playPending) {
        m_playPending = false;
        m_appliedSpeed = m_requestedSpeed;
        m_hold = false;
    }
    if (m_pausePending) {
        m_pausePending = false;
        m_appliedSpeed = 0.0f;
        m_hold = true;
    }
    if (m_stepPending) {
        m_stepPending = false;
        m_hold = false;
    }
    if (m_requestedCSeq != m_appliedCSeq) {
        m_appliedCSeq = m_requestedCSeq;
        resetPlay();
        _seek(m_requestedTime);
    }
    if (m_sleepPending) {
        m_sleepPending = false;
        if (m_requestedSleep != m_sleeping) {
            m_sleeping = m_requestedSleep;
            m_appliedSpeed = 1.0f;
            if (m_sleeping) {
                m_timeBeforeSleep = m_lastVideoTime;
                resetPlay();
            } else if (m_timeBeforeSleep != 0) {
                _seek(m_timeBeforeSleep);
            }
        }
    }
}

void VzmReader::resetPlay() {
    m_queue->clear();
    m_videoCount = 0;
    m_audioCount = 0;
    m_lastVideoTime = 0;
    m_hold = false;
}

bool VzmReader::readAt(qint64 offset, char* out, qint64 size) {
    if (offset < 0 || size < 0 || offset > m_fileSize - size) {
        return false;
    }
    if (m_file.pos() != offset && !m_file.seek(offset)) {
        return false;
    }
    return m_file.read(out, size) == size;
}

bool VzmReader::section(int id, qint64& begin, qint64& end) const {
    const auto it = m_sections.find(id);
    if (it == m_sections.end()) {
        return false;
    }
    begin = it->second.first;
    end = it->second.second;
    return true;
}

void VzmReader::_open() {
    release();
    const QString name = QFileInfo(m_path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0 && dot != name.size() - 1 && name.mid(dot + 1).compare(QLatin1String("vzm"), Qt::CaseInsensitive) != 0) {
        VLOG_ERROR(kTag, "VzmReader::_open() File extension error. fileName={}", m_path.toStdString());
        emit openResult(MediaControlBase::FormatError);
        return;
    }
    m_file.setFileName(m_path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        VLOG_ERROR(kTag, "VzmReader::_open() File open error. fileName={}", m_path.toStdString());
        emit openResult(MediaControlBase::ResourceError);
        return;
    }
    m_fileSize = m_file.size();
    if (!readDirectory() || !loadInfos() || !loadPairs(Vzm::SectionKeyFrameIndex, m_keyFrames) ||
        !loadPairs(Vzm::SectionTimeline, m_ranges) || !loadEncryption() || !loadDigitalSigning()) {
        VLOG_ERROR(kTag, "VzmReader::_open() File layout error. fileName={}", m_path.toStdString());
        release();
        emit openResult(MediaControlBase::FormatError);
        return;
    }
    qint64 begin = 0;
    qint64 end = 0;
    if (section(Vzm::SectionFrames, begin, end)) {
        m_readPos = begin;
    }
    emit openResult(m_info.usePassword ? MediaControlBase::PasswordRequired : MediaControlBase::NoError);
}

bool VzmReader::readDirectory() {
    char head[4];
    if (!readAt(0, head, 4)) {
        return false;
    }
    const int32_t count = be32(head);
    if (count < 0 || count > Vzm::kMaxSections) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        char entry[Vzm::kDirectoryEntrySize];
        if (!readAt(4 + static_cast<qint64>(i) * Vzm::kDirectoryEntrySize, entry, sizeof(entry))) {
            return false;
        }
        const int32_t id = be32(entry);
        const qint64 begin = be64(entry + 4);
        const qint64 end = be64(entry + 12);
        if (begin < 0 || begin > end || end > m_fileSize) {
            return false;
        }
        m_sections[id] = {begin, end};
    }
    return true;
}

bool VzmReader::loadInfos() {
    qint64 begin = 0;
    qint64 end = 0;
    if (!section(Vzm::SectionInfo, begin, end)) {
        return true;
    }
    if (end - begin < Vzm::kInfoSectionSize) {
        return false;
    }
    char info[Vzm::kInfoSectionSize];
    if (!readAt(begin, info, sizeof(info))) {
        return false;
    }
    const char* p = info;
    m_info.infoText1 = fieldText(p, Vzm::kInfoLongText);
    p += Vzm::kInfoLongText;
    m_info.channelName = fieldText(p, Vzm::kInfoLongText);
    p += Vzm::kInfoLongText;
    m_info.infoText3 = fieldText(p, Vzm::kInfoShortText);
    p += Vzm::kInfoShortText;
    m_info.infoText4 = fieldText(p, Vzm::kInfoShortText);
    p += Vzm::kInfoShortText;
    m_info.infoValue1 = be32(p);
    m_info.infoValue2 = be32(p + 4);
    m_info.infoValue3 = be64(p + 8);
    m_info.infoValue4 = be64(p + 16);
    m_info.infoValue5 = be32(p + 24);
    m_info.infoValue6 = be32(p + 28);
    return true;
}

bool VzmReader::loadPairs(int id, std::vector<std::pair<qint64, qint64>>& pairs) {
    pairs.clear();
    qint64 begin = 0;
    qint64 end = 0;
    if (!section(id, begin, end)) {
        return true;
    }
    const qint64 bytes = (end - begin) / Vzm::kIndexEntrySize * Vzm::kIndexEntrySize;
    if (bytes > kMaxIndexBytes) {
        return false;
    }
    QByteArray raw(static_cast<int>(bytes), Qt::Uninitialized);
    if (!readAt(begin, raw.data(), bytes)) {
        return false;
    }
    pairs.reserve(static_cast<size_t>(bytes / Vzm::kIndexEntrySize));
    for (qint64 o = 0; o < bytes; o += Vzm::kIndexEntrySize) {
        pairs.emplace_back(be64(raw.constData() + o), be64(raw.constData() + o + 8));
    }
    return true;
}

bool VzmReader::loadEncryption() {
    m_info.usePassword = false;
    m_passwordBlock.clear();
    qint64 begin = 0;
    qint64 end = 0;
    if (!section(Vzm::SectionPasswordCheck, begin, end)) {
        return true;
    }
    char head[4];
    if (end - begin < 4 || !readAt(begin, head, 4)) {
        return false;
    }
    const int32_t length = be32(head);
    if (length <= 0) {
        return true;
    }
    if (length > kMaxBlockBytes || length > end - begin - 4) {
        return false;
    }
    m_passwordBlock.resize(length);
    if (!readAt(begin + 4, m_passwordBlock.data(), length)) {
        return false;
    }
    m_info.usePassword = true;
    return true;
}

bool VzmReader::loadDigitalSigning() {
    m_info.useSigning = false;
    m_signing1.clear();
    m_signing2.clear();
    qint64 begin = 0;
    qint64 end = 0;
    if (!section(Vzm::SectionSigning, begin, end)) {
        return true;
    }
    qint64 pos = begin;
    for (QByteArray* block : {&m_signing1, &m_signing2}) {
        char head[4];
        if (end - pos < 4 || !readAt(pos, head, 4)) {
            return false;
        }
        const int32_t length = be32(head);
        pos += 4;
        if (length <= 0) {
            continue;
        }
        if (length > kMaxBlockBytes || length > end - pos) {
            return false;
        }
        block->resize(length);
        if (!readAt(pos, block->data(), length)) {
            return false;
        }
        pos += length;
    }
    m_info.useSigning = !m_signing1.isEmpty() && !m_signing2.isEmpty();
    return true;
}

void VzmReader::_checkPassword() {
    m_info.password.clear();
    m_passwordAccepted = false;
    if (m_info.usePassword && !m_passwordBlock.isEmpty()) {
        QByteArray material = Vzm::KeyMaterial(m_enteredPassword);
        Vzm::Wipe(m_enteredPassword);
        const bool keyed =
            m_cipher.Init(reinterpret_cast<const unsigned char*>(material.constData()), material.size()) == 0;
        Vzm::Wipe(material);
        QString plain;
        bool match = false;
        if (keyed && m_cipher.TryDecrypt(m_passwordBlock, plain)) {
            QByteArray bytes = plain.toLatin1();
            match = bytes.size() == Vzm::kMarkerSize &&
                    CRYPTO_memcmp(bytes.constData(), Vzm::kPasswordCheckMarker, Vzm::kMarkerSize) == 0;
            Vzm::Wipe(bytes);
        }
        Vzm::Wipe(plain);
        if (!match) {
            // The file stays locked; the answer lets the view tell that the password was wrong.
            emit openResult(MediaControlBase::PasswordRequired);
            return;
        }
        m_passwordAccepted = true;
    }
    Vzm::Wipe(m_enteredPassword);
    emit openResult(MediaControlBase::NoError);
}

void VzmReader::endOfFrames() {
    qint64 begin = 0;
    qint64 end = 0;
    section(Vzm::SectionFrames, begin, end);
    m_readPos = end;
}

bool VzmReader::readNextFrame() {
    qint64 begin = 0;
    qint64 end = 0;
    if (!m_file.isOpen() || !section(Vzm::SectionFrames, begin, end) || m_readPos < begin || m_readPos >= end ||
        (m_info.usePassword && !m_passwordAccepted)) {
        return false;
    }
    char head[Vzm::kRecordHeaderSize + Vzm::kAudioFieldsSize];
    if (end - m_readPos < Vzm::kRecordHeaderSize || !readAt(m_readPos, head, Vzm::kRecordHeaderSize) || head[0] != 0) {
        endOfFrames();
        return false;
    }
    const int kind = static_cast<uint8_t>(head[1]);
    m_kind = (kind == MediaTypeVideo || kind == MediaTypeAudio) ? kind : 0;
    m_time = be64(head + 2);
    m_stored = be32(head + 10);
    m_plain = be32(head + 14);
    const int fieldsSize = m_kind == MediaTypeVideo ? Vzm::kVideoFieldsSize : m_kind == MediaTypeAudio ? Vzm::kAudioFieldsSize : 0;
    const qint64 payloadPos = m_readPos + Vzm::kRecordHeaderSize + fieldsSize;
    // A record must lie inside its section, and P bytes must come out of its S stored ones.
    const bool fits = m_stored >= 0 && m_plain >= 0 && m_plain <= m_stored && m_stored <= kMaxPayloadBytes &&
                      payloadPos <= end && m_stored <= end - payloadPos &&
                      (!m_info.usePassword || m_plain == 0 || m_stored % 16 == 0);
    if (!fits || (fieldsSize > 0 && !readAt(m_readPos + Vzm::kRecordHeaderSize, head + Vzm::kRecordHeaderSize, fieldsSize))) {
        endOfFrames();
        return false;
    }
    const char* fields = head + Vzm::kRecordHeaderSize;
    if (m_kind == MediaTypeAudio) {
        const int codec = static_cast<uint8_t>(fields[0]);
        const int channels = static_cast<uint8_t>(fields[1]);
        m_audioCodec = (codec >= 1 && codec <= 5) ? codec : 0;
        m_channels = (channels == 1 || channels == 2) ? channels : 0;
        m_sampleRate = be32(fields + 2);
        m_bitsPerSample = be32(fields + 6);
        m_bitRate = be32(fields + 10);
    } else if (m_kind == MediaTypeVideo) {
        const int type = static_cast<uint8_t>(fields[0]);
        const int codec = static_cast<uint8_t>(fields[1]);
        m_frameType = (type == 1 || type == 2) ? type : 0;
        m_videoCodec = (codec >= 1 && codec <= 7) ? codec : 0;
        m_width = be32(fields + 2);
        m_height = be32(fields + 6);
        const long long diff = m_time - m_lastVideoTime;
        m_timeJump = diff >= kTimeJumpMsec || diff <= -kTimeJumpMsec;
        m_lastVideoTime = m_time;
    }
    m_payload.clear();
    if (m_plain > 0) {
        if (m_info.usePassword) {
            QByteArray stored(m_stored, Qt::Uninitialized);
            int length = m_stored;
            char* plain = readAt(payloadPos, stored.data(), m_stored) ? m_cipher.Decrypt(stored.constData(), &length) : nullptr;
            if (plain == nullptr || length < m_plain) {
                delete[] plain;
                endOfFrames();
                return false;
            }
            m_payload.assign(reinterpret_cast<uint8_t*>(plain), reinterpret_cast<uint8_t*>(plain) + m_plain);
            delete[] plain;
        } else {
            m_payload.resize(static_cast<size_t>(m_plain));
            if (!readAt(payloadPos, reinterpret_cast<char*>(m_payload.data()), m_plain)) {
                m_payload.clear();
                endOfFrames();
                return false;
            }
        }
    }
    if (m_kind == MediaTypeVideo && (m_appliedSpeed < 0.0f || m_appliedSpeed > kFullFrameSpeedMax)) {
        _seek(m_appliedSpeed < 0.0f ? m_time - kTrickSeekOffsetMsec : m_time + kTrickSeekOffsetMsec);
    } else {
        m_readPos = payloadPos + m_stored;
    }
    return true;
}

void VzmReader::_seek(long long target) {
    qint64 begin = 0;
    qint64 end = 0;
    if (!section(Vzm::SectionFrames, begin, end)) {
        return;
    }
    const bool forward = m_appliedSpeed != 0.0f ? m_appliedSpeed >= 0.0f : m_stepForward;
    auto inside = [&](qint64 offset) { return offset >= begin && offset < end; };
    if (forward) {
        for (const auto& entry : m_keyFrames) {
            if (entry.first >= target && inside(entry.second)) {
                m_readPos = entry.second;
                return;
            }
        }
        m_readPos = end;
        return;
    }
    for (auto it = m_keyFrames.rbegin(); it != m_keyFrames.rend(); ++it) {
        if (it->first <= target && inside(it->second)) {
            m_readPos = it->second;
            return;
        }
    }
    m_readPos = begin - 1;
}

void VzmReader::pushVideo() {
    auto frame = std::make_shared<VideoSourceFrame>(m_payload.empty() ? nullptr : m_payload.data(), m_payload.size());
    frame->ptsMsec = m_time;
    frame->frameSequence = static_cast<uint32_t>(m_videoCount++);
    frame->cSeq = m_appliedCSeq;
    frame->frameType = static_cast<VideoFrameType>(m_frameType);
    frame->codecType = static_cast<VideoCodecType>(m_videoCodec);
    frame->width = m_width;
    frame->height = m_height;
    frame->frameRate = 0.0f;
    frame->dtsMsec = m_time;
    frame->timeJump = m_timeJump;
    m_queue->push(frame);
}

void VzmReader::pushAudio() {
    auto frame = std::make_shared<AudioSourceFrame>(m_payload.empty() ? nullptr : m_payload.data(), m_payload.size());
    frame->ptsMsec = m_time;
    frame->frameSequence = static_cast<uint32_t>(m_audioCount++);
    frame->cSeq = m_appliedCSeq;
    frame->codecType = static_cast<AudioCodecType>(m_audioCodec);
    frame->channels = m_channels;
    frame->sampleRate = m_sampleRate;
    frame->bitsPerSample = m_bitsPerSample;
    frame->bitRate = m_bitRate;
    m_queue->push(frame);
}

void VzmReader::release() {
    m_file.close();
    m_fileSize = 0;
    m_payload.clear();
    m_payload.shrink_to_fit();
    m_passwordBlock.clear();
    m_signing1.clear();
    m_signing2.clear();
    m_passwordAccepted = false;
    m_info = VzmInitalizeParameter();
    m_keyFrames.clear();
    m_ranges.clear();
    m_queue->clear();
    m_videoCount = 0;
    m_audioCount = 0;
    m_lastVideoTime = 0;
    m_hold = false;
    m_sections.clear();
    m_readPos = 0;
}

} // namespace Vantora::Media
