import QtQuick 2.15

// The window's keyboard shortcuts. The media controller's actions do nothing while their
// buttons are disabled; the layout keys need a grid.
Item {
    id: monitoringViewAction
    property Item monitoringView: null
    property Item mediaController: null
    readonly property Item grid: monitoringView ? monitoringView.selectedViewingGrid : null
    // A hidden screen (the login page shows) takes no keys.
    readonly property bool active: monitoringView !== null && monitoringView.visible
    readonly property string saveAsSequence: Qt.platform.os === "windows" ? "F12" : "Ctrl+Shift+S"

    Shortcut { enabled: monitoringViewAction.active; sequence: "Space"; onActivated: monitoringViewAction.mediaController.actionPlayPause() }
    Shortcut { enabled: monitoringViewAction.active; sequence: "Ctrl+Left"; onActivated: monitoringViewAction.mediaController.actionBackward() }
    Shortcut { enabled: monitoringViewAction.active; sequence: "Ctrl+Right"; onActivated: monitoringViewAction.mediaController.actionForward() }
    Shortcut { enabled: monitoringViewAction.active; sequences: ["Ctrl+Up", "+"]; onActivated: monitoringViewAction.mediaController.actionZoomIn() }
    Shortcut { enabled: monitoringViewAction.active; sequences: ["Ctrl+Down", "-"]; onActivated: monitoringViewAction.mediaController.actionZoomOut() }
    Shortcut { enabled: monitoringViewAction.active; sequence: "z"; onActivated: monitoringViewAction.mediaController.actionPreviousEvent() }
    Shortcut { enabled: monitoringViewAction.active; sequence: "x"; onActivated: monitoringViewAction.mediaController.actionNextEvent() }
    // The grid's save opens the dialog with the text "Layout" for a layout never stored.
    Shortcut {
        enabled: monitoringViewAction.active
        sequence: "Ctrl+S"
        onActivated: if (monitoringViewAction.grid) monitoringViewAction.grid.saveLayout()
    }
    Shortcut {
        enabled: monitoringViewAction.active
        sequence: monitoringViewAction.saveAsSequence
        onActivated: if (monitoringViewAction.grid) monitoringViewAction.grid.saveAsDialog()
    }
    Shortcut {
        enabled: monitoringViewAction.active
        sequence: "Ctrl+O"
        onActivated: if (monitoringViewAction.grid) monitoringViewAction.grid.openMediaDialog()
    }
    Shortcut {
        enabled: monitoringViewAction.active
        sequence: StandardKey.Refresh
        onActivated: if (monitoringViewAction.grid) monitoringViewAction.grid.setAutoFit(true)
    }
    // The platform's full-screen key; where the platform has none (plain X11, GNOME), F11.
    Shortcut { id: standardFullScreenKey; sequence: StandardKey.FullScreen; enabled: false }
    readonly property var fullScreenSequence: standardFullScreenKey.nativeText !== "" ? StandardKey.FullScreen : "F11"
    // The key as the hint and the menus name it.
    readonly property string fullScreenKeyText: fullScreenShortcut.nativeText
    Shortcut {
        id: fullScreenShortcut
        enabled: monitoringViewAction.active
        objectName: "fullScreenShortcut"
        sequence: monitoringViewAction.fullScreenSequence
        onActivated: monitoringViewAction.monitoringView.fullScreenKeyPressed()
    }
    Shortcut { enabled: monitoringViewAction.active; sequence: StandardKey.New; onActivated: monitoringViewAction.monitoringView.openNewTabTriggered() }
    Shortcut { enabled: monitoringViewAction.active; sequence: "Ctrl+W"; onActivated: monitoringViewAction.monitoringView.closeTabTriggered() }
}
