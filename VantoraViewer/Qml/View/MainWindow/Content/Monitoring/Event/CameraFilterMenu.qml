import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import "qrc:/VantoraStyle/MenuWidth.js" as MenuWidth

// The "channels" menu of both lists: all cameras, the cameras on the selected grid, or the
// focused camera. One mode at a time; choosing one emits modeChosen.
Menu {
    id: menu
    width: MenuWidth.widest(menu)

    // 0 all cameras, 1 on layout, 2 selected camera
    property int mode: 0
    signal modeChosen(int mode)

    background: Rectangle {
        implicitWidth: 180
        color: VantoraGui.menuItemColor
        border.color: VantoraGui.contrast_08_dark_grey
    }

    Repeater {
        model: [VantoraLinguist.allCameras, VantoraLinguist.onLayout_, VantoraLinguist.selectedCamera]
        delegate: CheckMenuItem {
            objectName: "cameraFilterItem" + index
            text: modelData
            chosen: menu.mode === index
            onTriggered: {
                menu.mode = index
                menu.modeChosen(index)
            }
        }
    }
}
