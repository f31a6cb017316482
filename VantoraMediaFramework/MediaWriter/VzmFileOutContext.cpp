/*
 * Writes video and audio frames into a .vzm file, encrypted when a password is set, and moves on
 * to a new file when one reaches its size limit. InitializeFile reserves a zeroed directory at the
 * start and writes the info and password check sections; WriteFrame then appends one record per
 * frame. finishFile adds the key frame index and the timeline, fills in the directory and renames
 * the file after its video times. m_sections collects the begin and end offset of each section for
 * that directory, and the stream's sticky status carries a write error to the next check.
 */
#include "MediaWriter/VzmFileOutContext.h"

#include "Logging.h"
#include "Base/VzmFormat.h"
#include "OwnerOnly.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace Vantora::Media {

namespace {

constexpr const char* kTag = "[VZM-W] ";
// Source of the zeros for both the reserved directory and the padding, so no single write may take
// more than kDirectorySize bytes from it.
const char kZeros[Vzm::kDirectorySize] = {};

// Stores a text in a field of exactly width bytes, so the fields after it keep fixed positions.
// The width counts UTF-8 bytes, not characters: with width 8, a 5-byte text is followed by 3
// zeros, and a 10-byte text loses its last 2 bytes and has no terminating zero.
void writeText(QDataStream& stream, const QString& text, int width) {
    const QByteArray utf8 = text.toUtf8();
    const int n = qMin(utf8.size(), width);
    stream.writeRawData(utf8.constData(), n);
    stream.writeRawData(kZeros, width - n);
}

// Codes in the file are fixed; a value outside the known ones is stored as 0. Code 1 is the one
// writeRecord enters in the key frame index.
quint8 videoFrameTypeCode(VideoFrameType type) {
    const auto v = static_cast<int32_t>(type);
    return (v == 1 || v == 2) ? static_cast<quint8>(v) : 0;
}

quint8 videoCodecCode(VideoCodecType codec) {
    const auto v = static_cast<int32_t>(codec);
    return (v >= 1 && v <= 7) ? static_cast<quint8>(v) : 0;
}

quint8 audioCodecCode(AudioCodecType codec) {
    const auto v = static_cast<int32_t>(codec);
    return (v >= 1 && v <= 5) ? static_cast<quint8>(v) : 0;
}

quint8 channelsCode(int32_t channels) {
    return (channels == 1 || channels == 2) ? static_cast<quint8>(channels) : 0;
}

} // namespace

VzmFileOutContext::VzmFileOutContext(QObject* parent) : QObject(parent) {}

// The isOpen check matters: finishFile on a file already closed would emit writeFailed.
VzmFileOutContext::~VzmFileOutContext() {
    if (m_file.isOpen()) {
        finishFile(true);
    }
    Vzm::Wipe(m_parameter.password);
}

// Takes effect with the next InitializeFile. The old password is wiped before the assignment
// replaces it, and clearing m_cipherKeyed makes WriteEncryption key the cipher from the new one.
void VzmFileOutContext::SetInitializeParameter(const QString& folder, const QString& fileName,
                                               const VzmInitalizeParameter& parameter) {
    m_folder = folder;
    m_fileName = fileName;
    Vzm::Wipe(m_parameter.password);
    m_parameter = parameter;
    m_cipherKeyed = false;
}

