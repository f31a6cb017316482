import QtQuick 2.15
import VantoraStyle 1.0

// A port input: whole numbers 1 to 65535, 80 at first.
VantoraTextField {
    id: control
    implicitWidth: 80
    text: "80"
    inputMethodHints: Qt.ImhDigitsOnly
    validator: IntValidator { bottom: 1; top: 65535 }
}
