import QtQuick 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The end-user agreement, shown until it is accepted; there is no way to decline.
Rectangle {
    id: licenseView
    objectName: "licenseAgreementView"
    color: VantoraGui.contrast_10_dark

    Column {
        anchors.centerIn: parent
        width: 720
        spacing: 16

        Text {
            objectName: "licenseTitle"
            text: VantoraLinguist.licenseAgreement
            color: VantoraGui.contrast_02_light_grey
            font.pixelSize: 22
            font.bold: true
        }
        Text {
            objectName: "licenseIntro"
            width: parent.width
            text: VantoraLinguist.licenseWarn
            color: VantoraGui.contrast_02_light_grey
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }
        Rectangle {
            width: parent.width
            height: 360
            color: VantoraGui.contrast_09_dark
            border.color: VantoraGui.borderColor

            ScrollView {
                anchors { fill: parent; margins: 12 }
                clip: true
                Text {
                    objectName: "licenseText"
                    width: 690
                    wrapMode: Text.Wrap
                    color: VantoraGui.contrast_02_light_grey
                    font.pixelSize: 12
                    text: "END-USER LICENSE AGREEMENT\n\n"
                          + "This program is licensed, not sold. You may install and use it to view and manage "
                          + "video from the recorders and cameras you are entitled to use.\n\n"
                          + "You may not copy, modify, reverse engineer or redistribute the program except as "
                          + "the law expressly permits.\n\n"
                          + "The program is provided \"as is\", without warranty of any kind. The licensor is not "
                          + "liable for any damage arising from its use, to the extent the law allows.\n\n"
                          + "Recording and viewing video may be regulated where you use the program; you are "
                          + "responsible for complying with those rules."
                }
            }
        }
        VantoraCheckBox {
            id: acceptCheck
            objectName: "acceptCheck"
            text: VantoraLinguist.licenseAccept
        }
        VantoraOrangeButton {
            objectName: "okButton"
            anchors.right: parent.right
            width: 120
            text: VantoraLinguist.ok
            enabled: acceptCheck.checked
            onClicked: mainViewModel.setLicenseAgreed()
        }
    }
}
