import QtQuick 2.15
import VantoraStyle 1.0

// A separator that takes no room while hidden.
VantoraMenuSeparator {
    property string name: ""
    objectName: name
    height: visible ? implicitHeight : 0
}
