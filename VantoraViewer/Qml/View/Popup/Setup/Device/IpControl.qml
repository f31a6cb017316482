import QtQuick 2.15
import VantoraStyle 1.0

// An IPv4 address input: four dot-separated numbers of 0 to 255, each in one or two digits or
// in three from 100 to 255.
VantoraTextField {
    id: control
    implicitWidth: 140
    inputMethodHints: Qt.ImhPreferNumbers
    validator: RegularExpressionValidator {
        regularExpression: /^((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[0-9]{1,2})\.){3}(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[0-9]{1,2})$/
    }
}
