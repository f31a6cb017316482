#include "QLocalSettings.h"

#include "LocalSettingsFile.h"
#include "Logging.h"
#include "OwnerOnly.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QSysInfo>

#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kDefaultLanguage = QStringLiteral("English");
const QString kDefaultTestDeviceId = QStringLiteral("00000000-0000-0000-0000-000000000000");
const QString kDefaultTestCameraId = QStringLiteral("1");

QString documentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

// "viewer_settings.ini" keeps its key in "viewer_settings.key" in the same folder.
QString keyFileFor(const QString& fileName) {
    const QFileInfo info(fileName);
    return info.absolutePath() + "/" + info.completeBaseName() + ".key";
}

const char* boolText(bool value) { return value ? "true" : "false"; }

constexpr const char* kTag = "[SETTINGS] ";
// The file-path line of loadSetting goes to Qt's own message output, not to the logger.
Q_LOGGING_CATEGORY(lcSettings, "vantora.settings")

void dropped(const QSettings& settings, const char* key) {
    // The key only: the value may be a sealed password.
    VLOG_WARN(kTag, "viewer settings: {}/{} cannot be read, its default is used", settings.group().toStdString(), key);
}

// Each value is read as its own type; one that is not (a damaged file, a hand edit) is
// dropped with a log line and the default stands.
QString textValue(const QSettings& settings, const char* key, const QString& fallback = QString()) {
    const QVariant value = settings.value(QLatin1String(key));
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return fallback;
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        dropped(settings, key);
        return fallback;
    }
}

QByteArray bytesValue(const QSettings& settings, const char* key) {
    const QVariant value = settings.value(QLatin1String(key));
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return value.toByteArray();
    default:
        dropped(settings, key);
        return {};
    }
}

int intValue(const QSettings& settings, const char* key, int fallback, int minimum = INT_MIN) {
    const QVariant value = settings.value(QLatin1String(key));
    if (!value.isValid()) {
        return fallback;
    }
    bool ok = false;
    const int number = value.userType() == QMetaType::QString || value.userType() == QMetaType::Int ? value.toInt(&ok) : 0;
    if (!ok || number < minimum) {
        dropped(settings, key);
        return fallback;
    }
    return number;
}

bool boolValue(const QSettings& settings, const char* key, bool fallback) {
    const QVariant value = settings.value(QLatin1String(key));
    if (!value.isValid()) {
        return fallback;
    }
    if (value.userType() == QMetaType::Bool) {
        return value.toBool();
    }
    const QString text = value.userType() == QMetaType::QString ? value.toString().trimmed() : QString();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1")) {
        return true;
    }
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0")) {
        return false;
    }
    dropped(settings, key);
    return fallback;
}

// viewer_settings.ini is read and written by the program's own bounded reader: Qt's INI
// reader aborts the program on a damaged "@Variant" value.
QSettings::Format fileFormat(QSettings::Format format) {
    return format == QSettings::IniFormat ? LocalSettingsFile::Format() : format;
}

} // namespace

QLocalSettings::QLocalSettings(QString fileName, QSettings::Format format, QObject* parent)
    : QObject(parent), m_fileName(std::move(fileName)), m_format(fileFormat(format)), m_sealer(keyFileFor(m_fileName)) {
    m_machineKey = QString::fromUtf8(QSysInfo::machineUniqueId());
    m_crypto.Init(m_machineKey);
}

QLocalSettings::~QLocalSettings() = default;

void QLocalSettings::registerListType() {
    static const bool registered = [] {
        qRegisterMetaType<QList<QStringList>>("QList<QStringList>");
        qRegisterMetaTypeStreamOperators<QList<QStringList>>("QList<QStringList>");
        return true;
    }();
    (void)registered;
}

void QLocalSettings::guardFile() const {
    const QFileInfo info(m_fileName);
    Vantora::Library::MakeOwnerOnlyFolder(QFile::encodeName(info.absolutePath()).toStdString());
    const QByteArray path = QFile::encodeName(m_fileName);
    // QSettings keeps the permissions of a file that exists, so one made owner-only stays so.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
        ::close(fd);
    }
    ::chmod(path.constData(), S_IRUSR | S_IWUSR);
}

QVariant QLocalSettings::sealed(const QString& secret) const {
    if (secret.isEmpty()) {
        return QString();
    }
    const QByteArray value = m_sealer.Seal(secret);
    // Never the plain text: without a key the value is left empty.
    return value.isEmpty() ? QVariant(QString()) : QVariant(value);
}

QString QLocalSettings::opened(const QByteArray& stored) {
    if (stored.isEmpty()) {
        return {};
    }
    if (SealedSecret::IsMarked(stored)) {
        QString text;
        return m_sealer.Open(stored, text) ? text : QString();
    }
    return m_crypto.Decrypt(stored);
}

