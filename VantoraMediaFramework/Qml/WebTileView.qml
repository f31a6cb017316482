import QtQuick 2.15
import QtWebEngine 1.10
import VantoraMediaFramework 1.0

// A web tile's content: the page's bar (name, zoom, reload, close) over its web view. What
// may load and whom the stored credentials answer is decided by the C++ guard; this file
// never reads the page's password.
Item {
    id: root

    // The tile's MediaLayoutItemViewModel.
    property var itemModel: null
    property real zoomFactor: 1.0

    signal closeRequested()
    signal contextMenuRequested(real x, real y)

    readonly property alias webView: view
    readonly property alias guard: tileGuard
    // 15 % of the shorter side, at most 24 px; a web tile keeps its bar down to 1 px.
    readonly property real barHeight: {
        var h = Math.min(Math.min(width, height) * 0.15, 24)
        return h < 1 ? 0 : h
    }

    WebTileGuard {
        id: tileGuard
        itemModel: root.itemModel
    }

    // The web view's own zoom is reset by new contents, so the tile's zoom is applied again.
    function applyZoom() {
        view.zoomFactor = root.zoomFactor
    }
    onZoomFactorChanged: applyZoom()

    Rectangle {
        id: bar
        objectName: "webTileBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: root.barHeight
        visible: root.barHeight > 0
        color: "#2b2f36"
        clip: true

        readonly property real glyphSize: Math.max(1, height * 0.6)

        Text {
            id: nameText
            objectName: "webTileName"
            anchors {
                left: parent.left; leftMargin: bar.height * 0.3
                right: controls.left; rightMargin: bar.height * 0.3
                verticalCenter: parent.verticalCenter
            }
            text: root.itemModel ? root.itemModel.webPageName : ""
            color: "#e8eaed"
            font.pixelSize: bar.glyphSize
            elide: Text.ElideRight
        }

        Row {
            id: controls
            anchors { right: parent.right; rightMargin: bar.height * 0.2; verticalCenter: parent.verticalCenter }
            spacing: bar.height * 0.2

            WebTileButton {
                objectName: "webTileZoomOut"
                glyph: "\u2212"
                size: bar.height
                enabled: root.zoomFactor > tileGuard.minimumZoom + 1e-9
                onClicked: root.zoomFactor = tileGuard.zoomedOut(root.zoomFactor)
            }
            Text {
                objectName: "webTileZoomText"
                anchors.verticalCenter: parent.verticalCenter
                width: bar.glyphSize * 2.6
                horizontalAlignment: Text.AlignHCenter
                text: tileGuard.zoomText(root.zoomFactor)
                color: "#e8eaed"
                font.pixelSize: bar.glyphSize * 0.85
            }
            WebTileButton {
                objectName: "webTileZoomIn"
                glyph: "+"
                size: bar.height
                enabled: root.zoomFactor < tileGuard.maximumZoom - 1e-9
                onClicked: root.zoomFactor = tileGuard.zoomedIn(root.zoomFactor)
            }
            WebTileButton {
                objectName: "webTileReload"
                glyph: "\u21bb"
                size: bar.height
                onClicked: view.reload()
            }
            WebTileButton {
                objectName: "webTileClose"
                glyph: "\u2715"
                size: bar.height
                onClicked: root.closeRequested()
            }
        }
    }

    WebEngineView {
        id: view
        objectName: "webTileView"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        url: tileGuard.pageUrl
        settings.localContentCanAccessRemoteUrls: false
        settings.localContentCanAccessFileUrls: false

        Component.onCompleted: root.applyZoom()
        onContentsSizeChanged: root.applyZoom()
        onNavigationRequested: function(request) {
            if (!tileGuard.allowNavigation(request.url)) {
                request.action = WebEngineNavigationRequest.IgnoreRequest
            }
        }
        onAuthenticationDialogRequested: function(request) {
            tileGuard.answerAuthentication(request)
        }
        // Certificates are verified as usual: an error is never overridden.
        onCertificateError: function(error) {
            tileGuard.refuseCertificate(error)
        }
        onContextMenuRequested: function(request) {
            request.accepted = true
            root.contextMenuRequested(request.x, request.y + view.y)
        }
    }
}
