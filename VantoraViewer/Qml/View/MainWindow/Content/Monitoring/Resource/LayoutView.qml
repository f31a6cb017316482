import QtQuick 2.15

// Stands in for the layout tree until its view lands: the properties, signals and functions
// the monitoring screen uses, no behaviour.
Item {
    id: layoutView
    objectName: "layoutView"
    property bool treeDragStarted: false

    signal addNewGroup(var groupId)
    signal addNewVideoChannel(var deviceId, var channelId)
    signal addNewWebpage(var webpageId)
    signal addNewLocalFile(var localFileUrl)
    signal addNewItems(var dragItemListModel)
    signal selectLayout(var type, var name, var uuid, var layoutViewModel)
    signal openRenameDialog(var itemType, var uuid, var name)

    function applyChangeName(itemType, uuid, name) {}
    function openLayout(layoutId) {}
    function tabClosedWithoutSave(closedLayouts) {}
    function addLayoutItems(layoutId, items) {}
    function removeLayoutItems(layoutId, itemIds) {}
    function updateLayoutItems(layoutId, items) {}
    function updateLayoutProperty(layoutId, layoutModel) {}
}
