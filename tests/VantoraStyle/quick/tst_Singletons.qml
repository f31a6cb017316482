import QtQuick 2.15
import QtTest 1.15
import VantoraStyle 1.0

TestCase {
    id: testCase
    name: "Singletons"

    Component {
        id: imageComponent
        Image { asynchronous: false }
    }

    function test_namedKeys_data() {
        return [ { key: "check_on" }, { key: "check_partial" }, { key: "popup_close_press" },
                 { key: "show_password_dim" }, { key: "hide_password_hover" }, { key: "all_event_select" },
                 { key: "textLink" }, { key: "info_pressed" }, { key: "dynamicEvent" },
                 { key: "recordType_objectLPR" }, { key: "camera_disconnect" }, { key: "mediafile_root_hover" },
                 { key: "tree_side_system" } ]
    }
    // Every key is checked from C++ (KitPageTest); here a sample loads from QML.
    function test_namedKeys(data) {
        var url = String(VantoraImage[data.key])
        verify(url.indexOf("qrc:/VantoraStyle/Icon/") === 0, url)
        var image = createTemporaryObject(imageComponent, testCase, { source: url })
        compare(image.status, Image.Ready)
    }

    function test_mediaControllerKeysUnderAssets() {
        compare(String(VantoraImage.mediaController_play_normal),
                "qrc:/Assets/Icon/Monitoring/MediaController/mediaController_play_normal.svg")
        var image = createTemporaryObject(imageComponent, testCase, { source: VantoraImage.mediaController_play_normal })
        compare(image.status, Image.Ready)
    }

    function test_palette_data() {
        return [ { name: "color_primary", value: "#f37321" },
                 { name: "color_primary_opacity50", value: "#80f37321" },
                 { name: "contrast_01_light_grey", value: "#ffffff" },
                 { name: "contrast_11_bg", value: "#121212" },
                 { name: "color_purple", value: "#ffe91f" },
                 { name: "color_timeline", value: "#3fc6ae" } ]
    }
    function test_palette(data) {
        compare(String(VantoraGui[data.name]), data.value)
    }

    function test_sizes() {
        compare(VantoraGui.popupWindowMinimumWidht, 1250)
        compare(VantoraGui.popupWindowMinimumHeight, 690)
        compare(VantoraGui.eventSearchWindowMinimumWidht, 1220)
        compare(VantoraGui.addEventRuleWindowDefaultHeight, 955)
        compare(VantoraGui.footerButtonWidth, 120)
        compare(VantoraGui.borderWidth, 2)
    }

    function test_setupTreeEnums_data() {
        return [ { value: VantoraSetupTree.Main, expected: 0 },
                 { value: VantoraSetupTree.Sub, expected: 1 },
                 { value: VantoraSetupTree.DeviceList, expected: 0 },
                 { value: VantoraSetupTree.EventRules, expected: 4 },
                 { value: VantoraSetupTree.SystemMaintenance, expected: 9 },
                 { value: VantoraSetupTree.SetupQuit, expected: 10 },
                 { value: VantoraSetupTree.DeviceMainteanceChangePassowrd, expected: 14 } ]
    }
    function test_setupTreeEnums(data) {
        compare(data.value, data.expected)
    }
}
