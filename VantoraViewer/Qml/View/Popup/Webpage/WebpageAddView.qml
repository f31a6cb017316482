import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0

// The web-page editor: name, address and optional digest credentials. Every box writes the
// window's web-page editor ("webpageAddViewModel") as the operator types; OK saves and closes,
// unless the address is refused. The password box starts empty: a stored password is never
// shown, and an empty box keeps it.
VantoraPopupWindowBase {
    id: editor
    objectName: "webpageAddView"

    property var viewModel: typeof webpageAddViewModel !== "undefined" ? webpageAddViewModel : null
    readonly property alias nameBox: nameBox
    readonly property alias urlBox: urlBox
    readonly property alias authCheck: authCheck
    readonly property alias userIdBox: userIdBox
    readonly property alias passwordBox: passwordBox
    readonly property alias messageDialog: messageDialog

    applyButtonText: VantoraLinguist.ok
    cancelButtonText: VantoraLinguist.cancel
    minmaxButtonVisible: false
    resizeEnabled: false
    width: 480
    height: 400
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    // The resource panel's "Add web page".
    function openNew() {
        if (!viewModel)
            return
        viewModel.resetModel()
        title = VantoraLinguist.newWebpage
        load()
        show()
        requestActivate()
    }

    // A web page's settings, from the resource panel or a web tile.
    function openEdit(webpageId) {
        if (!viewModel)
            return
        viewModel.setWebpage(webpageId)
        title = VantoraLinguist.modifyWebpage
        load()
        show()
        requestActivate()
    }

    function load() {
        nameBox.text = viewModel.webpageName
        urlBox.text = viewModel.url
        authCheck.checked = viewModel.useAuth
        userIdBox.text = viewModel.userId
        passwordBox.text = viewModel.userPassword
    }

    onApplyButtonClicked: {
        if (viewModel && viewModel.saveWebpage())
            close()
    }

    Connections {
        target: editor.viewModel
        function onResultMessage(message) {
            messageDialog.message = message
            messageDialog.show()
        }
    }

    Grid {
        anchors { fill: parent; margins: 24 }
        columns: 2
        columnSpacing: 16
        rowSpacing: 16
        verticalItemAlignment: Grid.AlignVCenter

        VantoraLabel { width: 110; text: VantoraLinguist.name }
        VantoraTextBox {
            id: nameBox
            objectName: "webpageNameBox"
            width: 300
            placeholderText: VantoraLinguist.enterNameMessage
            onTextChanged: if (editor.viewModel) editor.viewModel.webpageName = text
        }

        VantoraLabel { width: 110; text: "URL" }
        VantoraTextBox {
            id: urlBox
            objectName: "webpageUrlBox"
            width: 300
            placeholderText: "http://"
            onTextChanged: if (editor.viewModel) editor.viewModel.url = text
        }

        VantoraLabel { width: 110; text: VantoraLinguist.digestAuthorization; wrapMode: Text.Wrap; elide: Text.ElideNone }
        VantoraCheckBox {
            id: authCheck
            objectName: "webpageAuthCheck"
            text: VantoraLinguist.enable
            checked: editor.viewModel ? editor.viewModel.useAuth : false
            onClicked: {
                if (!editor.viewModel)
                    return
                editor.viewModel.useAuth = checked
                if (!checked) {
                    userIdBox.text = ""
                    passwordBox.text = ""
                }
            }
        }

        VantoraLabel { width: 110; text: VantoraLinguist.id_ }
        VantoraTextBox {
            id: userIdBox
            objectName: "webpageUserIdBox"
            width: 300
            enabled: authCheck.checked
            onTextChanged: if (editor.viewModel) editor.viewModel.userId = text
        }

        VantoraLabel { width: 110; text: VantoraLinguist.password }
        VantoraPasswordBox {
            id: passwordBox
            objectName: "webpagePasswordBox"
            width: 300
            enabled: authCheck.checked
            onTextChanged: if (editor.viewModel) editor.viewModel.userPassword = text
        }
    }

    VantoraMessageDialog {
        id: messageDialog
        objectName: "webpageMessageDialog"
        applyButtonText: VantoraLinguist.ok
    }
}
