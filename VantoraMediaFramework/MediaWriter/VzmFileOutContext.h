#pragma once

#include "MediaSourceFrame.h"
#include "Base/VzmInitalizeParameter.h"

#include "CCrypto.h"

#include <QDataStream>
#include <QFile>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Vantora::Media {

// The file work of one .vzm writer: opens each file, writes the sections and frame records,
// keeps the key-frame index and the timeline, and closes and names the file. Runs on the
// writer's loop thread; its signals reach the writer queued.
class VzmFileOutContext : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kDefaultSizeLimit = 4294967296LL;  // 4 GiB

    explicit VzmFileOutContext(QObject* parent = nullptr);
    // A file still open is completed as by CloseFile, so it is never left without its index.
    ~VzmFileOutContext() override;

    void SetInitializeParameter(const QString& folder, const QString& fileName, const VzmInitalizeParameter& parameter);
    bool InitializeFile();
    void WriteInfos();
    // False when a requested password cannot be set up: the file must not go out unprotected.
    bool WriteEncryption();
    // False when the frame cannot be written (the failure is reported by writeFailed).
    bool WriteFrame(const std::shared_ptr<MediaSourceFrameBase>& frame);
    void CloseFile();
    void Finalize() { CloseFile(); }
    // Closes and removes a file whose set-up failed, without a report of its own.
    void AbandonFile();

    void ClearQueue() {}
    void ReleaseContext() {}
    bool AllocContext() { return false; }

    // The size at which a file is split (at the next video key frame).
    void setSizeLimit(qint64 bytes) { m_sizeLimit = bytes; }
    bool isWriting() const { return m_writing; }
    bool isOpen() const { return m_file.isOpen(); }
    int fileIndex() const { return m_fileIndex; }
    QString currentPath() const { return m_currentPath; }
    // The files closed so far, oldest first, and whether each holds video (one that got no key
    // frame has its info sections alone).
    struct FinishedFile {
        QString path;
        bool hasVideo = false;
    };
    const std::vector<FinishedFile>& finishedFiles() const { return m_finishedFiles; }

signals:
    void writeFailed(QString message);
    // A full file was closed and the next one opened.
    void fileSplitRequest();

protected:
    // The payload cipher; a test replaces it to make a frame or the marker fail.
    virtual bool encrypt(const char* data, int length, QByteArray& out);

private:
    bool openNextFile();
    bool writeRecord(const MediaSourceFrameBase& frame, const QByteArray* cipher);
    void addToTimeline(qint64 timeMsec);
    bool finishFile(bool report);
    // The finished file's name by its first and last video times; "(number)" added from 2 on.
    QString finalName(int number) const;
    void fail(const QString& message);

    QString m_folder;
    QString m_fileName;
    VzmInitalizeParameter m_parameter;
    Vantora::Library::CCrypto m_cipher;
    bool m_cipherKeyed = false;
    bool m_protected = false;
    bool m_writing = false;
    QFile m_file;
    QDataStream m_stream;
    int m_fileIndex = 1;
    QString m_currentPath;
    std::vector<FinishedFile> m_finishedFiles;
    qint64 m_sizeLimit = kDefaultSizeLimit;
    bool m_splitDue = false;
    qint64 m_lastVideoSecond = 0;
    qint64 m_firstVideoTime = 0;
    qint64 m_lastVideoTime = 0;
    std::map<int, std::pair<qint64, qint64>> m_sections;
    std::vector<std::pair<qint64, qint64>> m_keyFrames;
    std::vector<std::pair<qint64, qint64>> m_ranges;
};

} // namespace Vantora::Media