bool VzmFileOutContext::InitializeFile() {
    // Set before the steps that can fail: if the file could not be opened, WriteFrame then reports
    // that instead of silently dropping frames, unless AbandonFile has cleared the flag.
    m_writing = true;
    m_sections.clear();
    m_keyFrames.clear();
    m_ranges.clear();
    m_lastVideoSecond = 0;
    m_firstVideoTime = 0;
    m_lastVideoTime = 0;
    m_splitDue = false;
    m_protected = false;

    if (m_file.isOpen()) {
        m_file.close();
    }
    m_stream.setDevice(nullptr);

    const std::string logName = m_fileName.toStdString();
    if (!Library::MakeMissingFoldersOwnerOnly(QFile::encodeName(m_folder).toStdString())) {
        VLOG_ERROR(kTag, "VzmFileOutContext::InitializeFile() Failed to create a directory. path={}", m_folder.toStdString());
        return false;
    }
    // The extension is required in any letter case: "a.VZM" passes, while "a", "a." and "a.mkv"
    // are refused. finalName relies on this check when it splits the name at the last dot.
    const int dot = m_fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot == m_fileName.size() - 1 ||
        m_fileName.mid(dot + 1).compare(QLatin1String("vzm"), Qt::CaseInsensitive) != 0) {
        VLOG_ERROR(kTag, "VzmFileOutContext::InitializeFile() File extension error fileName={}", logName);
        return false;
    }
    const QString base = m_fileName.left(dot);
    const QString ext = m_fileName.mid(dot + 1);
    // Index 1 or less gives the plain name; for "a.vzm", index 2 gives "a (2).vzm".
    const auto nameAt = [&](int index) {
        const QString name = index <= 1 ? m_fileName
                                        : base + QStringLiteral(" (") + QString::number(index) + QStringLiteral(").") + ext;
        return QFile::encodeName(m_folder + QLatin1Char('/') + name).toStdString();
    };
    // The name is taken by creating the file: never through a link planted at it and never
    // over a file that is there, which moves the export to the next free number instead.
    // Owner-only whatever the umask: the user shares an export on purpose, not by default.
    std::string created;
    const int fd = Library::CreateNumberedOwnerOnly(nameAt, m_fileIndex, O_WRONLY, created, m_fileIndex);
    m_currentPath = fd >= 0 ? QFile::decodeName(QByteArray::fromStdString(created)) : QString::fromStdString(nameAt(m_fileIndex));
    m_file.setFileName(m_currentPath);
    // Once open succeeds, the QFile owns the descriptor and closes it; if open fails, the
    // descriptor is still ours and is closed below.
    if (fd < 0 || !m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) {
            ::close(fd);
        }
        VLOG_ERROR(kTag, "VzmFileOutContext::InitializeFile() File open error fileName={}", logName);
        return false;
    }
    m_stream.setDevice(&m_file);
    // Reserves the directory's place, so the offsets noted for the sections stay valid when
    // finishFile later writes over these zeros.
    if (m_stream.writeRawData(kZeros, Vzm::kDirectorySize) != Vzm::kDirectorySize) {
        VLOG_ERROR(kTag, "VzmFileOutContext::InitializeFile() Write FileOffsetIndex error fileName={}", logName);
        return false;
    }
    WriteInfos();
    if (!WriteEncryption()) {
        VLOG_ERROR(kTag, "VzmFileOutContext::InitializeFile() Password setup error fileName={}", logName);
        return false;
    }
    // WriteInfos returns nothing, so a failed write there shows up only in this status.
    return m_stream.status() == QDataStream::Ok;
}

void VzmFileOutContext::WriteInfos() {
    if (!m_file.isOpen() || m_stream.device() == nullptr) {
        return;
    }
    const qint64 begin = m_file.pos();
    writeText(m_stream, m_parameter.infoText1, Vzm::kInfoLongText);
    writeText(m_stream, m_parameter.channelName, Vzm::kInfoLongText);
    writeText(m_stream, m_parameter.infoText3, Vzm::kInfoShortText);
    writeText(m_stream, m_parameter.infoText4, Vzm::kInfoShortText);
    m_stream << qint32(m_parameter.infoValue1) << qint32(m_parameter.infoValue2) << qint64(m_parameter.infoValue3)
             << qint64(m_parameter.infoValue4) << qint32(m_parameter.infoValue5) << qint32(m_parameter.infoValue6);
    m_sections[Vzm::SectionInfo] = {begin, m_file.pos()};
}

