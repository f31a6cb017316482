#include "SingleInstanceLock.h"

#include "ProgramStart.h"

#include "OwnerOnly.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantora::Viewer {

QString SingleInstanceLock::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/VantoraViewer-%1.lock").arg(QLatin1String(kSingleInstanceKey));
}

SingleInstanceLock::SingleInstanceLock(QString path) : m_path(std::move(path)) {}

SingleInstanceLock::~SingleInstanceLock() { Release(); }

SingleInstanceLock::Outcome SingleInstanceLock::TryLock() {
    m_error.clear();
    if (m_fd >= 0) {
        return Outcome::Taken;
    }
    const auto failed = [this](const char* what, int error) {
        m_error = QString::fromLatin1(what);
        if (error != 0) {
            m_error += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
        }
        return Outcome::Failed;
    };
    // The data folder, as the service makes it: the lock must be there before the data is.
    if (!Library::MakeOwnerOnlyFolder(QFile::encodeName(QFileInfo(m_path).absolutePath()).toStdString())) {
        return failed("its folder cannot be made", errno);
    }
    const int fd = Library::OpenOwnerOnly(QFile::encodeName(m_path).toStdString(), O_RDWR);
    if (fd < 0) {
        return failed("it cannot be opened", errno);
    }
    // Anything else at the name (a link is refused by the open) is not ours to lock or remove.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failed("it is not a regular file", 0);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? Outcome::HeldByAnother : failed("it cannot be locked", error);
    }
    m_fd = fd;
    return Outcome::Taken;
}

void SingleInstanceLock::Release() {
    if (m_fd >= 0) {
        ::close(m_fd); // the lock goes with the last descriptor of its open file
        m_fd = -1;
    }
}

} // namespace Vantora::Viewer
