#include "QLocalSettings.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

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

} // namespace

QLocalSettings::QLocalSettings(QString fileName, QSettings::Format format, QObject* parent)
    : QObject(parent), m_fileName(std::move(fileName)), m_format(format), m_sealer(keyFileFor(m_fileName)) {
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
    QDir().mkpath(info.absolutePath());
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
    qDebug().noquote() << "QLocalSettings::loadSetting() file path : " + m_fileName + " Exist:" +
                              boolText(QFileInfo::exists(m_fileName));
    QSettings settings(m_fileName, m_format);

    settings.beginGroup("Login");
    m_id = settings.value("ID").toString();
    m_password = opened(settings.value("Password").toByteArray());
    m_savePassword = settings.value("SavePassword", false).toBool();
    m_autoLogin = settings.value("AutoLogin", false).toBool();
    m_licenseAgreed = settings.value("LicenseAgreed", false).toBool();
    settings.endGroup();

    settings.beginGroup("Main");
    m_language = settings.value("Language", kDefaultLanguage).toString();
    m_localRecordingPath = settings.value("LocalRecordingPath", documentsFolder()).toString();
    m_localRecordingTime = settings.value("LocalRecordingTime", m_defaultRecordingTime).toInt();
    m_localRecordingFormat = settings.value("LocalRecordingFormat", m_defaultRecordingFormat).toInt();
    m_liveBufferLength = static_cast<int>(settings.value("LiveBufferLength", m_defaultLiveBufferLength).toUInt());
    m_maxLayoutVideoItems = settings.value("MaxLayoutVideoItems", m_maxLayoutVideoItems.load()).toInt();
    m_maxLayoutWebItems = settings.value("MaxLayoutWebItems", m_maxLayoutWebItems.load()).toInt();
    m_mediaReconnectPeriod = settings.value("MediaReconnectPeriod", 10).toInt();
    m_dpiPassThrough = settings.value("DpiPassThrough", false).toBool();
    settings.endGroup();

    settings.beginGroup("Device");
    m_autoRegisterId = settings.value("AutoRegisterId").toString();
    m_autoRegister = settings.value("AutoRegister", false).toBool();
    m_autoRegisterPassword = m_autoRegister ? opened(settings.value("AutoRegisterPassword").toByteArray()) : QString();
    settings.endGroup();

    settings.beginGroup("Event");
    m_eventTestVisible = settings.value("EventTestVisible", false).toBool();
    m_maxEventCount = settings.value("MaxEventCount", 1000).toInt();
    m_eventTestDeviceId = settings.value("EventTestDeviceId", kDefaultTestDeviceId).toString();
    m_eventTestChannelId = settings.value("EventTestCameraId", kDefaultTestCameraId).toString();
    settings.endGroup();

    qDebug().noquote() << "QLocalSettings::LoadSetting() Main: language=" + m_language + ", localPath=" +
                              m_localRecordingPath + ", passThrough=" + boolText(m_dpiPassThrough);
}

void QLocalSettings::saveSetting() {
    qDebug().noquote() << "QLocalSettings::saveSetting() file path : " + m_fileName + " " + m_localRecordingPath;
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
    qDebug().noquote() << "QLocalSettings::saveSetting() :" << m_language << m_localRecordingPath;
}

void QLocalSettings::reset() {
    qDebug().noquote() << "QLocalSettings::resetCredential() start";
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
    qDebug().noquote() << "QLocalSettings::resetCredential() end";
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
    if (value.isValid() && (value.userType() == type || value.convert(type))) {
        out = value.value<List>();
    } else {
        out = List();
    }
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
