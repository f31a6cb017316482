#pragma once

// Converts between the file URLs of the QML dialogs and the local paths the view models take.
#include <QObject>
#include <QString>
#include <QUrl>

class FilePathConveter : public QObject {
    Q_OBJECT
public:
    static FilePathConveter* getInstance();

    Q_INVOKABLE QString getPathByUrl(const QUrl& qUrlPath) const;
    Q_INVOKABLE QString getExtensionByUrl(const QUrl& url) const;
    Q_INVOKABLE QString getFileNameByUrl(const QUrl& url) const;
    // The URL of the folder that holds the file of this URL.
    Q_INVOKABLE QUrl getFolderUrlByUrl(const QUrl& fileUrl) const;
    Q_INVOKABLE QUrl getUrlNameByFileName(const QString& name) const;

private:
    FilePathConveter() = default;
};
