import QtQuick 2.15
import QtTest 1.15
import Vantora.ResourceTreeProxyModel 1.0
import Vantora.Tree 1.0
import Vantora.DeviceFilterTreeSourceModel 1.0
import Vantora.DeviceListTreeSourceModel 1.0
import Vantora.DeviceSelectionTreeSourceModel 1.0

// Each device tree as the pages declare it: made from its module, behind an ascending proxy.
// Nothing is registered here, so the cache-fed trees show their category root alone.
TestCase {
    name: "DeviceTrees"

    DevicePhysicalTreeSourceModel { id: physical }
    DeviceAlarmInTreeSourceModel { id: alarmIn }
    DeviceAlarmOutTreeSourceModel { id: alarmOut }
    DeviceEventTreeSourceModel { id: events }
    DeviceFilterTreeSourceModel { id: filter }
    DeviceListTreeSourceModel { id: deviceList }
    DeviceSelectionTreeSourceModel { id: selection }

    Component {
        id: proxyOf
        ResourceTreeProxyModel {
            Component.onCompleted: doSort(Qt.AscendingOrder)
        }
    }

    SignalSpy { id: expanded; target: deviceList; signalName: "expand" }

    function proxied(source) {
        var proxy = createTemporaryObject(proxyOf, this, { sourceModel: source })
        verify(proxy !== null)
        return proxy
    }

    function names(proxy, parent) {
        var result = []
        var rows = parent === undefined ? proxy.rowCount() : proxy.rowCount(parent)
        for (var row = 0; row < rows; ++row) {
            var index = parent === undefined ? proxy.index(row, 0) : proxy.index(row, 0, parent)
            var item = proxy.data(index, 257)
            result.push(item.displayName + "/" + item.itemType + "/" + item.uuid)
            result = result.concat(names(proxy, index).map(function (n) { return "  " + n }))
        }
        return result
    }

    function test_theCacheFedTreesShowTheirCategoryRoot_data() {
        return [
            { tag: "physical", model: physical, read: function () { physical.readDevices() } },
            { tag: "alarmIn", model: alarmIn, read: function () { alarmIn.readAlarmIn(true) } },
            { tag: "alarmOut", model: alarmOut, read: function () { alarmOut.readAlarmOut() } },
            { tag: "events", model: events, read: function () { events.readDevice() } },
            { tag: "deviceList", model: deviceList, read: function () { deviceList.readDevices() } },
            { tag: "selection", model: selection, read: function () { selection.initializeTree() } },
        ]
    }

    function test_theCacheFedTreesShowTheirCategoryRoot(data) {
        var proxy = proxied(data.model)
        data.read()
        compare(names(proxy), ["Root/1/00000000-0000-0000-0000-000000000000"])
        verify(data.model.getModelIndex("nobody") !== undefined)
    }

    function test_theDeviceListAsksToBeExpandedAfterARead() {
        expanded.clear()
        deviceList.readDevices()
        compare(expanded.count, 1)
    }

    function test_theFilterTreeShowsItsRowsSorted() {
        var proxy = proxied(filter)
        filter.setSelectableDeviceItem(true)
        filter.setDevices([["zeta", "", "Zeta", ""], ["alpha", "2", "Alpha", "Cam 2"], ["alpha", "1", "", "Cam 1"],
                           ["alpha", "1", "", "Again"]])
        compare(names(proxy), ["Root/1/00000000-0000-0000-0000-000000000000",
                               "  Alpha/3/alpha",
                               "    Cam 1/4/alpha_1",
                               "    Cam 2/4/alpha_2",
                               "  Zeta/3/zeta"])
    }
}
