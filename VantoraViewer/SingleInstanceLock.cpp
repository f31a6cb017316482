#include "SingleInstanceLock.h"

#include "ProgramStart.h"

#include "Logging.h"
#include "OwnerOnly.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantora::Viewer {
namespace {

// The start-up code logs without a component tag.
constexpr const char* kTag = "";

QString LockFileName() {
    return QStringLiteral("VantoraViewer-%1.lock").arg(QLatin1String(kSingleInstanceKey));
}

// A real folder (not a link) of the effective user that nobody else may write or enter.
bool OwnFolder(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

// "vantora-<uid>" in the temporary folder, made when missing; empty when the name belongs
// to someone else (anyone may make it first in a shared /tmp).
QString TemporaryFolder() {
    const QString folder = QDir::tempPath() + QStringLiteral("/vantora-%1").arg(::geteuid());
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        return QString();
    }
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & 077) != 0) {
        ::chmod(path.constData(), 0700); // ours, made under a loose umask
    }
    return OwnFolder(path) ? folder : QString();
}

} // namespace

QString SingleInstanceLock::DefaultPath() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/') && OwnFolder(runtime)) {
        return QFile::decodeName(runtime) + QLatin1Char('/') + LockFileName();
    }
    const QString temporary = TemporaryFolder();
    if (!temporary.isEmpty()) {
        return temporary + QLatin1Char('/') + LockFileName();
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    VLOG_WARN(kTag, "The temporary folder's lock folder belongs to another account; the lock goes to {}",
              data.toStdString());
    Library::MakeOwnerOnlyFolder(QFile::encodeName(data).toStdString());
    return data + QLatin1Char('/') + LockFileName();
}

SingleInstanceLock::SingleInstanceLock(QString path) : m_path(std::move(path)) {}

SingleInstanceLock::~SingleInstanceLock() { Release(); }

bool SingleInstanceLock::TryLock() {
    if (m_fd >= 0) {
        return true;
    }
    const QByteArray file = QFile::encodeName(m_path);
    const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        VLOG_WARN(kTag, "The single-instance lock {} cannot be opened: {}; starting without it", m_path.toStdString(),
                  std::strerror(errno));
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            return false;
        }
        VLOG_WARN(kTag, "The single-instance lock {} cannot be taken: {}; starting without it", m_path.toStdString(),
                  std::strerror(error));
        return true;
    }
    m_fd = fd;
    return true;
}

void SingleInstanceLock::Release() {
    if (m_fd >= 0) {
        ::close(m_fd); // the lock goes with the last descriptor of its open file
        m_fd = -1;
    }
}

} // namespace Vantora::Viewer
