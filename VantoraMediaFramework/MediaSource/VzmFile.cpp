/*
 * Reads a recording made of a section directory and a run of frame records, handing out one record
 * at a time through m_record. Opening loads the directory, or rebuilds the sections by scanning
 * when it is empty, then the info, index, password and signing blocks; a failed open leaves
 * nothing loaded. When a password is required, checkPassword() must succeed before readNext()
 * returns a record. Reading and seeking share m_readPos, which may lie outside the frame section
 * to mark that either end was reached. Lengths and offsets come from the file in big-endian order
 * and are checked before they are used.
 */
#include "MediaSource/VzmFile.h"

#include "Logging.h"
#include "MediaSourceFrame.h"
#include "Base/VzmFormat.h"
#include "SaturatingTime.h"

#include <QFileInfo>
#include <QtEndian>

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace Vantora::Media {

namespace {

constexpr const char* kTag = "[VZM-R] ";
constexpr float kFullFrameSpeedMax = 2.0f;
constexpr long long kTrickSeekOffsetMsec = 5;
constexpr long long kTimeJumpMsec = 3000;
// Far beyond any sound file (a key frame a second for years), small enough to allocate.
constexpr qint64 kMaxIndexBytes = 64LL * 1024 * 1024;
// Bounds the password and signing blocks, so a damaged length cannot cause a large allocation.
constexpr int32_t kMaxBlockBytes = 64 * 1024;
// A recovery looks at no more records than a 4 GiB file of 512-byte frames holds.
constexpr int kMaxRecoveredRecords = 8 * 1024 * 1024;

int32_t be32(const char* p) { return qFromBigEndian<qint32>(reinterpret_cast<const uchar*>(p)); }
qint64 be64(const char* p) { return qFromBigEndian<qint64>(reinterpret_cast<const uchar*>(p)); }

// Times come from the file: compared and moved without overflowing.
bool apart(qint64 a, qint64 b, qint64 distance) {
    // Subtracting as unsigned gives the right gap even where the signed difference would overflow,
    // as with two huge times of opposite sign. A gap equal to the distance counts as apart.
    const quint64 gap = a > b ? static_cast<quint64>(a) - static_cast<quint64>(b) : static_cast<quint64>(b) - static_cast<quint64>(a);
    return gap >= static_cast<quint64>(distance);
}

// A text field ends at its first zero byte, or at its full width when it has none, so no
// terminator is required.
QString fieldText(const char* field, int width) {
    const void* zero = std::memchr(field, 0, static_cast<size_t>(width));
    const int length = zero != nullptr ? static_cast<int>(static_cast<const char*>(zero) - field) : width;
    return QString::fromUtf8(field, length);
}

} // namespace

bool VzmFile::readAt(qint64 offset, char* out, qint64 size) {
    // The size is subtracted from the file size instead of added to the offset, because a huge
    // offset from the file could overflow the sum. A short read also counts as failure.
    if (offset < 0 || size < 0 || offset > m_fileSize - size) {
        return false;
    }
    if (m_file.pos() != offset && !m_file.seek(offset)) {
        return false;
    }
    return m_file.read(out, size) == size;
}

// The end is exclusive. When the section is absent both outputs stay untouched, so callers set
// them to zero beforehand.
bool VzmFile::section(int id, qint64& begin, qint64& end) const {
    const auto it = m_sections.find(id);
    if (it == m_sections.end()) {
        return false;
    }
    begin = it->second.first;
    end = it->second.second;
    return true;
}

VzmFile::Opened VzmFile::open(const QString& path) {
    release();
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // A name without a dot, or ending in one, is let through; "clip.VZM" passes, while "clip.mp4"
    // is refused before the file is opened.
    if (dot >= 0 && dot != name.size() - 1 && name.mid(dot + 1).compare(QLatin1String("vzm"), Qt::CaseInsensitive) != 0) {
        VLOG_ERROR(kTag, "VzmReader::_open() File extension error. fileName={}", path.toStdString());
        return Opened::FormatError;
    }
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        VLOG_ERROR(kTag, "VzmReader::_open() File open error. fileName={}", path.toStdString());
        return Opened::ResourceError;
    }
    m_fileSize = m_file.size();
    // The order matters: the sections must be known before anything is loaded from them, and
    // loadEncryption() sets the usePassword flag that the first record's check depends on. The
    // pair lists are not loaded for a recovered file, since recover() has already filled them and
    // loadPairs() would clear them.
    const bool laidOut = readDirectory() && (!m_sections.empty() || recover()) && loadInfos() &&
                         (m_incomplete || (loadPairs(Vzm::SectionKeyFrameIndex, m_keyFrames) &&
                                           loadPairs(Vzm::SectionTimeline, m_ranges))) &&
                         loadEncryption() && loadDigitalSigning();
    if (!laidOut) {
        VLOG_ERROR(kTag, "VzmReader::_open() File layout error. fileName={}", path.toStdString());
        release();
        return Opened::FormatError;
    }
    // Played as empty, such a file would look sound: it is refused as no video file.
    if (!firstRecordFits()) {
        VLOG_ERROR(kTag, "VzmReader::_open() The file holds no readable frame. fileName={}", path.toStdString());
        release();
        return Opened::FormatError;
    }
    if (m_incomplete) {
        VLOG_WARN(kTag, "VzmReader::_open() The file was never finished: {} key frames recovered. fileName={}",
                  m_keyFrames.size(), path.toStdString());
    }
    qint64 begin = 0;
    qint64 end = 0;
    section(Vzm::SectionFrames, begin, end);
    m_readPos = begin;
    return m_info.usePassword ? Opened::PasswordRequired : Opened::Plain;
}

