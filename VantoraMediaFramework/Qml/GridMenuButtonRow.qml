import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The row of icon buttons at the top of a tile menu.
Row {
    id: row

    property bool newTabShown: true
    property bool newWindowShown: true
    property bool editShown: true
    property bool removeShown: true
    property bool settingsShown: true

    signal newTab()
    signal newWindow()
    signal edit()
    signal remove()
    signal settings()

    height: 32
    leftPadding: 4

    GridMenuButton {
        objectName: "buttonNewTab"
        shown: row.newTabShown
        normalImage: VantoraImage.context_newtab
        toolTipText: VantoraLinguist.openInNewTab
        onClicked: row.newTab()
    }
    GridMenuButton {
        objectName: "buttonNewWindow"
        shown: row.newWindowShown
        normalImage: VantoraImage.context_newwindow
        toolTipText: VantoraLinguist.openInNewWindow
        onClicked: row.newWindow()
    }
    GridMenuButton {
        objectName: "buttonEdit"
        shown: row.editShown
        normalImage: VantoraImage.context_edit
        toolTipText: VantoraLinguist.edit
        onClicked: row.edit()
    }
    GridMenuButton {
        objectName: "buttonRemove"
        shown: row.removeShown
        normalImage: VantoraImage.context_remove
        toolTipText: VantoraLinguist.remove
        onClicked: row.remove()
    }
    GridMenuButton {
        objectName: "buttonSettings"
        shown: row.settingsShown
        normalImage: VantoraImage.context_settings
        toolTipText: VantoraLinguist.settings
        onClicked: row.settings()
    }
}
