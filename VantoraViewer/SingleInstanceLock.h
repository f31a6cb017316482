#pragma once

#include <QString>

namespace Vantora::Viewer {

// The single-instance rule of one account: an exclusive advisory lock (flock) on a file in a
// folder that only the account can write. The kernel lets go of the lock when its process
// ends, however it ends, so a killed instance leaves nothing that blocks the next start, and
// another account neither sees the lock nor can plant one in its place.
class SingleInstanceLock {
public:
    // The lock file of the account running this process:
    //  1. its runtime folder ($XDG_RUNTIME_DIR) when that is a folder of its own that nobody
    //     else may write;
    //  2. otherwise "vantora-<uid>" in the temporary folder, made owner-only;
    //  3. when another account has taken that name: the application-local data folder.
    static QString DefaultPath();

    explicit SingleInstanceLock(QString path);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when this object holds the lock now (taken here or before). False when another
    // open of the file, in this or another process, holds it. A file that cannot be opened
    // or locked at all (a folder gone read-only, say) is logged and counts as taken: it
    // must not keep the account's only instance from starting.
    bool TryLock();
    void Release();
    const QString& Path() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace Vantora::Viewer
