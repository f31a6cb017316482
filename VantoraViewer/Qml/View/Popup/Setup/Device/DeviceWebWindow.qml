import QtQuick 2.15
import QtQuick.Window 2.15
import QtWebEngine 1.10
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0
import "qrc:/VantoraStyle/WindowPlacement.js" as Placement

// The device's own web pages. Nothing is cached or kept on disk; which credentials and which
// certificates the pages get is decided by the C++ guard, so this file never holds a password.
Window {
    id: window
    objectName: "deviceWebWindow"

    // Set by each load: a 404 then asks for the page without the set-up suffix.
    property bool fallback: false
    readonly property alias webView: view
    readonly property alias guard: guard
    readonly property var profile: guard.profile

    signal notFound()

    width: 1024
    height: 750
    title: VantoraLinguist.webViewer
    color: VantoraGui.contrast_10_dark

    function loadPage(deviceId, url, fallback) {
        window.fallback = fallback
        view.url = guard.prepareLoad(deviceId, url)
    }

    onVisibleChanged: {
        if (!visible) {
            guard.profile.clearHttpCache()
            view.url = "about:blank"
            return
        }
        // Each showing opens over the setup window it belongs to, clear of its title bar.
        Placement.placeOverOwner(window, Qt.application.screens)
    }

    DeviceWebGuard {
        id: guard
    }

    WebEngineView {
        id: view
        objectName: "deviceWebView"
        anchors.fill: parent
        profile: guard.profile
        settings.localContentCanAccessRemoteUrls: false
        settings.localContentCanAccessFileUrls: false
        // The window shows no page icon; its fetch after a failed load made the next load
        // (the plain address after a 404, a new Open) hang without reaching the network.
        settings.autoLoadIconsForPage: false
        // The engine replaces a short error answer by a page of its own, in a navigation
        // that can overtake the plain address's load: not while a 404 leads there.
        settings.errorPageEnabled: !window.fallback

        onAuthenticationDialogRequested: function(request) {
            guard.answerAuthentication(request)
        }
        onCertificateError: function(error) {
            guard.judgeCertificate(error)
        }
        onLoadingChanged: function(loadRequest) {
            if (loadRequest.status === WebEngineView.LoadFailedStatus && loadRequest.errorCode === 404
                    && window.fallback) {
                // A load started inside the failed one's report is dropped by the engine.
                Qt.callLater(window.notFound)
            }
        }
    }
}
