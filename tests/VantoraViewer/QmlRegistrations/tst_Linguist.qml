import QtQuick 2.15
import QtTest 1.15
import VantoraLanguage 1.0

// The singleton's texts without a translation installed: the source texts.
TestCase {
    name: "VantoraLinguist"

    function test_sources_data() {
        return [
            { tag: "login", value: VantoraLinguist.login, expected: "Login" },
            { tag: "close", value: VantoraLinguist.close, expected: "Close" },
            { tag: "exportCancelWarn", value: VantoraLinguist.exportCancelWarn, expected: "exportCancelWarn?" },
            { tag: "alreadyRunningMessage", value: VantoraLinguist.alreadyRunningMessage,
              expected: "Vantora Viewer is already running." },
        ]
    }

    function test_sources(data) {
        compare(data.value, data.expected)
    }
}
