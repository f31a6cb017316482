import QtQuick 2.15

// The PTZ control's centre cross.
Item {
    Rectangle { anchors.centerIn: parent; width: parent.width * 0.8; height: Math.max(2, parent.height * 0.12); color: "white"; radius: height / 2 }
    Rectangle { anchors.centerIn: parent; height: parent.height * 0.8; width: Math.max(2, parent.width * 0.12); color: "white"; radius: width / 2 }
}
