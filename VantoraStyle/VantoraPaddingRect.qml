import QtQuick 2.15

// An empty area that keeps a fixed space in a layout.
Rectangle {
    implicitWidth: 10
    implicitHeight: 10
    color: "transparent"
}