// Returns true when no protection is asked for, and m_protected then stays false, so WriteFrame
// stores the frames as they are. After a split the password text is already wiped; the cipher
// keyed for the first file is used again, and only the check block is written anew.
bool VzmFileOutContext::WriteEncryption() {
    if (!m_file.isOpen() || m_stream.device() == nullptr || !m_parameter.usePassword) {
        return true;
    }
    if (!m_cipherKeyed) {
        if (m_parameter.password.isEmpty()) {
            return true;  // no password given: nothing to protect with
        }
        QByteArray material = Vzm::KeyMaterial(m_parameter.password);
        // The cipher keeps the key for every later file of this writer; the text is not kept.
        Vzm::Wipe(m_parameter.password);
        // Init returns 0 on success. The key material is wiped whether or not it succeeded.
        m_cipherKeyed = m_cipher.Init(reinterpret_cast<const unsigned char*>(material.constData()), material.size()) == 0;
        Vzm::Wipe(material);
        if (!m_cipherKeyed) {
            return false;
        }
    }
    const qint64 begin = m_file.pos();
    QByteArray block;
    if (!encrypt(Vzm::kPasswordCheckMarker, Vzm::kMarkerSize, block) || block.isEmpty()) {
        m_sections.erase(Vzm::SectionPasswordCheck);
        return false;
    }
    // The block's length goes first, since the encrypted marker may differ in size from the plain
    // one.
    m_stream << qint32(block.size());
    m_stream.writeRawData(block.constData(), block.size());
    m_sections[Vzm::SectionPasswordCheck] = {begin, m_file.pos()};
    // Set only after the check block has been handed to the stream; from here on WriteFrame
    // encrypts every payload of this file.
    m_protected = true;
    return true;
}

// Encrypt takes the plain length through the pointer and leaves the cipher length there. It
// returns an array that belongs to the caller, hence the copy and the delete[].
bool VzmFileOutContext::encrypt(const char* data, int length, QByteArray& out) {
    int cipherLength = length;
    char* cipher = m_cipher.Encrypt(data, &cipherLength);
    if (cipher == nullptr) {
        return false;
    }
    out = QByteArray(cipher, cipherLength);
    delete[] cipher;
    return true;
}

bool VzmFileOutContext::openNextFile() {
    VLOG_DEBUG(kTag, "VzmFileOutContext::WriteFrame() file size is too big...");
    if (!finishFile(true)) {
        return false;  // finishFile has reported it
    }
    // Raised only after the old file is finished, so the new working name starts its search at the
    // next number.
    ++m_fileIndex;
    if (!InitializeFile()) {
        // Abandon before reporting: the half-made file is gone and m_writing is false by the time
        // a receiver of writeFailed runs.
        AbandonFile();
        fail(QStringLiteral("Split error : the next file cannot be set up"));
        return false;
    }
    emit fileSplitRequest();
    return true;
}

// Returns false only after a failure has been reported. Frames that are skipped (writing has
// ended, no data, another media type, or nothing yet to start from) return true, so the caller
// must not take true as proof that the frame is in the file.
bool VzmFileOutContext::WriteFrame(const std::shared_ptr<MediaSourceFrameBase>& frame) {
    if (!m_writing) {
        return true;
    }
    if (!m_file.isOpen() || m_stream.device() == nullptr) {
        fail(QStringLiteral("WriteFrame error. file not open"));
        return false;
    }
    if (!frame || frame->dataSize == 0 || frame->data == nullptr) {
        return true;
    }
    const int kind = frame->getMediaType();
    if (kind != MediaTypeVideo && kind != MediaTypeAudio) {
        return true;
    }
    const bool keyFrame =
        kind == MediaTypeVideo && static_cast<const VideoSourceFrame&>(*frame).frameType == VideoFrameType::Key;
    // A full file ends only where the next one can start: at a video key frame.
    if (m_splitDue && keyFrame && !openNextFile()) {
        return false;
    }
    // The frames section opens at the first key frame; audio and other video before it are
    // dropped, as they could not be decoded from the file's start. After a split m_sections is
    // empty again, and the key frame that caused the split passes this test and opens the new
    // section.
    if (m_sections.count(Vzm::SectionFrames) == 0) {
        if (!keyFrame) {
            return true;
        }
        m_sections[Vzm::SectionFrames] = {m_file.pos(), m_file.pos()};
    }
    // Keeps the size within int for the casts here and in writeRecord.
    if (frame->dataSize > static_cast<size_t>(INT_MAX - 128)) {
        fail(QStringLiteral("WriteFrame error. frame too large"));
        return false;
    }
    QByteArray cipher;
    if (m_protected) {
        if (!encrypt(reinterpret_cast<const char*>(frame->data), static_cast<int>(frame->dataSize), cipher) ||
            cipher.isEmpty()) {
            fail(QStringLiteral("Encrypt error : a frame could not be encrypted"));
            return false;
        }
    }
    if (!writeRecord(*frame, m_protected ? &cipher : nullptr)) {
        fail(QStringLiteral("WriteFrame error. write failed"));
        return false;
    }
    // Moved only after a complete record, so the section never covers one whose write failed.
    m_sections[Vzm::SectionFrames].second = m_file.pos();
    // The limit only marks the file as full. With a limit of 1000, a record ending at 1010 sets
    // the flag, and later frames still go into this file until a key frame comes, so a file can
    // end well past its limit.
    if (!m_splitDue && m_file.pos() >= m_sizeLimit) {
        m_splitDue = true;
    }
    return true;
}