bool VzmFile::readDirectory() {
    char head[4];
    if (!readAt(0, head, 4)) {
        return false;
    }
    const int32_t count = be32(head);
    // A count of zero succeeds with no sections, which is what makes open() try recover().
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
        // If an id occurs twice, the later entry replaces the earlier one.
        m_sections[id] = {begin, end};
    }
    return true;
}

bool VzmFile::recover() {
    // The writer keeps the directory's place zeroed until the close: a file without one was cut
    // short. What comes before its first frame has a fixed layout.
    char directory[Vzm::kDirectorySize];
    const qint64 infoEnd = Vzm::kDirectorySize + Vzm::kInfoSectionSize;
    // The whole directory area must be zero, not just the count: a zero count followed by other
    // bytes is refused.
    if (!readAt(0, directory, sizeof(directory)) ||
        std::any_of(std::begin(directory), std::end(directory), [](char c) { return c != 0; }) || m_fileSize < infoEnd) {
        return false;
    }
    m_incomplete = true;
    m_sections[Vzm::SectionInfo] = {Vzm::kDirectorySize, infoEnd};
    qint64 pos = infoEnd;
    // A protected file's password-check block (48 bytes as written) comes next; a frame record
    // starts with 00 01 instead, which reads as a length of 65536 or more.
    char length[4];
    if (readAt(pos, length, 4)) {
        const int32_t blockLength = be32(length);
        // The section includes the length field because loadEncryption() reads it again. A length
        // of 48 gives a section of 52 bytes, and the records start right after it.
        if (blockLength > 0 && blockLength < 65536 && blockLength % 16 == 0 && blockLength <= m_fileSize - pos - 4) {
            m_sections[Vzm::SectionPasswordCheck] = {pos, pos + 4 + blockLength};
            pos += 4 + blockLength;
        }
    }
    // Taken from the section just found, because m_info.usePassword is not set until
    // loadEncryption() runs later.
    const bool protectedFile = m_sections.count(Vzm::SectionPasswordCheck) != 0;
    const qint64 begin = pos;
    const size_t maxEntries = static_cast<size_t>(kMaxIndexBytes / Vzm::kIndexEntrySize);
    qint64 lastSecond = 0;
    int records = 0;
    qint64 payloadPos = 0;
    // Walks from header to header without reading payloads. A last record that was cut off does
    // not fit in the file, so readHeader() fails there and the scan keeps all that came before.
    while (records < kMaxRecoveredRecords && m_keyFrames.size() < maxEntries && m_ranges.size() < maxEntries &&
           readHeader(pos, m_fileSize, payloadPos)) {
        const Record& r = m_record;
        // Only records as the writer makes them: the first a video key frame, S equal to P in a
        // plain file and P padded to whole cipher blocks in a protected one.
        const bool asWritten = r.kind != 0 && (records > 0 || (r.kind == MediaTypeVideo && r.frameType == 1)) &&
                               (protectedFile ? r.stored % 16 == 0 && r.plain < r.stored && r.stored - r.plain <= 16
                                              : r.stored == r.plain);
        // In a protected file 100 plain bytes must be stored as 112, and 96 bytes also as 112,
        // since there is at least one byte of padding. The first record that breaks the pattern
        // ends the scan.
        if (!asWritten) {
            break;
        }
        if (r.kind == MediaTypeVideo) {
            if (r.frameType == 1) {
                // The offset is that of the record's header, because seek() copies it into
                // m_readPos, where the next header is read.
                m_keyFrames.emplace_back(r.time, pos);
            }
            Vzm::ExtendTimeline(m_ranges, lastSecond, r.time);
        }
        pos = payloadPos + r.stored;
        ++records;
    }
    m_record = Record();
    // With no records there is no frame section, and open() then refuses the file through
    // firstRecordFits(), although this method returns true.
    if (records > 0) {
        m_sections[Vzm::SectionFrames] = {begin, pos};
    }
    return true;
}

