#pragma once

#include "Base/VzmInitalizeParameter.h"

#include "CCrypto.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Vantora::Media {

// The file side of the .vzm reader: the directory and its sections, the password check, one
// frame record at a time and the seeks by the key-frame index. The file comes from outside:
// every length and offset it states is checked against the file and its section before it is
// used, and a record that does not fit ends the frames. A file whose directory was never
// written (an export killed or stopped by a full disk keeps the writer's zeroed directory) is
// recovered: its frame records are found one after another, up to the last whole one, and the
// index and timeline are rebuilt from them; such a file reports itself incomplete. A file
// without a readable frame is not opened.
class VzmFile {
public:
    enum class Opened { Plain, PasswordRequired, FormatError, ResourceError };

    // The last record read.
    struct Record {
        int kind = 0;  // 1 video, 2 audio, 0 other
        qint64 time = 0;
        int32_t stored = 0;
        int32_t plain = 0;
        int frameType = 0;
        int videoCodec = 0;
        int32_t width = 0;
        int32_t height = 0;
        bool timeJump = false;
        int audioCodec = 0;
        int channels = 0;
        int32_t sampleRate = 0;
        int32_t bitsPerSample = 0;
        int32_t bitRate = 0;
        std::vector<uint8_t> payload;
    };

    // No payload of a sound file comes near this; a larger one is a damaged record.
    static constexpr int32_t kMaxPayloadBytes = 64 * 1024 * 1024;

    VzmFile() = default;
    VzmFile(const VzmFile&) = delete;
    VzmFile& operator=(const VzmFile&) = delete;

    Opened open(const QString& path);
    void release();
    bool isOpen() const { return m_file.isOpen(); }
    // True when the password opens a protected file, and for a plain file; a wrong one leaves
    // the file locked. The text is wiped.
    bool checkPassword(QString& password);
    // Reads the record at the read position. At a speed below 0 or above 2 a video record moves
    // the read position to the neighbouring key frame in the play direction.
    bool readNext(float speed);
    // To the first key frame at or after `target` (forward) or the last one at or before it.
    void seek(long long target, bool forward);
    // The next video record read carries the time-jump mark.
    void restartTimes() { m_lastVideoTime = 0; }

    const Record& record() const { return m_record; }
    const VzmInitalizeParameter& info() const { return m_info; }
    QMap<qint64, qint64> timeline() const;
    qint64 lastVideoTime() const { return m_lastVideoTime; }
    // The directory was never written: what is read was recovered from the records.
    bool isIncomplete() const { return m_incomplete; }

private:
    bool readAt(qint64 offset, char* out, qint64 size);
    bool readDirectory();
    bool recover();
    bool loadInfos();
    bool loadPairs(int id, std::vector<std::pair<qint64, qint64>>& pairs);
    bool loadEncryption();
    bool loadDigitalSigning();
    bool section(int id, qint64& begin, qint64& end) const;
    // The record header at `offset` (marker, kind, lengths, and the video or audio part) read
    // into the record; the payload's offset. False when it does not fit before `end`.
    bool readHeader(qint64 offset, qint64 end, qint64& payloadPos);
    bool firstRecordFits();
    void endOfFrames();

    QFile m_file;
    qint64 m_fileSize = 0;
    std::map<int, std::pair<qint64, qint64>> m_sections;
    VzmInitalizeParameter m_info;
    QByteArray m_passwordBlock;
    QByteArray m_signing1;
    QByteArray m_signing2;
    std::vector<std::pair<qint64, qint64>> m_keyFrames;
    std::vector<std::pair<qint64, qint64>> m_ranges;
    Vantora::Library::CCrypto m_cipher;
    bool m_passwordAccepted = false;
    bool m_incomplete = false;
    qint64 m_readPos = 0;
    qint64 m_lastVideoTime = 0;
    Record m_record;
};

} // namespace Vantora::Media
