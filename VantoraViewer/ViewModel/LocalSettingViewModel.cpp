#include "LocalSettingViewModel.h"

#include "QCoreServiceManager.h"
#include "QLocalSettings.h"

LocalSettingViewModel* LocalSettingViewModel::getInstance() {
    // Lives until the process ends; the windows only borrow it.
    static LocalSettingViewModel* instance = new LocalSettingViewModel();
    return instance;
}

LocalSettingViewModel::LocalSettingViewModel() {
    const QLocalSettings* settings = QCoreServiceManager::Instance()->Settings();
    if (settings == nullptr) {
        return;
    }
    m_language = settings->language();
    m_localRecordingPath = settings->localRecordingPath();
    m_localRecordingTime = settings->localRecordingTime();
    m_localRecordingFormat = settings->localRecordingFormat();
    m_autoRegister = settings->autoRegister();
    m_autoRegisterId = settings->autoRegisterId();
    m_autoRegisterPassword = settings->autoRegisterPassword();
    m_liveBufferLength = settings->liveBufferLength();
}

void LocalSettingViewModel::setLanguage(const QString& language) {
    if (language == m_language) {
        return;
    }
    m_language = language;
    emit languageChanged(m_language);
}
