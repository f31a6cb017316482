import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import "EventRule.js" as EventRule

// A slider and a list that show one value: the rule's waiting time in seconds (3 to 5), or
// with alarmMode the alarm-output interval as its choice index (0 off ... 5 on without end).
Item {
    id: root

    property bool alarmMode: false
    property int value: alarmMode ? 0 : 3
    readonly property int seconds: alarmMode ? EventRule.alarmDurationOfIndex(value) : value
    property alias label: labelText.text

    implicitWidth: 360
    implicitHeight: 40

    readonly property var choices: alarmMode
        ? [VantoraLinguist.off, "5 " + VantoraLinguist.sec, "10 " + VantoraLinguist.sec,
           "20 " + VantoraLinguist.sec, "30 " + VantoraLinguist.sec, VantoraLinguist.continious]
        : ["3 " + VantoraLinguist.sec, "4 " + VantoraLinguist.sec, "5 " + VantoraLinguist.sec]

    function indexOfValue() {
        return alarmMode ? value : EventRule.indexOfDuration(value)
    }
    function setFromIndex(index) {
        value = alarmMode ? index : EventRule.durationOfIndex(index)
    }

    Text {
        id: labelText
        objectName: "durationLabel"
        text: root.alarmMode ? "" : VantoraLinguist.duration
        visible: text.length > 0
        // As wide as the word in the chosen language; the slider takes what is left.
        width: visible ? implicitWidth : 0
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        color: root.enabled ? VantoraGui.contrast_02_light_grey : VantoraGui.contrast_06_grey
        font.pixelSize: 13
        elide: Text.ElideRight
    }

    VantoraSlider {
        id: slider
        objectName: "durationSlider"
        anchors { left: labelText.right; leftMargin: labelText.visible ? 12 : 0; right: list.left; rightMargin: 12
                  verticalCenter: parent.verticalCenter }
        from: root.alarmMode ? 0 : 3
        to: 5
        stepSize: 1
        snapMode: Slider.SnapAlways
        value: root.value
        onMoved: if (pressed) root.value = Math.round(value)
    }

    VantoraComboBox {
        id: list
        objectName: "durationList"
        width: 120
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        model: root.choices
        currentIndex: root.indexOfValue()
        onActivated: root.setFromIndex(index)
    }
}
