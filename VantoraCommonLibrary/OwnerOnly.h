#pragma once

#include <functional>
#include <string>

// The program's own files hold user names, password hashes, device addresses, logs and
// video: whatever the umask, nobody else on the computer may read them.
namespace Vantora::Library {

// Creates `folder` and every missing parent owner-only (0700), and makes `folder` itself
// owner-only also when it was there before (one that cannot be restricted, on a file system
// without modes, is logged and still used). False when the folder is not there afterwards.
bool MakeOwnerOnlyFolder(const std::string& folder);
// Makes an existing file owner-only (0600). True when it is so, or absent.
bool MakeOwnerOnlyFile(const std::string& path);
// open(2) with `flags` | O_CREAT | O_CLOEXEC | O_NOFOLLOW on a file that is owner-only from
// its creation (an existing one is restricted too, where the file system has modes): the
// descriptor, or -1. For the program's own files in its owner-only data folder.
int OpenOwnerOnly(const std::string& path, int flags);

// The one way the program creates what it writes for the user (exports, recordings,
// snapshots, CSV files) in folders the user picks, which others may share:
//
// Creates every missing folder of `folder` owner-only (0700 whatever the umask) and leaves
// those that exist as they are. False when the folder is not there afterwards.
bool MakeMissingFoldersOwnerOnly(const std::string& folder);
// Creates `path` as a new owner-only file and opens it with `flags` (O_WRONLY or O_RDWR, and
// O_CLOEXEC): never through a link and never over anything that stands at the name. Whatever
// stands there, a dangling link included, makes it fail with EEXIST. The descriptor, or -1
// with errno set.
int CreateNewOwnerOnly(const std::string& path, int flags);
// Creates the first free name of nameAt(index), index = first, first + 1, ..., as
// CreateNewOwnerOnly does. The descriptor (with the name and index taken), or -1 with errno
// set when a name fails for another reason than being taken, or after `attempts` names.
int CreateNumberedOwnerOnly(const std::function<std::string(int)>& nameAt, int first, int flags, std::string& path,
                            int& index, int attempts = 100000);
// Renames `from` to `to` only when nothing stands at `to`: 0, EEXIST when something does, or
// another errno. Where the file system cannot rename without replacing, a hard link and an
// unlink do the same; where it has no hard links either, the name is looked at just before.
int RenameNoReplace(const std::string& from, const std::string& to);

} // namespace Vantora::Library
