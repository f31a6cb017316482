import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import "Notification"
import "qrc:/VantoraStyle/MenuWidth.js" as MenuWidth

// The right end of the header: notifications, the user's logout menu and the manual.
Row {
    id: utilityView
    objectName: "utilityView"
    spacing: 14

    readonly property int notificationCount: notificationViewModel.eventListModel.count

    function alarmText(sourceName, alarmType) {
        return "[" + sourceName + "] " + notificationViewModel.alarmTitle(alarmType)
    }

    Connections {
        target: notificationViewModel
        function onNewSystemAlarmReceived(sourceName, alarmType) {
            if (notificationPopup.opened)
                return
            alarmToolTip.text = utilityView.alarmText(sourceName, alarmType)
            alarmToolTip.open()
        }
    }

    VantoraImageButton {
        id: bellButton
        objectName: "notificationButton"
        anchors.verticalCenter: parent.verticalCenter
        readonly property bool empty: utilityView.notificationCount === 0
        normalImage: empty ? "qrc:/Qml/View/MainWindow/Header/Image/notification_empty.svg"
                           : "qrc:/Qml/View/MainWindow/Header/Image/notification_normal.svg"
        hoverImage: empty ? normalImage : "qrc:/Qml/View/MainWindow/Header/Image/notification_hover.svg"
        onClicked: {
            if (menuViewModel.LoginStatus && !empty)
                notificationPopup.open()
        }

        ToolTip {
            id: alarmToolTip
            objectName: "alarmToolTip"
            y: bellButton.height + 6
            x: bellButton.width - width
            // A long recorder name wraps inside the window instead of running past its edge.
            width: Math.min(implicitWidth, (utilityView.Window.width > 0 ? utilityView.Window.width : implicitWidth) - 2 * margins)
            timeout: 5000
            contentItem: Text {
                text: alarmToolTip.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: VantoraGui.contrast_02_light_grey
                font.pixelSize: 12
            }
            background: Rectangle {
                color: VantoraGui.contrast_09_dark
                border.color: VantoraGui.contrast_07_grey
            }
        }
        NotificationView {
            id: notificationPopup
            objectName: "notificationPopup"
            y: bellButton.height + 10
            x: bellButton.width - width
            onOpened: alarmToolTip.close()
        }
    }

    VantoraImageButton {
        id: userButton
        objectName: "userButton"
        anchors.verticalCenter: parent.verticalCenter
        normalImage: VantoraImage.user_normal
        hoverImage: VantoraImage.user_hover
        onClicked: {
            if (menuViewModel.LoginStatus)
                userMenu.open()
        }

        Menu {
            id: userMenu
            width: MenuWidth.widest(userMenu)
            objectName: "userMenu"
            // Beside the button, inside the header: below it the menu would cover the right
            // panel's tab headers.
            y: (userButton.height - height) / 2
            x: -width - 8
            background: Rectangle {
                implicitWidth: 180
                color: VantoraGui.menuItemColor
                border.color: VantoraGui.contrast_08_dark_grey
            }
            VantoraMenuItem {
                objectName: "logoutMenuItem"
                text: VantoraLinguist.logout + " (" + loginViewModel.loginId + ")"
                onTriggered: loginViewModel.logoutExecute()
            }
        }
    }

    VantoraImageButton {
        objectName: "manualButton"
        anchors.verticalCenter: parent.verticalCenter
        normalImage: VantoraImage.setup_question_normal
        hoverImage: VantoraImage.setup_question_hover
        onClicked: mainViewModel.openManual()
    }
}
