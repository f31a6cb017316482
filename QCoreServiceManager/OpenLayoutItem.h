#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One item about to be opened in a layout, as QML hands it over.
class OpenLayoutItem {
    Q_GADGET
    Q_PROPERTY(int itemTypeId MEMBER itemTypeId)
    Q_PROPERTY(QString itemType MEMBER itemType)
    Q_PROPERTY(QString itemId MEMBER itemId)
    Q_PROPERTY(QString subId MEMBER subId)
    Q_PROPERTY(QString name MEMBER name)
public:
    enum ItemTypeId { Channel = 0, Webpage = 1, LocalResource = 2, Layout = 3 };

    // Registers the gadget with the meta-type system as "OpenLayoutItem".
    static void Register();

    int itemTypeId = Channel;
    QString itemType; // "channel", "webpage", "localresource", "layout"
    QString itemId;   // the device id of a channel, else the web page or layout id
    QString subId;    // the channel id of a channel
    QString name;     // display name, filled from the cache
};

Q_DECLARE_METATYPE(OpenLayoutItem)