// A record is a 24-byte common header (1 + 1 + 8 + 4 + 4 + 6 zeros), then 10 bytes for video or 14
// for audio, then the payload. Both sizes are stored because encryption can change the length: the
// first is the number of bytes that follow in the file, the second the length of the plain frame.
bool VzmFileOutContext::writeRecord(const MediaSourceFrameBase& frame, const QByteArray* cipher) {
    const int kind = frame.getMediaType();
    const qint32 plain = static_cast<qint32>(frame.dataSize);
    const qint32 stored = cipher != nullptr ? cipher->size() : plain;
    // Taken before the header is written, so an index entry points at the start of the record, not
    // at its payload.
    const qint64 offset = m_file.pos();
    m_stream << quint8(0) << quint8(kind) << qint64(frame.ptsMsec) << stored << plain;
    m_stream.writeRawData(kZeros, 6);
    if (kind == MediaTypeVideo) {
        const auto& video = static_cast<const VideoSourceFrame&>(frame);
        const quint8 type = videoFrameTypeCode(video.frameType);
        m_stream << type << videoCodecCode(video.codecType) << qint32(video.width) << qint32(video.height);
        if (type == 1) {
            m_keyFrames.emplace_back(frame.ptsMsec, offset);
        }
        addToTimeline(frame.ptsMsec);
    } else {
        const auto& audio = static_cast<const AudioSourceFrame&>(frame);
        m_stream << audioCodecCode(audio.codecType) << channelsCode(audio.channels) << qint32(audio.sampleRate)
                 << qint32(audio.bitsPerSample) << qint32(audio.bitRate);
    }
    if (cipher != nullptr) {
        m_stream.writeRawData(cipher->constData(), cipher->size());
    } else {
        m_stream.writeRawData(reinterpret_cast<const char*>(frame.data), plain);
    }
    // One check is enough for all the writes above: a QDataStream keeps its first error until
    // resetStatus.
    return m_stream.status() == QDataStream::Ok;
}

void VzmFileOutContext::addToTimeline(qint64 timeMsec) {
    Vzm::ExtendTimeline(m_ranges, m_lastVideoSecond, timeMsec);
    // Zero stands for "no time yet", so a frame at time 0 does not count as the first. The last
    // time is that of the frame written last, even if an earlier one had a later time.
    if (m_firstVideoTime == 0 && timeMsec != 0) {
        m_firstVideoTime = timeMsec;
    }
    m_lastVideoTime = timeMsec;
}

// To be called once per open file; a further call finds nothing open and emits writeFailed.
void VzmFileOutContext::CloseFile() {
    finishFile(true);
}

