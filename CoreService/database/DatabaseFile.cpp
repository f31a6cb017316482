#include "DatabaseFile.h"

#include "ManagementDatabase.h"

#include "Logging.h"

#include <QFile>

namespace Vantora::Core {
namespace {

constexpr const char* kPrefix = "[SERVICE_DB] ";
const char* const kCompanions[] = {"-shm", "-wal"};

bool RemoveIfExists(const QString& path) {
    return !QFile::exists(path) || QFile::remove(path);
}

// Copies beside the target first and replaces the target only when the copy is whole.
bool CopyReplacing(const QString& from, const QString& to, bool move) {
    const QString partial = to + ".partial";
    if (!RemoveIfExists(partial)) {
        return false;
    }
    if (!QFile::copy(from, partial)) {
        QFile::remove(partial);
        return false;
    }
    if (!RemoveIfExists(to) || !QFile::rename(partial, to)) {
        QFile::remove(partial);
        return false;
    }
    if (move) {
        QFile::remove(from);
    }
    return true;
}

} // namespace

bool CopyDBFile(const QString& source, const QString& target, bool move) {
    VLOG_DEBUG(kPrefix, "CopyDBFile Start {} {}", target.toStdString(), source.toStdString());
    const QString sourceFile = source + "/" + ManagementDatabase::FILENAME;
    const QString targetFile = target + "/" + ManagementDatabase::FILENAME;
    if (!QFile::exists(sourceFile) || !CopyReplacing(sourceFile, targetFile, move)) {
        return false;
    }
    for (const char* companion : kCompanions) {
        const QString from = sourceFile + companion;
        const QString to = targetFile + companion;
        if (QFile::exists(from) ? !CopyReplacing(from, to, move) : !RemoveIfExists(to)) {
            return false;
        }
    }
    VLOG_DEBUG(kPrefix, "CopyDBFile End {} {}", sourceFile.toStdString(), targetFile.toStdString());
    return true;
}

bool RemoveDbFile(const QString& folder) {
    VLOG_DEBUG(kPrefix, "RemoveDbFile");
    const QString file = folder + "/" + ManagementDatabase::FILENAME;
    if (!RemoveIfExists(file)) {
        return false;
    }
    for (const char* companion : kCompanions) {
        if (!RemoveIfExists(file + companion)) {
            return false;
        }
    }
    return true;
}

} // namespace Vantora::Core
