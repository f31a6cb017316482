#include "OwnerOnly.h"

#include "Logging.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantora::Library {
namespace {
constexpr const char* kTag = "[FILES] ";
}

bool MakeOwnerOnlyFolder(const std::string& folder) {
    if (folder.empty()) {
        return false;
    }
    // Each missing parent too: one made 0777 by a lax umask would let others move the folder.
    for (std::size_t slash = folder.find('/', 1); ; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (!part.empty() && part.back() != '/') {
            if (::mkdir(part.c_str(), S_IRWXU) == 0) {
                ::chmod(part.c_str(), S_IRWXU);
            } else if (errno != EEXIST) {
                return false;
            }
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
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
    const int fd = ::open(path.c_str(), flags | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // An existing file keeps its mode through open(2). A file system without modes (an export
    // to a memory stick) refuses the change, and the file is written all the same.
    if (fd >= 0 && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        VLOG_DEBUG(kTag, "cannot make the file owner-only: {}", path);
    }
    return fd;
}

} // namespace Vantora::Library
