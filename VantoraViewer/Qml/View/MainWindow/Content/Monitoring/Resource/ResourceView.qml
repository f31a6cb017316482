import QtQuick 2.15

// Stands in for the resource tree until its view lands: the properties and signals the
// monitoring screen uses, no behaviour.
Item {
    id: resourceView
    objectName: "resourceView"
    property bool treeDragStarted: false

    signal addNewGroup(var groupId)
    signal addNewVideoChannel(var deviceId, var channelId)
    signal addNewWebpage(var webpageId)
    signal addNewLocalFile(var localFileUrl)
    signal addNewItems(var dragItemListModel)
    signal selectLayout(var type, var name, var uuid, var layoutViewModel)
    signal openRenameDialog(var itemType, var uuid, var name)

    function applyChangeName(itemType, uuid, name) {}
}
