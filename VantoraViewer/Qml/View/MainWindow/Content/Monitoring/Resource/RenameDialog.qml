import QtQuick 2.15

// Stands in for the trees' rename dialog until it lands: what the monitoring screen uses.
Item {
    id: renameDialog
    objectName: "renameDialog"
    property Item resourceView: null
    property Item layoutView: null

    function openFor(itemType, uuid, name) {}
}
