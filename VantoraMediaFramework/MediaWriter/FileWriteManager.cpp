/*
 * Holds one manager object, never deleted, that turns a refresh request into an endExport signal.
 */
#include "MediaWriter/FileWriteManager.h"

namespace Vantora::Media {

FileWriteManager* FileWriteManager::getInstance() {
    static FileWriteManager* instance = new FileWriteManager();
    return instance;
}

void FileWriteManager::requestUpdateLocalDir() {
    emit endExport(QString());
}

} // namespace Vantora::Media
