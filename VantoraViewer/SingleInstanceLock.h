#pragma once

#include <QString>

namespace Vantora::Viewer {

// The single-instance rule guards the data folder: an exclusive advisory lock (flock) on one
// file inside it, whatever the environment of the start says (runtime or temporary folder),
// so two starts on one data folder always meet and starts on other data folders, another
// account's among them, never do. The kernel lets go of the lock when its process ends,
// however it ends, so a killed instance leaves nothing that blocks the next start.
class SingleInstanceLock {
public:
    enum class Outcome {
        Taken,         // this object holds the lock
        HeldByAnother, // another open of the file, in this or another process, holds it
        Failed,        // the lock file cannot be made, opened or locked: see Error()
    };

    // The lock file in the application-local data folder of this start.
    static QString DefaultPath();

    explicit SingleInstanceLock(QString path);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Makes the lock's folder owner-only when missing, then opens the file (never through a
    // link, only a regular file) and takes the lock. Taken again while held here.
    Outcome TryLock();
    void Release();
    const QString& Path() const { return m_path; }
    // Why the last TryLock failed; empty unless it did.
    const QString& Error() const { return m_error; }

private:
    QString m_path;
    QString m_error;
    int m_fd = -1;
};

} // namespace Vantora::Viewer