// Returns true only when the file is complete and has its final name. The stream and the QFile are
// released on every path, so InitializeFile can start the next file afterwards.
bool VzmFileOutContext::finishFile(bool report) {
    m_writing = false;
    m_splitDue = false;
    if (!m_file.isOpen() || m_stream.device() == nullptr) {
        m_file.close();
        m_stream.setDevice(nullptr);
        if (report) {
            emit writeFailed(QStringLiteral("CloseFile error. already closed or dataStream losted"));
        }
        return false;
    }
    // No key frame came, so no frame was written: the file keeps its info sections alone.
    const bool hasVideo = m_sections.count(Vzm::SectionFrames) != 0;
    // Each pair takes 16 bytes, so three key frames make a section of 48. An empty list gets no
    // section and no directory entry.
    auto writePairs = [&](int id, std::vector<std::pair<qint64, qint64>>& pairs) {
        if (pairs.empty()) {
            return;
        }
        const qint64 begin = m_file.pos();
        for (const auto& pair : pairs) {
            m_stream << qint64(pair.first) << qint64(pair.second);
        }
        m_sections[id] = {begin, m_file.pos()};
        pairs.clear();
    };
    writePairs(Vzm::SectionKeyFrameIndex, m_keyFrames);
    writePairs(Vzm::SectionTimeline, m_ranges);

    // The directory goes in only once everything it points to is on disk. A file that cannot be
    // completed (a full disk) keeps its zeroed directory, from which a reader recovers the
    // frames that did reach the disk, instead of one that points past them.
    bool written = m_stream.status() == QDataStream::Ok && m_file.flush() && m_file.seek(0);
    if (written) {
        // The directory is a 4-byte count and 20 bytes per section: three sections take 4 + 3 * 20
        // = 64 bytes. The cap at kMaxSections keeps it from running into the info section behind
        // it.
        const int count = qMin(static_cast<int>(m_sections.size()), Vzm::kMaxSections);
        m_stream << qint32(count);
        int n = 0;
        for (const auto& section : m_sections) {
            if (n++ == count) {
                break;
            }
            m_stream << qint32(section.first) << qint64(section.second.first) << qint64(section.second.second);
        }
        written = m_stream.status() == QDataStream::Ok && m_file.flush();
    }
    m_sections.clear();
    m_file.close();
    m_stream.setDevice(nullptr);
    // Changing the device does not clear an error, so without this a failed file would make the
    // next one fail too.
    m_stream.resetStatus();
    if (!written) {
        if (report) {
            emit writeFailed(QStringLiteral("CloseFile error. the file could not be completed"));
        }
        return false;
    }

    // Moved to the first name nothing stands at: a file or a link there stays as it is.
    QString target = finalName(1);
    int rc = Library::RenameNoReplace(QFile::encodeName(m_currentPath).toStdString(), QFile::encodeName(target).toStdString());
    // Only a taken name leads to another try, with " (2)", " (3)" and so on; any other error ends
    // the loop at once.
    for (int k = 2; rc == EEXIST && k < 100000; ++k) {
        target = finalName(k);
        rc = Library::RenameNoReplace(QFile::encodeName(m_currentPath).toStdString(), QFile::encodeName(target).toStdString());
    }
    if (rc != 0) {
        // The complete file stays under its working name.
        m_finishedFiles.push_back({m_currentPath, hasVideo});
        if (report) {
            emit writeFailed(QStringLiteral("Rename error : ") + QString::number(rc));
        }
        return false;
    }
    VLOG_DEBUG(kTag, "VzmFileOutContext::CloseFile() file={}", target.toStdString());
    m_currentPath = target;
    m_finishedFiles.push_back({target, hasVideo});
    return true;
}

// Gives up a file whose setup failed, without a signal; the caller does the reporting.
void VzmFileOutContext::AbandonFile() {
    m_writing = false;
    m_splitDue = false;
    // Read before the close, which would make it false. If the file was never opened,
    // m_currentPath may name a file that belongs to someone else, so it must not be removed.
    const bool created = m_file.isOpen();
    m_file.close();
    m_stream.setDevice(nullptr);
    m_stream.resetStatus();
    m_sections.clear();
    m_keyFrames.clear();
    m_ranges.clear();
    if (created) {
        QFile::remove(m_currentPath);
    }
}

// For "cam.vzm" with video from 10:00:00 to 10:05:30 local time on 1 May 2024, number 1 gives
// "cam_20240501_100000_100530.vzm" and number 2 puts " (2)" before the extension. Only the start
// carries a date, so a file that runs past midnight shows the first day alone.
QString VzmFileOutContext::finalName(int number) const {
    const int dot = m_fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = m_fileName.left(dot);
    const QString ext = m_fileName.mid(dot + 1);
    const QDateTime first = QDateTime::fromMSecsSinceEpoch(m_firstVideoTime).toLocalTime();
    const QDateTime last = QDateTime::fromMSecsSinceEpoch(m_lastVideoTime).toLocalTime();
    const QString stem = m_folder + QLatin1Char('/') + base + QLatin1Char('_') + first.toString(QStringLiteral("yyyyMMdd")) +
                         QLatin1Char('_') + first.toString(QStringLiteral("hhmmss")) + QLatin1Char('_') +
                         last.toString(QStringLiteral("hhmmss"));
    return number <= 1 ? stem + QLatin1Char('.') + ext
                       : stem + QStringLiteral(" (") + QString::number(number) + QStringLiteral(").") + ext;
}

// Only reports: the file stays open, and closing or abandoning it is left to the caller.
void VzmFileOutContext::fail(const QString& message) {
    emit writeFailed(message);
}

} // namespace Vantora::Media
