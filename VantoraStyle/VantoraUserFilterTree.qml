import QtQuick 2.15
import VantoraLanguage 1.0

// User tree with search and the all-users switch; the built-in "Service" user is shown
// by its text id.
SelectionTreeBase {
    id: root

    property alias allUser: root.allChecked
    property alias selectedUserValue: root.selectedValue

    signal selectedUserChanged()

    function unCheckItem(name) {
        if (treeModel)
            selectIndex(treeModel.mapFromSource(treeModel.sourceModel.getIndexByValue(name)), false)
    }

    allText: VantoraLinguist.allUsers
    rowText: function(payload) {
        if (!payload)
            return ""
        var name = String(payload.displayName)
        if (payload.itemType === 13)
            return VantoraLinguist.users
        return name === "Service" ? VantoraLinguist.service : name
    }
    rowIcon: function(payload) {
        if (!payload)
            return ""
        return payload.itemType === 14 ? VantoraImage.user_group_normal : VantoraImage.user_normal
    }
    onSelectionUpdated: selectedUserChanged()
}
