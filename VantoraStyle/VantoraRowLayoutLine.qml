import QtQuick 2.15
import QtQuick.Layouts 1.15

// A full-width line between rows of a form.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: VantoraGui.color_setup_line
}
