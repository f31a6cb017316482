/*
 * Converts between file URLs and local path strings through one shared instance.
 */
#include "FilePathConveter.h"

#include <QDir>
#include <QFileInfo>

FilePathConveter* FilePathConveter::getInstance() {
    // Built on the first call, which C++ makes thread-safe; callers must not delete it.
    static FilePathConveter instance;
    return &instance;
}

QString FilePathConveter::getPathByUrl(const QUrl& qUrlPath) const {
    return QDir::toNativeSeparators(qUrlPath.toLocalFile());
}

QString FilePathConveter::getExtensionByUrl(const QUrl& url) const {
    // Only the part after the last dot: archive.tar.gz gives gz.
    return QFileInfo(url.toLocalFile()).suffix();
}

QString FilePathConveter::getFileNameByUrl(const QUrl& url) const {
    return QFileInfo(url.toLocalFile()).fileName();
}

QUrl FilePathConveter::getFolderUrlByUrl(const QUrl& fileUrl) const {
    return QUrl::fromLocalFile(QFileInfo(fileUrl.toLocalFile()).absolutePath());
}

QUrl FilePathConveter::getUrlNameByFileName(const QString& name) const { return QUrl::fromLocalFile(name); }
