/*
 * Exposes the C++ channel key parser and joiner to QML as a singleton, passing both calls straight
 * to ChannelKey and keeping no state of its own.
 */
#include "ViewModel/ChannelKeys.h"

#include "ChannelKey.h"

#include <QtQml>

void ChannelKeys::registerQml(const char* uri) {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    // The callback runs when an engine first needs the singleton, and that engine then owns and
    // deletes the object.
    qmlRegisterSingletonType<ChannelKeys>(uri, 1, 0, "ChannelKeys",
                                          [](QQmlEngine*, QJSEngine*) -> QObject* { return new ChannelKeys(); });
}

QVariantMap ChannelKeys::parse(const QString& key) const {
    const Vantora::Library::ChannelKey channel = Vantora::Library::ChannelKey::parse(key);
    return QVariantMap{{QStringLiteral("valid"), channel.isValid()},
                       {QStringLiteral("deviceId"), channel.deviceId()},
                       {QStringLiteral("channelId"), channel.channelId()}};
}

QString ChannelKeys::join(const QString& deviceId, const QString& channelId) const {
    return Vantora::Library::ChannelKey::join(deviceId, channelId);
}
