/*
 * Holds an editable copy of the local settings that all windows share. The setters change this
 * copy and signal it, but store nothing. saveSetting() writes the general settings, and
 * savDeviceCredential() writes the three auto-registration values, which saveSetting() leaves out.
 */
#include "LocalSettingViewModel.h"

#include "QCoreServiceManager.h"
#include "QLocalSettings.h"

#include "Logging.h"

#include <QCoreApplication>

namespace {
constexpr const char* kTag = "[LocalSettingViewModel] ";
} // namespace

// The first call creates the object and reads the settings, so QCoreServiceManager must exist by
// then.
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
    // Assigned directly rather than through the setters, so loading emits no change signals.
    m_language = settings->language();
    m_localRecordingPath = settings->localRecordingPath();
    m_localRecordingTime = settings->localRecordingTime();
    m_localRecordingFormat = settings->localRecordingFormat();
    m_autoRegister = settings->autoRegister();
    m_autoRegisterId = settings->autoRegisterId();
    m_autoRegisterPassword = settings->autoRegisterPassword();
    m_liveBufferLength = settings->liveBufferLength();
}

namespace {

// Equal values return early, which keeps two-way bindings from triggering each other endlessly.
// The field is stored before the signal goes out, so a slot that reads the property already sees
// the new value.
template <typename T, typename Signal>
void assign(LocalSettingViewModel* model, T& field, const T& value, Signal changed) {
    if (field == value) {
        return;
    }
    field = value;
    emit(model->*changed)(field);
}

} // namespace

void LocalSettingViewModel::setLanguage(const QString& language) {
    assign(this, m_language, language, &LocalSettingViewModel::languageChanged);
}
void LocalSettingViewModel::setLiveBufferLength(int length) {
    assign(this, m_liveBufferLength, length, &LocalSettingViewModel::liveBufferLengthChanged);
}
void LocalSettingViewModel::setLocalRecordingPath(const QString& path) {
    assign(this, m_localRecordingPath, path, &LocalSettingViewModel::localRecordingPathChanged);
}
void LocalSettingViewModel::setLocalRecordingTime(int time) {
    assign(this, m_localRecordingTime, time, &LocalSettingViewModel::localRecordingTimeChanged);
}
void LocalSettingViewModel::setLocalRecordingFormat(int format) {
    assign(this, m_localRecordingFormat, format, &LocalSettingViewModel::localRecordingFormatChanged);
}
void LocalSettingViewModel::setAutoRegister(bool autoRegister) {
    assign(this, m_autoRegister, autoRegister, &LocalSettingViewModel::autoRegisterChanged);
}
void LocalSettingViewModel::setAutoRegisterId(const QString& id) {
    assign(this, m_autoRegisterId, id, &LocalSettingViewModel::autoRegisterIdChanged);
}
void LocalSettingViewModel::setAutoRegisterPassword(const QString& password) {
    assign(this, m_autoRegisterPassword, password, &LocalSettingViewModel::autoRegisterPasswordChanged);
}

void LocalSettingViewModel::saveSetting() {
    QLocalSettings* settings = QCoreServiceManager::Instance()->Settings();
    if (settings == nullptr) {
        return;
    }
    // No language chosen means the stored one stays; an empty name would start the next run
    // with no translation at all.
    if (m_language.isEmpty()) {
        // Goes through the setter so that bound views see the restored language. With "en" stored
        // and nothing chosen, the field becomes "en", the comparison below finds no change, and
        // the plain message is shown.
        setLanguage(settings->language());
    }
    // Read before setLanguage() overwrites it; afterwards the two would always be equal.
    const QString oldLanguage = settings->language();
    const bool isLanguageChange = oldLanguage != m_language;
    VLOG_DEBUG(kTag, "LocalSettingViewModel::saveSetting() language : {} language:{} isLanguageChange:{}",
               oldLanguage.toStdString(), m_language.toStdString(), isLanguageChange);
    settings->setLanguage(m_language);
    settings->setLocalRecordingPath(m_localRecordingPath);
    settings->setLocalRecordingTime(m_localRecordingTime);
    settings->setLocalRecordingFormat(m_localRecordingFormat);
    settings->setLiveBufferLength(m_liveBufferLength);
    settings->saveSetting();
    // Nothing restarts here; the flag passed with the message tells the receiver which case
    // applies.
    if (isLanguageChange) {
        emit showMessageBox(QCoreApplication::translate("VantoraLinguist", "The system restarts"), true);
    } else {
        emit showMessageBox(QCoreApplication::translate("VantoraLinguist", "Local settings changed"), false);
    }
}

// Switching auto-registration off also clears the credentials: (false, "user", "pw") leaves both
// strings empty here and in the stored settings.
void LocalSettingViewModel::savDeviceCredential(bool autoRegister, const QString& id, const QString& password) {
    setAutoRegister(autoRegister);
    setAutoRegisterId(autoRegister ? id : QString());
    setAutoRegisterPassword(autoRegister ? password : QString());
    QLocalSettings* settings = QCoreServiceManager::Instance()->Settings();
    // Without settings the fields above have still changed, but nothing is stored.
    if (settings == nullptr) {
        return;
    }
    // Only these three values are handed over, so unsaved edits to the language or recording
    // fields stay unsaved.
    settings->setAutoRegister(m_autoRegister);
    settings->setAutoRegisterId(m_autoRegisterId);
    settings->setAutoRegisterPassword(m_autoRegisterPassword);
    settings->saveSetting();
}
