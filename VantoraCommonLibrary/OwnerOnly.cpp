#include "OwnerOnly.h"

#include "Logging.h"

#include <cerrno>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantora::Library {
namespace {
constexpr const char* kTag = "[FILES] ";
}

bool MakeOwnerOnlyFolder(const std::string& folder) {
    if (!MakeMissingFoldersOwnerOnly(folder)) {
        return false;
    }
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        return false;
    }
    // A folder that cannot be restricted (a file system without modes) is still used.
    if ((st.st_mode & 07777) != S_IRWXU && ::chmod(folder.c_str(), S_IRWXU) != 0) {
        VLOG_WARN(kTag, "cannot make the folder owner-only: {}", folder);
    }
    return true;
}

bool MakeOwnerOnlyFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return errno == ENOENT;
    }
    return (st.st_mode & 07777) == (S_IRUSR | S_IWUSR) || ::chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0;
}

int OpenOwnerOnly(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    // An existing file keeps its mode through open(2). A file system without modes (an export
    // to a memory stick) refuses the change, and the file is written all the same.
    if (fd >= 0 && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        VLOG_DEBUG(kTag, "cannot make the file owner-only: {}", path);
    }
    return fd;
}

bool MakeMissingFoldersOwnerOnly(const std::string& folder) {
    if (folder.empty()) {
        return false;
    }
    // Each missing parent too: one made 0777 by a lax umask would let others move the folder.
    for (std::size_t slash = folder.find('/', 1); ; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (!part.empty() && part.back() != '/') {
            if (::mkdir(part.c_str(), S_IRWXU) == 0) {
                ::chmod(part.c_str(), S_IRWXU); // the umask may have taken the owner's bits
            } else if (errno != EEXIST) {
                return false;
            }
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int CreateNewOwnerOnly(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // The umask may take bits, never add them; a file system without modes keeps its own.
    if (fd >= 0 && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        VLOG_DEBUG(kTag, "cannot make the file owner-only: {}", path);
    }
    return fd;
}

int CreateNumberedOwnerOnly(const std::function<std::string(int)>& nameAt, int first, int flags, std::string& path,
                            int& index, int attempts) {
    for (int i = first; i - first < attempts; ++i) {
        const std::string name = nameAt(i);
        const int fd = CreateNewOwnerOnly(name, flags);
        if (fd >= 0) {
            path = name;
            index = i;
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

int RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        return errno;
    }
    // link(2) never replaces either, and takes a link at `to` for a taken name.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST) {
        return EEXIST;
    }
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        return EEXIST;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

} // namespace Vantora::Library
