#include "LogCsvWriter.h"

#include "Logging.h"
#include "OwnerOnly.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr const char* kTag = "[LogCsvWriter] ";
} // namespace

namespace LogCsvWriter {
namespace {

bool startsLikeFormula(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    const QChar first = text.at(0);
    return first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' || first == '\r';
}

QByteArray line(const QStringList& fields) {
    QStringList written;
    written.reserve(fields.size());
    for (const QString& text : fields) {
        written.append(field(text));
    }
    return (written.join(',') + '\n').toUtf8();
}

} // namespace

QString field(const QString& text) {
    QString out = startsLikeFormula(text) ? QStringLiteral("'") + text : text;
    if (out.contains(',') || out.contains('"') || out.contains('\r') || out.contains('\n')) {
        out.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        out = '"' + out + '"';
    }
    return out;
}

bool isBareFileName(const QString& fileName) {
    return !fileName.isEmpty() && fileName != "." && fileName != ".." && !fileName.contains('/') &&
           !fileName.contains('\\') && !fileName.contains(QDir::separator());
}

bool write(const QString& folder, const QString& fileName, const QStringList& header, const QAbstractItemModel& model) {
    if (!isBareFileName(fileName)) {
        VLOG_INFO(kTag, "csv export refused, not a bare file name: {}", fileName.toStdString());
        return false;
    }
    const QString target = QDir(folder).filePath(fileName);
    const std::string targetPath = QFile::encodeName(target).toStdString();
    // Only a file can be replaced, one the user chose in the save dialog: never a link
    // (whatever it points at) or anything else planted at the name.
    const auto replaceable = [&targetPath](bool& present) {
        struct stat st {};
        present = ::lstat(targetPath.c_str(), &st) == 0;
        return !present || S_ISREG(st.st_mode);
    };
    bool present = false;
    if (!replaceable(present)) {
        VLOG_INFO(kTag, "csv export refused, no plain file stands at {}", target.toStdString());
        return false;
    }
    // Written to a new file of its own beside it first, so that the file appears whole or not
    // at all. The logs' records are the user's to share on purpose: owner-only whatever the
    // umask (a memory stick's file system without modes takes the file as it is).
    const auto partAt = [&](int index) {
        return QFile::encodeName(QDir(folder).filePath(QStringLiteral(".%1.%2.part").arg(fileName).arg(index)))
            .toStdString();
    };
    std::string part;
    int index = 0;
    const int fd = Vantora::Library::CreateNumberedOwnerOnly(partAt, 1, O_WRONLY, part, index, 1000);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        VLOG_INFO(kTag, "csv export, cannot create a file in {}: {}", folder.toStdString(), std::strerror(errno));
        if (fd >= 0) {
            ::close(fd);
            ::unlink(part.c_str());
        }
        return false;
    }
    bool ok = file.write(line(header)) >= 0;
    const int columns = header.size();
    for (int row = 0; ok && row < model.rowCount(); ++row) {
        QStringList fields;
        fields.reserve(columns);
        for (int column = 0; column < columns; ++column) {
            fields.append(model.data(model.index(row, column), Qt::DisplayRole).toString());
        }
        ok = file.write(line(fields)) >= 0;
    }
    ok = ok && file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    int moved = -1;
    if (ok) {
        moved = Vantora::Library::RenameNoReplace(part, targetPath);
        if (moved == EEXIST && replaceable(present)) {
            // The earlier file the user chose to replace: only its name goes, never its content.
            moved = ::rename(part.c_str(), targetPath.c_str()) == 0 ? 0 : errno;
        }
    }
    if (moved != 0) {
        ::unlink(part.c_str());
        VLOG_INFO(kTag, "csv export, writing {} failed: {}", target.toStdString(),
                  ok ? std::strerror(moved) : file.errorString().toStdString());
        return false;
    }
    return true;
}

} // namespace LogCsvWriter
