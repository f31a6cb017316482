#pragma once

#include "Base/MediaControlBase.h"
#include "MediaWriter/FileWriterBase.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace Vantora::Media {

// What an export item asks of the media control that copies one recording into a file:
// the export control implements it; tests give the item a scripted one.
class ExportMediaControlBase : public MediaControlBase {
    Q_OBJECT
public:
    explicit ExportMediaControlBase(QObject* parent = nullptr) : MediaControlBase(parent) {}

    virtual void setExportParam(Vantora::Media::VantoraMediaParam::StreamType streamType, QString deviceId,
                                QString channelId, int trackId, qint64 startTime, qint64 endTime) = 0;
    virtual void initializeFileWriter(QString folder, QString fileName, bool usePassword, QString password) = 0;
    // The files the export has finished, once writeFinished(NoError) has come.
    virtual QStringList writtenFiles() const { return {}; }
    // The record of the files written, which outlives the control: a file cut short is
    // finished by the control's deletion, and read from here after it.
    virtual std::shared_ptr<const WrittenFiles> writtenFilesRecord() const {
        auto record = std::make_shared<WrittenFiles>();
        for (const QString& path : writtenFiles()) {
            record->add(path, true);
        }
        return record;
    }
    // The writer closed without a failure but wrote no file: no key frame came.
    virtual bool nothingWritten() const { return false; }

signals:
    // The written share of the time range, 1 to 100.
    void progressChanged(int progress);
    void writeFinished(Vantora::Media::FileWriterBase::ErrorCode errorCode);
};

} // namespace Vantora::Media
