import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0

// The tab on a split bar that folds its panel away or brings it back.
AbstractButton {
    id: foldButton
    property bool pointsLeft: true

    width: 14
    height: 48
    hoverEnabled: true
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        color: foldButton.hovered ? VantoraGui.contrast_07_grey : VantoraGui.contrast_08_dark_grey
        radius: 2
    }
    contentItem: Image {
        sourceSize: Qt.size(14, 14)
        fillMode: Image.Pad
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
        source: foldButton.pointsLeft ? "qrc:/Qml/View/MainWindow/Content/Monitoring/Resource/Image/arrow_left.svg"
                                      : "qrc:/Qml/View/MainWindow/Content/Monitoring/Resource/Image/arrow_right.svg"
    }
}
