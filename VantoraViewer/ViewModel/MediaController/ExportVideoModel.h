#pragma once

#include "Export/ExportMediaRequest.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>

namespace Vantora::Media {
class VantoraMediaPlayer;
}

// The export settings dialog's model: the range, file, resolution and password of an export,
// turned into one export request per channel for the export queue.
class ExportVideoModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString filePath READ filePath WRITE setFilePath NOTIFY filePathChanged)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QDateTime fromDateTime READ fromDateTime WRITE setFromDateTime NOTIFY fromDateTimeChanged)
    Q_PROPERTY(QDateTime toDateTime READ toDateTime WRITE setToDateTime NOTIFY toDateTimeChanged)
    Q_PROPERTY(bool enableHighResolution READ enableHighResolution WRITE setEnableHighResolution NOTIFY
                   enableHighResolutionChanged)
    Q_PROPERTY(bool usePassword READ usePassword WRITE setUsePassword NOTIFY usePasswordChanged)
    // The export's free-space rule in MiB, for the dialog to check before it hands over.
    Q_PROPERTY(int minimumFreeMbytes READ minimumFreeMbytes CONSTANT)
    Q_PROPERTY(int warningFreeMbytes READ warningFreeMbytes CONSTANT)
public:
    // What the dialog does with the free space of the export's folder: name a disk it cannot
    // read, refuse below minimumFreeMbytes, ask below warningFreeMbytes, else hand over.
    enum FreeSpaceDecision {
        FreeSpaceUnknown,
        FreeSpaceRefuse,
        FreeSpaceAsk,
        FreeSpaceGo,
    };
    Q_ENUM(FreeSpaceDecision)

    explicit ExportVideoModel(QObject* parent = nullptr);

    QString filePath() const { return m_request.filePath; }
    QString fileName() const { return m_request.fileName; }
    QString password() const { return m_request.password; }
    QDateTime fromDateTime() const { return m_fromDateTime; }
    QDateTime toDateTime() const { return m_toDateTime; }
    bool enableHighResolution() const { return m_request.streamType == Vantora::Media::VantoraMediaParam::BackupHigh; }
    bool usePassword() const { return m_request.usePassword; }
    static int minimumFreeMbytes();
    static int warningFreeMbytes();

    void setFilePath(const QString& value);
    void setFileName(const QString& value);
    void setPassword(const QString& value);
    void setFromDateTime(const QDateTime& value);
    void setToDateTime(const QDateTime& value);
    void setEnableHighResolution(bool value);
    void setUsePassword(bool value);

    Q_INVOKABLE void startExport(Vantora::Media::VantoraMediaPlayer* mediaPlayer, bool isMultiChannelExport = false);
    Q_INVOKABLE void setMultiChannelPlayerList(const QVariantList& playerList);
    Q_INVOKABLE int getMultiChannelCount() const;
    Q_INVOKABLE QString getChannelName(int index) const;
    Q_INVOKABLE void startMultichannelExport(const QVariantList& multichannelCheckList);
    Q_INVOKABLE QUrl getExportPathUrl(const QString& path) const;
    Q_INVOKABLE int getMbytesAvailable() const;
    // The decision for the free space of filePath now.
    Q_INVOKABLE FreeSpaceDecision freeSpaceDecision() const;
    // Makes the folder with its parents when it is missing, as local recording and snapshots
    // make theirs on first use: true when it is there afterwards.
    Q_INVOKABLE bool makeFolder(const QString& folder) const;
    // The name to export to for the one chosen in the save dialog, whose chosen filter has
    // `filterExtension`: see Vantora::Media::DialogFileName.
    Q_INVOKABLE QString exportFileName(const QString& chosenName, const QString& filterExtension) const;

signals:
    void filePathChanged();
    void fileNameChanged();
    void passwordChanged();
    void fromDateTimeChanged();
    void toDateTimeChanged();
    void enableHighResolutionChanged();
    void usePasswordChanged();

private:
    // The dialog's values as the export's record; the range is kept as the dialog's date-times
    // (null until set) and enters the record, with the tile's channel, in startExport.
    Vantora::Media::ExportMediaRequest m_request;
    QDateTime m_fromDateTime;
    QDateTime m_toDateTime;
    QList<QPointer<Vantora::Media::VantoraMediaPlayer>> m_players;
};