bool VzmFile::loadInfos() {
    qint64 begin = 0;
    qint64 end = 0;
    if (!section(Vzm::SectionInfo, begin, end)) {
        return true;
    }
    // A longer section is accepted and its extra bytes are ignored. A missing one, handled above,
    // leaves the default values in m_info.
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

bool VzmFile::loadPairs(int id, std::vector<std::pair<qint64, qint64>>& pairs) {
    pairs.clear();
    qint64 begin = 0;
    qint64 end = 0;
    if (!section(id, begin, end)) {
        return true;
    }
    // Rounds down to whole entries, so a partial one at the end is dropped. With entries of 16
    // bytes, a 40-byte section gives 32 bytes, or two pairs. The size limit below also keeps the
    // conversion to int in range.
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

bool VzmFile::loadEncryption() {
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
    // A length of zero or less leaves usePassword false, and the file opens as plain.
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

bool VzmFile::loadDigitalSigning() {
    m_info.useSigning = false;
    m_signing1.clear();
    m_signing2.clear();
    qint64 begin = 0;
    qint64 end = 0;
    if (!section(Vzm::SectionSigning, begin, end)) {
        return true;
    }
    qint64 pos = begin;
    // The two blocks follow each other, each behind its own length. An empty first block does not
    // stop the second from being read, but useSigning needs both.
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

// Decrypts the file's check block with the given password and compares the result with a known
// marker. The caller's string is wiped on every path, and a file without a password returns true.
// On success m_cipher stays keyed, and readNext() uses it for the payloads.
bool VzmFile::checkPassword(QString& password) {
    m_info.password.clear();
    // Cleared before the attempt, so a wrong password locks a file that an earlier call had
    // unlocked.
    m_passwordAccepted = false;
    if (m_info.usePassword && !m_passwordBlock.isEmpty()) {
        QByteArray material = Vzm::KeyMaterial(password);
        Vzm::Wipe(password);
        const bool keyed =
            m_cipher.Init(reinterpret_cast<const unsigned char*>(material.constData()), material.size()) == 0;
        Vzm::Wipe(material);
        QString plain;
        bool match = false;
        if (keyed && m_cipher.TryDecrypt(m_passwordBlock, plain)) {
            QByteArray bytes = plain.toLatin1();
            // The size is compared first because CRYPTO_memcmp reads the full marker length from
            // both sides; its running time does not depend on where the bytes differ.
            match = bytes.size() == Vzm::kMarkerSize &&
                    CRYPTO_memcmp(bytes.constData(), Vzm::kPasswordCheckMarker, Vzm::kMarkerSize) == 0;
            Vzm::Wipe(bytes);
        }
        Vzm::Wipe(plain);
        if (!match) {
            return false;  // a wrong password changes nothing: the file stays locked
        }
        m_passwordAccepted = true;
    }
    Vzm::Wipe(password);
    return true;
}

// Used when a record cannot be read: with m_readPos at the section's end, later reads return false
// until a seek, instead of meeting the same record again.
void VzmFile::endOfFrames() {
    qint64 begin = 0;
    qint64 end = 0;
    section(Vzm::SectionFrames, begin, end);
    m_readPos = end;
}

bool VzmFile::readHeader(qint64 offset, qint64 end, qint64& payloadPos) {
    char head[Vzm::kRecordHeaderSize + Vzm::kAudioFieldsSize];
    // Only the common part is read at first, since the kind in it decides how many extra fields
    // follow.
    if (end - offset < Vzm::kRecordHeaderSize || !readAt(offset, head, Vzm::kRecordHeaderSize) || head[0] != 0) {
        return false;
    }
    // Fields of the other kind keep their values from an earlier record, so kind must be looked at
    // before them. After a false return the record may be half filled.
    Record& r = m_record;
    const int kind = static_cast<uint8_t>(head[1]);
    // An unknown kind becomes 0 and has no extra fields; readNext() still returns it and steps
    // over it by its stored length.
    r.kind = (kind == MediaTypeVideo || kind == MediaTypeAudio) ? kind : 0;
    r.time = be64(head + 2);
    r.stored = be32(head + 10);
    r.plain = be32(head + 14);
    const int fieldsSize = r.kind == MediaTypeVideo ? Vzm::kVideoFieldsSize : r.kind == MediaTypeAudio ? Vzm::kAudioFieldsSize : 0;
    payloadPos = offset + Vzm::kRecordHeaderSize + fieldsSize;
    // A record must lie inside its section, and P bytes must come out of its S stored ones.
    const bool fits = r.stored >= 0 && r.plain >= 0 && r.plain <= r.stored && r.stored <= kMaxPayloadBytes &&
                      payloadPos <= end && r.stored <= end - payloadPos &&
                      (!m_info.usePassword || r.plain == 0 || r.stored % 16 == 0);
    if (!fits || (fieldsSize > 0 && !readAt(offset + Vzm::kRecordHeaderSize, head + Vzm::kRecordHeaderSize, fieldsSize))) {
        return false;
    }
    const char* fields = head + Vzm::kRecordHeaderSize;
    if (r.kind == MediaTypeAudio) {
        const int codec = static_cast<uint8_t>(fields[0]);
        const int channels = static_cast<uint8_t>(fields[1]);
        // A code out of range becomes 0 instead of failing the record, so reading can go on past
        // it.
        r.audioCodec = (codec >= 1 && codec <= 5) ? codec : 0;
        r.channels = (channels == 1 || channels == 2) ? channels : 0;
        r.sampleRate = be32(fields + 2);
        r.bitsPerSample = be32(fields + 6);
        r.bitRate = be32(fields + 10);
    } else if (r.kind == MediaTypeVideo) {
        const int type = static_cast<uint8_t>(fields[0]);
        const int codec = static_cast<uint8_t>(fields[1]);
        r.frameType = (type == 1 || type == 2) ? type : 0;
        r.videoCodec = (codec >= 1 && codec <= 7) ? codec : 0;
        r.width = be32(fields + 2);
        r.height = be32(fields + 6);
    }
    return true;
}

// Tests the header alone, because the payload of a protected file cannot be decrypted before the
// password is given. The record is reset so that this trial read leaves no trace.
bool VzmFile::firstRecordFits() {
    qint64 begin = 0;
    qint64 end = 0;
    qint64 payloadPos = 0;
    const bool fits = section(Vzm::SectionFrames, begin, end) && readHeader(begin, end, payloadPos);
    m_record = Record();
    return fits;
}

bool VzmFile::readNext(float speed) {
    qint64 begin = 0;
    qint64 end = 0;
    // Also covers both marks left by seek(): one byte before the section and its end.
    if (!m_file.isOpen() || !section(Vzm::SectionFrames, begin, end) || m_readPos < begin || m_readPos >= end ||
        (m_info.usePassword && !m_passwordAccepted)) {
        return false;
    }
    qint64 payloadPos = 0;
    if (!readHeader(m_readPos, end, payloadPos)) {
        endOfFrames();
        return false;
    }
    Record& r = m_record;
    // Only video times move the reference, so audio records in between cannot cause or hide a
    // jump. After a frame at 10000 ms, one at 13000 is a jump and one at 12999 is not.
    if (r.kind == MediaTypeVideo) {
        r.timeJump = apart(r.time, m_lastVideoTime, kTimeJumpMsec);
        m_lastVideoTime = r.time;
    }
    r.payload.clear();
    if (r.plain > 0) {
        if (m_info.usePassword) {
            QByteArray stored(r.stored, Qt::Uninitialized);
            int length = r.stored;
            char* plain = readAt(payloadPos, stored.data(), r.stored) ? m_cipher.Decrypt(stored.constData(), &length) : nullptr;
            // The decrypted length must cover the plain size from the header; the copy below then
            // takes just that many bytes, for example 100 out of 112 stored. The array belongs to
            // this method, so both paths free it.
            if (plain == nullptr || length < r.plain) {
                delete[] plain;
                endOfFrames();
                return false;
            }
            r.payload.assign(reinterpret_cast<uint8_t*>(plain), reinterpret_cast<uint8_t*>(plain) + r.plain);
            delete[] plain;
        } else {
            r.payload.resize(static_cast<size_t>(r.plain));
            if (!readAt(payloadPos, reinterpret_cast<char*>(r.payload.data()), r.plain)) {
                r.payload.clear();
                endOfFrames();
                return false;
            }
        }
    }
    // Fast and reverse play go from key frame to key frame. The offset moves the target off the
    // frame just read, which would otherwise be found again: after a key frame at 1000 ms, speed 4
    // looks for one at 1005 or later, and speed -1 for one at 995 or earlier.
    if (r.kind == MediaTypeVideo && (speed < 0.0f || speed > kFullFrameSpeedMax)) {
        seek(SaturatingAdd(r.time, speed < 0.0f ? -kTrickSeekOffsetMsec : kTrickSeekOffsetMsec), speed >= 0.0f);
    } else {
        m_readPos = payloadPos + r.stored;
    }
    return true;
}

void VzmFile::seek(long long target, bool forward) {
    qint64 begin = 0;
    qint64 end = 0;
    if (!section(Vzm::SectionFrames, begin, end)) {
        return;
    }
    // Index offsets come from the file, so an entry pointing outside the frame section is passed
    // over.
    auto inside = [&](qint64 offset) { return offset >= begin && offset < end; };
    if (forward) {
        for (const auto& entry : m_keyFrames) {
            if (entry.first >= target && inside(entry.second)) {
                m_readPos = entry.second;
                return;
            }
        }
        // No key frame lies that far ahead, so the next read returns false, as at the normal end.
        m_readPos = end;
        return;
    }
    for (auto it = m_keyFrames.rbegin(); it != m_keyFrames.rend(); ++it) {
        if (it->first <= target && inside(it->second)) {
            m_readPos = it->second;
            return;
        }
    }
    // Nothing lies that far back. One byte before the section makes readNext() return false and
    // stays distinct from the end position.
    m_readPos = begin - 1;
}

QMap<qint64, qint64> VzmFile::timeline() const {
    QMap<qint64, qint64> timeline;
    for (const auto& range : m_ranges) {
        // Ranges with the same start collapse into one entry, and the later one wins.
        timeline.insert(range.first, range.second);
    }
    return timeline;
}

// Runs before each open and after a failed one. State kept per file has to be reset here, or it
// would carry over: a stale m_lastVideoTime, for instance, could flag a false time jump on the
// next file's first frame.
void VzmFile::release() {
    m_file.close();
    m_fileSize = 0;
    m_record = Record();
    m_passwordBlock.clear();
    m_signing1.clear();
    m_signing2.clear();
    m_passwordAccepted = false;
    m_incomplete = false;
    m_info = VzmInitalizeParameter();
    m_keyFrames.clear();
    m_ranges.clear();
    m_lastVideoTime = 0;
    m_sections.clear();
    m_readPos = 0;
}

} // namespace Vantora::Media
