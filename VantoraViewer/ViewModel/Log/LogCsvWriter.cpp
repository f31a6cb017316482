#include "LogCsvWriter.h"

#include "Logging.h"

#include <QByteArray>
#include <QDir>
#include <QSaveFile>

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
    QSaveFile file(QDir(folder).filePath(fileName));
    if (!file.open(QIODevice::WriteOnly)) {
        VLOG_INFO(kTag, "csv export, cannot open {}: {}", file.fileName().toStdString(), file.errorString().toStdString());
        return false;
    }
    // The logs' records are the user's to share on purpose: owner-only whatever the umask (a
    // memory stick's file system without modes takes the file as it is).
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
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
    if (!ok) {
        file.cancelWriting();
    }
    // commit flushes the buffered rest; a failure there removes the temporary file too.
    if (!file.commit()) {
        VLOG_INFO(kTag, "csv export, writing {} failed: {}", file.fileName().toStdString(), file.errorString().toStdString());
        return false;
    }
    return true;
}

} // namespace LogCsvWriter
