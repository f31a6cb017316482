#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace Vantora::Media::Vzm {

// The byte layout shared by the .vzm writer and reader: big-endian integers, fixed-width
// UTF-8 texts padded with zero bytes, offsets from the start of the file.

enum SectionId : int32_t {
    SectionInfo = 1,
    SectionFrames = 2,
    SectionKeyFrameIndex = 4,
    SectionTimeline = 5,
    SectionPasswordCheck = 6,
    SectionSigning = 7,
};

constexpr int kMaxSections = 16;
constexpr int kDirectoryEntrySize = 20;
constexpr int kDirectorySize = 4 + kMaxSections * kDirectoryEntrySize;  // 324
constexpr int kInfoLongText = 256;
constexpr int kInfoShortText = 20;
constexpr int kInfoSectionSize = 2 * kInfoLongText + 2 * kInfoShortText + 4 + 4 + 8 + 8 + 4 + 4;  // 584
constexpr int kRecordHeaderSize = 24;
constexpr int kVideoFieldsSize = 10;
constexpr int kAudioFieldsSize = 14;
constexpr int kIndexEntrySize = 16;
constexpr int kMaxKeyMaterial = 32;
constexpr int kMarkerSize = 32;

static_assert(kDirectorySize == 324, "directory size belongs to the file layout");
static_assert(kInfoSectionSize == 584, "info section size belongs to the file layout");

// Identifies a protected file as this program's export once decrypted. Every file ever
// written depends on these bytes.
constexpr char kPasswordCheckMarker[kMarkerSize + 1] = "vantora recorded video export ok";
static_assert(sizeof(kPasswordCheckMarker) == kMarkerSize + 1, "the marker is 32 ASCII bytes");

// The timeline rule, from video frames only: a frame less than 4 whole seconds after the
// previous one extends the last range, any other starts a new one. `lastSecond` is the
// previous frame's second (0 before the first).
void ExtendTimeline(std::vector<std::pair<qint64, qint64>>& ranges, qint64& lastSecond, qint64 timeMsec);

// A password's key material: its UTF-8 bytes up to the first zero byte, at most 32.
QByteArray KeyMaterial(const QString& password);

// Wipes the secret bytes in place before they are released.
void Wipe(QByteArray& bytes);
void Wipe(QString& text);

} // namespace Vantora::Media::Vzm
