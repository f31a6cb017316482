import QtQuick 2.15
import QtTest 1.15
import Vantora.Define 1.0

// The enumerations of "Vantora.Define" as QML reads them: the numbers the C++ side uses.
TestCase {
    name: "VantoraDefine"

    function test_keys_data() {
        return [
            { tag: "ItemType.MainRoot", value: ItemType.MainRoot, expected: 0 },
            { tag: "ItemType.Camera", value: ItemType.Camera, expected: 4 },
            { tag: "ItemType.AlarmIn", value: ItemType.AlarmIn, expected: 21 },
            { tag: "ItemStatus.Unused", value: ItemStatus.Unused, expected: 3 },
            { tag: "Language.Korean", value: Language.Korean, expected: 0 },
            { tag: "Language.Finnish", value: Language.Finnish, expected: 7 },
            { tag: "Language.Turkish", value: Language.Turkish, expected: 22 },
            { tag: "LoginErrorCode.AccountBlocked", value: LoginErrorCode.AccountBlocked, expected: 2 },
            { tag: "PasswordStrength.ConsecutiveValue", value: PasswordStrength.ConsecutiveValue, expected: 6 },
            { tag: "RecordFilterType.None", value: RecordFilterType.None, expected: 0 },
            { tag: "RecordFilterType.Manual", value: RecordFilterType.Manual, expected: 1024 },
            // The key videoloss (65536) cannot be read here: Qt 5.15's QML takes only enum keys
            // that begin with a capital; the C++ tests check it through the meta-object.
            { tag: "RecordFilterType.EmergencyTrigger", value: RecordFilterType.EmergencyTrigger, expected: 131072 },
            { tag: "RecordFilterType.ObjectDetectionLicensePlate", value: RecordFilterType.ObjectDetectionLicensePlate,
              expected: 134217728 },
            { tag: "RecordFilterType.All", value: RecordFilterType.All, expected: -1 },
        ]
    }

    function test_keys(data) {
        compare(data.value, data.expected)
    }

    // The holders are creatable types, as every registration of the table is.
    Component { id: holder; ItemType {} }
    function test_holderIsCreatable() {
        var made = holder.createObject(null)
        verify(made !== null)
        made.destroy()
    }
}