void QLocalSettings::loadSetting() {
    qCDebug(lcSettings).noquote() << "QLocalSettings::loadSetting() file path : " + m_fileName + " Exist:" +
                              boolText(QFileInfo::exists(m_fileName));
    QSettings settings(m_fileName, m_format);

    settings.beginGroup("Login");
    m_id = textValue(settings, "ID");
    m_password = opened(bytesValue(settings, "Password"));
    m_savePassword = boolValue(settings, "SavePassword", false);
    m_autoLogin = boolValue(settings, "AutoLogin", false);
    m_licenseAgreed = boolValue(settings, "LicenseAgreed", false);
    settings.endGroup();

    settings.beginGroup("Main");
    m_language = textValue(settings, "Language", kDefaultLanguage);
    m_localRecordingPath = textValue(settings, "LocalRecordingPath", documentsFolder());
    m_localRecordingTime = intValue(settings, "LocalRecordingTime", m_defaultRecordingTime);
    m_localRecordingFormat = intValue(settings, "LocalRecordingFormat", m_defaultRecordingFormat);
    m_liveBufferLength = intValue(settings, "LiveBufferLength", m_defaultLiveBufferLength, 0);
    m_maxLayoutVideoItems = intValue(settings, "MaxLayoutVideoItems", m_maxLayoutVideoItems.load());
    m_maxLayoutWebItems = intValue(settings, "MaxLayoutWebItems", m_maxLayoutWebItems.load());
    m_mediaReconnectPeriod = intValue(settings, "MediaReconnectPeriod", 10);
    m_dpiPassThrough = boolValue(settings, "DpiPassThrough", false);
    settings.endGroup();

    settings.beginGroup("Device");
    m_autoRegisterId = textValue(settings, "AutoRegisterId");
    m_autoRegister = boolValue(settings, "AutoRegister", false);
    m_autoRegisterPassword = m_autoRegister ? opened(bytesValue(settings, "AutoRegisterPassword")) : QString();
    settings.endGroup();

    settings.beginGroup("Event");
    m_eventTestVisible = boolValue(settings, "EventTestVisible", false);
    m_maxEventCount = intValue(settings, "MaxEventCount", 1000);
    m_eventTestDeviceId = textValue(settings, "EventTestDeviceId", kDefaultTestDeviceId);
    m_eventTestChannelId = textValue(settings, "EventTestCameraId", kDefaultTestCameraId);
    settings.endGroup();

    VLOG_DEBUG(kTag, "QLocalSettings::LoadSetting() Main: language={}, localPath={}, passThrough={}",
               m_language.toStdString(), m_localRecordingPath.toStdString(), boolText(m_dpiPassThrough));
}

void QLocalSettings::saveSetting() {
    VLOG_DEBUG(kTag, "QLocalSettings::saveSetting() file path : {} {}", m_fileName.toStdString(),
               m_localRecordingPath.toStdString());
    guardFile();
    {
        QSettings settings(m_fileName, m_format);

        settings.beginGroup("Login");
        settings.setValue("ID", m_id);
        settings.setValue("Password", sealed(m_password));
        settings.setValue("SavePassword", m_savePassword.load());
        settings.setValue("AutoLogin", m_autoLogin.load());
        settings.endGroup();

        settings.beginGroup("Main");
        settings.setValue("Language", m_language);
        settings.setValue("LocalRecordingPath", m_localRecordingPath);
        settings.setValue("LocalRecordingTime", m_localRecordingTime.load());
        settings.setValue("LocalRecordingFormat", m_localRecordingFormat.load());
        settings.setValue("LiveBufferLength", m_liveBufferLength.load());
        settings.setValue("MaxLayoutVideoItems", m_maxLayoutVideoItems.load());
        settings.setValue("MaxLayoutWebItems", m_maxLayoutWebItems.load());
        settings.setValue("MediaReconnectPeriod", m_mediaReconnectPeriod.load());
        settings.setValue("DpiPassThrough", m_dpiPassThrough.load());
        settings.endGroup();

        settings.beginGroup("Device");
        settings.setValue("AutoRegisterId", m_autoRegisterId);
        // Read back only while AutoRegister is set, so only then is it kept.
        settings.setValue("AutoRegisterPassword", m_autoRegister ? sealed(m_autoRegisterPassword) : QVariant(QString()));
        settings.setValue("AutoRegister", m_autoRegister.load());
        settings.endGroup();

        settings.beginGroup("Event");
        settings.setValue("EventTestVisible", m_eventTestVisible.load());
        settings.setValue("MaxEventCount", m_maxEventCount.load());
        settings.setValue("EventTestDeviceId", m_eventTestDeviceId);
        settings.setValue("EventTestCameraId", m_eventTestChannelId);
        settings.endGroup();
        settings.sync();
    }
    guardFile();
    VLOG_DEBUG(kTag, "QLocalSettings::saveSetting() : {} {}", m_language.toStdString(), m_localRecordingPath.toStdString());
}

