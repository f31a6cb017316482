import QtQuick 2.15
import QtQuick.Window 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import "MainWindow/Header"
import "MainWindow/Header/LayoutNavigator"
import "MainWindow/Content/Monitoring"
import "qrc:/Qml/View/Popup"
import "qrc:/Qml/View/Popup/Setup/Device"
import Vantora.Define 1.0
import "qrc:/Qml/View/Popup/EventSearch"
import "qrc:/Qml/View/Popup/Webpage"
import "qrc:/Qml/View/Popup/Sequence"
import VantoraSingletonPopup 1.0
import VantoraMediaFramework 1.0
import "qrc:/VantoraStyle/WindowPlacement.js" as Placement
import "MainWindow"

// One top-level window of the program. The window manager reaches it through its
// mainViewModel. Frameless, it brings its own controls: the header holds the logo, the layout
// tabs while the monitoring view shows and the window buttons, and moves the window by its
// empty part; the borders resize it.
Window {
    id: mainWindow
    objectName: "mainWindow"
    flags: Qt.Window | Qt.FramelessWindowHint
    width: 1280
    height: 720
    minimumWidth: 1280
    minimumHeight: 720
    title: qsTr("Vantora Viewer")
    color: VantoraGui.contrast_10_dark
    visible: true

    // The monitoring view and the layout tabs show together, never over a full-window page.
    property bool monitoringShown: false

    // The main view model's viewer mode as this window last took it, and the one before.
    property int viewerMode: MainViewModel.Windowed
    property int lastViewerMode: MainViewModel.Windowed
    // Full screen hides the header and the resize borders until it ends.
    property bool fullScreenShown: false
    // Where the window was when full screen began: where leaving it returns to, and what a
    // logout or exit in full screen saves.
    property point fullScreenReturnPosition: Qt.point(0, 0)
    // Set while the program itself closes this window; any other close asks first.
    property bool closedByProgram: false

    // The monitoring view's switch: full screen, or back to the mode before it.
    function setFullScreen(onOff) {
        fullScreenShown = onOff
        if (onOff)
            mainViewModel.viewerMode = MainViewModel.FullScreen
        else
            mainViewModel.viewerMode = lastViewerMode === MainViewModel.FullScreen ? MainViewModel.Windowed : lastViewerMode
    }

    function applyViewerMode(mode) {
        switch (mode) {
        case MainViewModel.Maximized: mainWindow.visibility = Window.Maximized; break
        case MainViewModel.Minimized: mainWindow.visibility = Window.Minimized; break
        case MainViewModel.FullScreen: mainWindow.visibility = Window.FullScreen; break
        default: mainWindow.visibility = Window.Windowed; break
        }
    }

    // The header's minimise, maximise and normalise, and its double click.
    function minimize() { mainViewModel.viewerMode = MainViewModel.Minimized }
    function toggleMaximized() {
        mainViewModel.viewerMode = viewerMode === MainViewModel.Maximized ? MainViewModel.Windowed : MainViewModel.Maximized
    }

    // The header's close: with other windows open the user chooses between closing this one
    // and ending the program; the last window ends it at once.
    function closeRequested() {
        if (windowHandler.windowCount() > 1) {
            if (!closeDialog)
                closeDialog = closeDialogComponent.createObject(mainWindow)
            mainWindow.showOwned(closeDialog)
        } else
            windowHandler.exitProgram()
    }
    function closeThisWindow() {
        closedByProgram = true
        mainWindow.close()
        windowHandler.destroyWindow(windowGuid)
    }
    // The window manager's own close (its keys or menu) asks as the header's button does.
    onClosing: {
        if (closedByProgram)
            return
        close.accepted = false
        Qt.callLater(closeRequested)
    }

    // A maximise or restore made by the window manager becomes the viewer mode that logout and
    // exit save. The platform passes through states on its way (maximised to full screen goes
    // by windowed), so only the state it settles in counts; full screen is this window's own.
    onVisibilityChanged: platformModeTimer.restart()
    Timer {
        id: platformModeTimer
        interval: 150
        onTriggered: {
            if (mainWindow.viewerMode === MainViewModel.FullScreen)
                return
            if (mainWindow.visibility === Window.Maximized && mainWindow.viewerMode !== MainViewModel.Maximized)
                mainViewModel.viewerMode = MainViewModel.Maximized
            else if (mainWindow.visibility === Window.Windowed && mainWindow.viewerMode !== MainViewModel.Windowed)
                mainViewModel.viewerMode = MainViewModel.Windowed
        }
    }

    // Centred on its screen and clear of the title bars of the windows already open, in the
    // main view model's mode; a restored window moves to its saved place later.
    function placeAndApplyMode() {
        var screens = Qt.application.screens
        var screen = Placement.screenOf(mainWindow, screens)
        if (screen) {
            var at = Placement.centredOver(screen, width, height, screen)
            at = Placement.clearOfTitleBars(at, width, height, windowHandler.windowFrames(mainWindow), screen, true)
            x = at.x
            y = at.y
        }
        viewerMode = mainViewModel.viewerMode
        applyViewerMode(viewerMode)
    }
    function logScreens() {
        var screens = Qt.application.screens
        for (var i = 0; i < screens.length; ++i) {
            var s = screens[i]
            console.info("[MultiWindow] screen " + i + ": name=" + s.name + ", origin=" + s.virtualX + "," + s.virtualY +
                         ", size=" + s.width + "x" + s.height + ", pixelDensity=" + s.pixelDensity +
                         ", devicePixelRatio=" + s.devicePixelRatio)
        }
    }

    Component.onCompleted: {
        placeAndApplyMode()
        mainViewModel.getServiceInformation()
        logScreens()
    }

    // This window's setup window, made when it first opens.
    property var setupWindow: null
    Component {
        id: setupWindowComponent
        SetupMainView { onAddDeviceRequested: openDeviceRegister() }
    }
    // Opens the setup window at a page. While one is open anywhere in the process, only this
    // window's own setup window is raised, so there is never a second one; its event search
    // window is raised first, so that the setup window ends on top.
    function openSetupWindow(page) {
        if (windowHandler.isSettingsOpened) {
            if (setupWindow && setupWindow.visible) {
                if (eventSearchWindow && eventSearchWindow.visible)
                    eventSearchWindow.raise()
                setupWindow.raise()
                setupWindow.requestActivate()
            }
            return
        }
        if (!setupWindow)
            setupWindow = setupWindowComponent.createObject(mainWindow)
        setupWindow.openAt(page)
    }

    // This window's own setup window, when it is the one shown; null while another window's is.
    function shownSetupWindow() {
        return setupWindow && setupWindow.visible ? setupWindow : null
    }
    // The device list with the given channels (device id, "_", channel id) or devices selected.
    function openDeviceListAt(ids, channels) {
        openSetupWindow(VantoraSetupTree.DeviceList)
        var setup = shownSetupWindow()
        if (!setup || !ids || ids.length === 0)
            return
        if (channels)
            setup.deviceListPage.openChannels(ids)
        else
            setup.deviceListPage.openDevices(ids)
    }
    // The trees' "Add device": the device list with its Add-Device window over it.
    function openAddDevice() {
        openSetupWindow(VantoraSetupTree.DeviceList)
        openDeviceRegister()
    }
    // The event log page, searching again when it already shows; the one-setup-window rule holds.
    function openEventLog() {
        if (windowHandler.isSettingsOpened && !shownSetupWindow()) {
            openSetupWindow(VantoraSetupTree.EventLog)
            return
        }
        if (!setupWindow)
            setupWindow = setupWindowComponent.createObject(mainWindow)
        setupWindow.searchEventLog()
    }

    // This window's web-page and sequence editors, made when first opened.
    property var webpageEditor: null
    property var sequenceEditor: null
    Component {
        id: webpageEditorComponent
        WebpageAddView {}
    }
    Component {
        id: sequenceEditorComponent
        SequenceAddView {}
    }
    // An empty id opens the editor for a new page.
    function openWebpageEditor(webpageId) {
        if (!webpageEditor)
            webpageEditor = webpageEditorComponent.createObject(mainWindow)
        if (webpageId)
            webpageEditor.openEdit(webpageId)
        else
            webpageEditor.openNew()
        webpageEditor.raise()
        return webpageEditor
    }
    function openSequenceEditor() {
        if (!sequenceEditor)
            sequenceEditor = sequenceEditorComponent.createObject(mainWindow)
        sequenceEditor.open()
        sequenceEditor.raise()
        return sequenceEditor
    }

    // This window's Add-Device window and registration dialogs, made when first opened.
    property var deviceRegisterWindow: null
    property var p2pRegisterWindow: null
    property var deviceCredentialWindow: null
    Component {
        id: deviceRegisterComponent
        DeviceRegisterView {}
    }
    Component {
        id: p2pRegisterComponent
        P2pRegisterView { viewModel: manualDiscoveryViewModel }
    }
    Component {
        id: deviceCredentialComponent
        InitializeDeviceCredentialView { viewModel: autoDiscoveryViewModel }
    }
    function showOwned(window) {
        window.show()
        window.raise()
        window.requestActivate()
        return window
    }
    // Opened from the setup window's device list, it belongs to the setup window: it opens
    // over it, and closing it gives the keyboard back to it rather than raising this window
    // over it.
    function openDeviceRegister() {
        if (!deviceRegisterWindow)
            deviceRegisterWindow = deviceRegisterComponent.createObject(mainWindow)
        var setup = shownSetupWindow()
        deviceRegisterWindow.transientParent = setup ? setup : mainWindow
        return showOwned(deviceRegisterWindow)
    }
    function openP2pRegister() {
        if (!p2pRegisterWindow)
            p2pRegisterWindow = p2pRegisterComponent.createObject(mainWindow)
        return showOwned(p2pRegisterWindow)
    }
    function openInitializeDeviceCredential() {
        if (!deviceCredentialWindow)
            deviceCredentialWindow = deviceCredentialComponent.createObject(mainWindow)
        return showOwned(deviceCredentialWindow)
    }
    // What the "Auto register" entries do: with saved credentials the run starts at once,
    // otherwise the credentials are asked for first.
    function autoRegister() {
        if (localSettingViewModel.autoRegister)
            autoDiscoveryViewModel.startDiscoveryAndRegister("Nvr", localSettingViewModel.autoRegisterId,
                                                             localSettingViewModel.autoRegisterPassword)
        else
            openInitializeDeviceCredential()
    }
    // Made on the first failure, so the window holds no hidden dialog until then.
    property var registerFailedDialog: null
    Component {
        id: registerFailedComponent
        VantoraMessageDialog {
            objectName: "registerFailedDialog"
            width: 300
            height: 200
            minimumWidth: 300
            minimumHeight: 200
            maximumWidth: 300
            maximumHeight: 200
            applyButtonVisible: false
            cancelButtonText: VantoraLinguist.close
        }
    }
    function showRegisterFailed(message) {
        if (!registerFailedDialog)
            registerFailedDialog = registerFailedComponent.createObject(mainWindow)
        registerFailedDialog.message = message
        showOwned(registerFailedDialog)
    }
    Connections {
        target: autoDiscoveryViewModel
        function onConnectFailDeviceFound() { mainWindow.showRegisterFailed(VantoraLinguist.checkExistUnregisterDeviceMessage) }
    }
    Connections {
        target: manualDiscoveryViewModel
        function onConnectFailDevice(msg) { mainWindow.showRegisterFailed(msg) }
    }

    Connections {
        target: mainViewModel
        function onShowLoginView() {
            monitoringView.closeRightPanelFilterPopups()
            mainWindow.monitoringShown = false
            pageLoader.source = "qrc:/Qml/View/MainWindow/Content/Login/LoginView.qml"
            loginViewModel.loadLocalSetting()
            // Nothing of the user's stays over the login page.
            if (mainWindow.setupWindow && mainWindow.setupWindow.visible)
                mainWindow.setupWindow.close()
            if (mainWindow.eventSearchWindow && mainWindow.eventSearchWindow.visible)
                mainWindow.eventSearchWindow.close()
            if (loginViewModel.autologinChecked && !loginViewModel.logout && !mainViewModel.LoginStatus)
                loginViewModel.loginExecute()
        }
        function onShowLicenseAgreementView() {
            mainWindow.monitoringShown = false
            pageLoader.source = "qrc:/Qml/View/MainWindow/Content/LicenseAgreement/LicenseAgreementView.qml"
        }
        function onShowPasswordChangeView() {
            mainWindow.monitoringShown = false
            pageLoader.source = "qrc:/Qml/View/MainWindow/Content/InitialPasswordSetting/InitialPasswordSettingView.qml"
        }
        function onShowMonitoringView() {
            pageLoader.source = ""
            mainWindow.monitoringShown = true
            if (layoutNavigationViewModel.layoutTabModel.count === 0)
                layoutNavigator.newTab()
        }
        function onClose() {
            mainWindow.closedByProgram = true
            mainWindow.close()
        }
        function onRefreshScreen() {
            var list = []
            var screens = Qt.application.screens
            for (var i = 0; i < screens.length; ++i) {
                var s = screens[i]
                list.push([s.name, s.virtualX, s.virtualY, s.width, s.height].join(":"))
            }
            mainViewModel.setScreen(list)
        }
        function onRefreshWindowPosition() {
            if (mainWindow.viewerMode === MainViewModel.FullScreen)
                mainViewModel.setWindowPosition(mainWindow.fullScreenReturnPosition.x, mainWindow.fullScreenReturnPosition.y,
                                                mainWindow.viewerMode, mainWindow.lastViewerMode)
            else
                mainViewModel.setWindowPosition(mainWindow.x, mainWindow.y, mainWindow.viewerMode)
        }
        function onSetPosition(x, y) {
            mainWindow.x = x
            mainWindow.y = y
        }
        function onViewerModeChanged(mode) {
            if (mode === MainViewModel.FullScreen && mainWindow.viewerMode !== MainViewModel.FullScreen)
                mainWindow.fullScreenReturnPosition = Qt.point(mainWindow.x, mainWindow.y)
            mainWindow.lastViewerMode = mainWindow.viewerMode
            mainWindow.viewerMode = mode
            mainWindow.applyViewerMode(mode)
            // Full screen the window manager restores after a login looks and ends as the
            // monitoring view's own: header, borders, panels and media controller hidden.
            if (mode === MainViewModel.FullScreen && !mainWindow.fullScreenShown)
                monitoringView.changeFullScreenMode(true)
        }
        function onInitializeTree() {
            if (mainWindow.eventSearchWindow)
                mainWindow.eventSearchWindow.initializeTree()
            if (mainWindow.setupWindow)
                mainWindow.setupWindow.initializeTree()
        }
    }

    Rectangle {
        id: header
        objectName: "header"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: mainWindow.fullScreenShown ? 0 : 40
        visible: !mainWindow.fullScreenShown
        color: VantoraGui.contrast_09_dark

        // The header's empty part and the logo area, beneath its controls: a drag moves the
        // window in the windowed mode, a double click maximises or normalises it, a right click
        // opens the tabs' menu. The move follows the display's pointer from where it took the
        // window, so the window stays under it however late the moves are handled.
        MouseArea {
            id: headerArea
            objectName: "headerDragArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            property point pressPointer
            property point pressPosition
            property bool moving: false
            onPressed: {
                // Where the press was, not where the pointer has got to since: the window has
                // not moved yet, so its own position maps the press onto the display.
                pressPointer = mapToGlobal(mouse.x, mouse.y)
                pressPosition = Qt.point(mainWindow.x, mainWindow.y)
                moving = false
            }
            onPositionChanged: {
                if (!(mouse.buttons & Qt.LeftButton) || mainWindow.viewerMode !== MainViewModel.Windowed)
                    return
                var at = windowHandler.pointerPosition()
                var dx = at.x - pressPointer.x
                var dy = at.y - pressPointer.y
                if (!moving && Math.abs(dx) < Qt.styleHints.startDragDistance && Math.abs(dy) < Qt.styleHints.startDragDistance)
                    return
                moving = true
                mainWindow.x = pressPosition.x + dx
                mainWindow.y = pressPosition.y + dy
            }
            onDoubleClicked: {
                if (mouse.button === Qt.LeftButton)
                    mainWindow.toggleMaximized()
            }
            onClicked: {
                if (mouse.button === Qt.RightButton && mainViewModel.LoginStatus && mainWindow.monitoringShown)
                    layoutNavigator.popupTabsMenu()
            }
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 2
            color: VantoraGui.color_primary
        }
        MenuPopupView {
            id: menuPopupView
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; bottomMargin: 2 }
        }
        LayoutNavigationView {
            id: layoutNavigator
            anchors { left: menuPopupView.right; top: parent.top; bottom: parent.bottom; bottomMargin: 2 }
            visible: mainWindow.monitoringShown
            // The header less the logo, the controls at the right and a free part to drag by.
            maxWidth: utilityView.x - x - 24 - 100
            gridParent: monitoringView.viewingGridView
            onCurrentGridChanged: monitoringView.selectedViewingGrid = currentGrid
            onTabsClosedWithoutSave: monitoringView.tabClosedWithoutSave(uuids)
        }
        UtilityView {
            id: utilityView
            anchors { right: minimizeButton.left; rightMargin: 24; verticalCenter: parent.verticalCenter }
        }
        // The window buttons: minimise, maximise or normalise, close.
        VantoraImageButton {
            id: minimizeButton
            objectName: "minimizeButton"
            anchors { right: maximizeButton.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            normalImage: VantoraImage.popup_minimize_default
            hoverImage: VantoraImage.popup_minimize_hover
            pressImage: VantoraImage.popup_minimize_press
            onClicked: mainWindow.minimize()
        }
        VantoraImageButton {
            id: maximizeButton
            objectName: "maximizeButton"
            readonly property bool maximized: mainWindow.viewerMode === MainViewModel.Maximized
            anchors { right: closeButton.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            normalImage: maximized ? VantoraImage.popup_normal_default : VantoraImage.popup_maximize_default
            hoverImage: maximized ? VantoraImage.popup_normal_hover : VantoraImage.popup_maximize_hover
            pressImage: maximized ? VantoraImage.popup_normal_press : VantoraImage.popup_maximize_press
            onClicked: mainWindow.toggleMaximized()
        }
        VantoraImageButton {
            id: closeButton
            objectName: "closeButton"
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            normalImage: VantoraImage.popup_close_default
            hoverImage: VantoraImage.popup_close_hover
            pressImage: VantoraImage.popup_close_press
            onClicked: mainWindow.closeRequested()
        }
    }

    MonitoringView {
        id: monitoringView
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        visible: mainWindow.monitoringShown
        windowFullScreen: mainWindow.viewerMode === 3
        userGroup: userGroupModel
        audioManager: gAudioManager
        localSettings: localSettingViewModel
        autoDiscovery: autoDiscoveryViewModel
        // The event list joins the window's context with the right panel.
        eventList: typeof eventListViewModel !== "undefined" ? eventListViewModel : null

        onSelectLayout: layoutNavigator.selectLayout(type, name, uuid, layoutViewModel)
        onOpenSetup: mainWindow.openSetupWindow(VantoraSetupTree.DeviceList)
        onOpenSetupAt: {
            if (page === VantoraSetupTree.DeviceList && channels.length > 0)
                mainWindow.openDeviceListAt(channels, true)
            else
                mainWindow.openSetupWindow(page)
        }
        onFullScreenModeChanged: mainWindow.setFullScreen(onOff)
        onOpenInNewTabTriggered: {
            layoutNavigator.newTab()
            if (layoutNavigator.currentGrid)
                layoutNavigator.currentGrid.addNewGridItems(items)
        }
        onOpenNewTabTriggered: layoutNavigator.newTab()
        onCloseTabTriggered: {
            var uuid = layoutNavigator.currentUuid
            if (uuid !== "")
                layoutNavigator.closeTab(uuid)
        }
        onOpenInitializeDeviceCredential: mainWindow.openInitializeDeviceCredential()
        onOpenP2pRegister: mainWindow.openP2pRegister()
        onAutoRegister: mainWindow.autoRegister()
        onOpenAddDevice: mainWindow.openAddDevice()
        onOpenWebpageEditor: mainWindow.openWebpageEditor(webpageId)
        onOpenChannelSettings: mainWindow.openDeviceListAt(channelKeys, true)
        onOpenNvrSettings: mainWindow.openDeviceListAt(deviceIds, false)
        onOpenEventLog: mainWindow.openEventLog()
        onOpenEventSearch: mainWindow.openEventSearchForChannels(channelKeys)
        onOpenEventSearchRange: mainWindow.openEventSearchForRange(channelId, fromMsec, toMsec)
        onEventSearchPopupOpen: mainWindow.openEventSearch()
        onOpenSequenceEditor: mainWindow.openSequenceEditor()
    }

    // Full-window pages: licence, login; empty while the monitoring view shows.
    Loader {
        id: pageLoader
        objectName: "pageLoader"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
    }

    // Over everything at the window's edges, in the windowed mode only.
    WindowResizeBorders {
        window: mainWindow
        pointerSource: windowHandler
        z: 10
        visible: mainWindow.viewerMode === MainViewModel.Windowed && !mainWindow.fullScreenShown
    }

    // This window's event search window: made hidden with the window, kept when closed.
    property var eventSearchWindow: eventSearchComponent.createObject(mainWindow)
    Component {
        id: eventSearchComponent
        EventSearchView { transientParent: mainWindow }
    }
    function ensureEventSearch() {
        if (!eventSearchWindow)
            eventSearchWindow = eventSearchComponent.createObject(mainWindow)
        return eventSearchWindow
    }
    function showEventSearch() {
        var window = ensureEventSearch()
        window.show()
        window.raise()
        window.requestActivate()
        return window
    }
    // The shortcut box's button: a shown window is only raised, with the setup window first.
    function openEventSearch() {
        var window = ensureEventSearch()
        if (window.visible) {
            if (setupWindow && setupWindow.visible)
                setupWindow.raise()
            window.raise()
            return
        }
        showEventSearch()
        window.resetFilter()
        window.searchByFilter()
    }
    // The trees' menus: the chosen channels, or every channel for an empty list.
    function openEventSearchForChannels(channelIds) {
        var window = showEventSearch()
        window.resetFilter()
        if (channelIds && channelIds.length > 0)
            window.setChannelFilter(channelIds)
        window.searchByFilter()
    }
    // The media controller's menus: the focused camera's channel and the timeline's selection,
    // or today's whole day without one.
    function openEventSearchForRange(channelId, start, end) {
        var window = showEventSearch()
        window.resetFilter()
        if (channelId)
            window.setChannelFilter([channelId])
        if (start && end) {
            window.setDateFilter(new Date(start), new Date(end))
        } else {
            var now = new Date()
            window.setDateFilter(new Date(now.getFullYear(), now.getMonth(), now.getDate(), 0, 0, 0),
                                 new Date(now.getFullYear(), now.getMonth(), now.getDate(), 23, 59, 59))
        }
        window.searchByFilter()
    }
    // The export progress window, one per engine and so per window, opens over this window.
    Binding { target: ExportVideoProgressWindow; property: "transientParent"; value: mainWindow }

    // The close question of a window among several, made when first asked.
    property var closeDialog: null
    Component {
        id: closeDialogComponent
        VantoraMessageDialog {
            objectName: "closeWindowDialog"
            message: VantoraLinguist.closeMessage1 + " " + VantoraLinguist.closeMessage2
            applyButtonText: VantoraLinguist.closeWindow
            cancelButtonText: VantoraLinguist.exitProgram
            onApplyButtonClicked: {
                close()
                mainWindow.closeThisWindow()
            }
            onCancelButtonClicked: windowHandler.exitProgram()
        }
    }
}
