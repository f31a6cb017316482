#pragma once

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
// open(2) with `flags` | O_CREAT | O_CLOEXEC on a file that is owner-only from its creation
// (an existing one is restricted too, where the file system has modes): the descriptor, or -1.
int OpenOwnerOnly(const std::string& path, int flags);

} // namespace Vantora::Library
