#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// The channel key for QML, as the singleton ChannelKeys of the media module: views join and
// split keys only through it, so that they read a key as the C++ side does.
class ChannelKeys : public QObject {
    Q_OBJECT
public:
    explicit ChannelKeys(QObject* parent = nullptr) : QObject(parent) {}

    // Registers the singleton ChannelKeys in the module uri (once; later calls do nothing).
    static void registerQml(const char* uri);

    // { valid, deviceId, channelId } of key; both ids are empty when key names no channel.
    Q_INVOKABLE QVariantMap parse(const QString& key) const;
    Q_INVOKABLE QString join(const QString& deviceId, const QString& channelId) const;
};