void QLocalSettings::reset() {
    VLOG_DEBUG(kTag, "QLocalSettings::resetCredential() start");
    m_id.clear();
    m_password.clear();
    m_savePassword = false;
    m_autoLogin = false;
    m_language = kDefaultLanguage;
    m_localRecordingPath = documentsFolder();
    m_autoRegisterId.clear();
    m_autoRegisterPassword.clear();
    m_autoRegister = false;
    m_localRecordingTime = m_defaultRecordingTime;
    m_localRecordingFormat = m_defaultRecordingFormat;
    m_liveBufferLength = m_defaultLiveBufferLength;
    saveSetting();
    VLOG_DEBUG(kTag, "QLocalSettings::resetCredential() end");
}

void QLocalSettings::setId(QString id) { m_id = std::move(id); }
void QLocalSettings::setLoginId(QString loginId) { m_loginId = std::move(loginId); }
void QLocalSettings::setPassword(QString password) { m_password = std::move(password); }
void QLocalSettings::setSavePassword(bool savePassword) { m_savePassword = savePassword; }
void QLocalSettings::setAutoLogin(bool autoLogin) { m_autoLogin = autoLogin; }
void QLocalSettings::setLanguage(QString language) { m_language = std::move(language); }
void QLocalSettings::setLiveBufferLength(int length) { m_liveBufferLength = length; }
void QLocalSettings::setLocalRecordingPath(QString path) { m_localRecordingPath = std::move(path); }
void QLocalSettings::setLocalRecordingTime(int minutes) { m_localRecordingTime = minutes; }
void QLocalSettings::setLocalRecordingFormat(int format) { m_localRecordingFormat = format; }
void QLocalSettings::setAutoRegisterId(QString id) { m_autoRegisterId = std::move(id); }
void QLocalSettings::setAutoRegisterPassword(QString password) { m_autoRegisterPassword = std::move(password); }
void QLocalSettings::setAutoRegister(bool autoRegister) { m_autoRegister = autoRegister; }

void QLocalSettings::setLicenseAgreed() {
    m_licenseAgreed = true;
    guardFile();
    {
        QSettings settings(m_fileName, m_format);
        settings.setValue("Login/LicenseAgreed", true);
        settings.sync();
    }
    guardFile();
}

namespace {

template <typename List>
void loadList(const QString& fileName, QSettings::Format format, const QString& group, const QString& key,
              List& out) {
    QSettings settings(fileName, format);
    settings.beginGroup(group);
    QVariant value = settings.value(key);
    settings.endGroup();
    const int type = qMetaTypeId<List>();
    // A list of texts may come as its one text; any other type is not the list.
    const bool readable = value.userType() == type ||
                          (value.userType() == QMetaType::QString && type == QMetaType::QStringList);
    if (readable && value.convert(type)) {
        out = value.value<List>();
        return;
    }
    if (value.isValid()) {
        VLOG_WARN(kTag, "viewer settings: {}/{} cannot be read, an empty list is used", group.toStdString(),
                  key.toStdString());
    }
    out = List();
}

} // namespace

void QLocalSettings::saveList(const QString& group, const QString& key, const QVariant& value) {
    guardFile();
    {
        QSettings settings(m_fileName, m_format);
        settings.beginGroup(group);
        settings.setValue(key, value);
        settings.endGroup();
        settings.sync();
    }
    guardFile();
}

void QLocalSettings::saveLayouts(const QString& key, const QList<QStringList>& layouts) {
    registerListType();
    saveList("Layout", key, QVariant::fromValue(layouts));
}

void QLocalSettings::loadLayouts(const QString& key, QList<QStringList>& layouts) {
    registerListType();
    loadList(m_fileName, m_format, "Layout", key, layouts);
}

void QLocalSettings::saveScreen(const QString& key, const QStringList& screen) {
    saveList("Screen", key, screen);
}

void QLocalSettings::loadScreen(const QString& key, QStringList& screen) {
    loadList(m_fileName, m_format, "Screen", key, screen);
}

void QLocalSettings::saveWindowPosition(const QString& key, const QStringList& positions) {
    saveList("WindowPosition", key, positions);
}

void QLocalSettings::loadWindowPosition(const QString& key, QStringList& positions) {
    loadList(m_fileName, m_format, "WindowPosition", key, positions);
}
