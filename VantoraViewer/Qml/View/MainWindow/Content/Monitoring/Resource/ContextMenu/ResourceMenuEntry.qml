import QtQuick 2.15
import VantoraStyle 1.0

// A menu entry that takes no room while hidden.
VantoraMenuItem {
    property string name: ""
    objectName: name + "Entry"
    height: visible ? implicitHeight : 0
}
