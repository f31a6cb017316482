import QtQuick 2.15
import QtTest 1.15
import Vantora.EventFilterTreeSourceModel 1.0
import Vantora.ResourceTreeProxyModel 1.0
import Vantora.SystemLogViewModel 1.0

// The log pages declare the event-type filter tree and the system log table by these names.
TestCase {
    name: "SystemLog"

    EventFilterTreeSourceModel {
        id: eventTree
    }

    ResourceTreeProxyModel {
        id: proxy
        sourceModel: eventTree
    }

    SystemLogViewModel {
        id: systemLog
    }

    function test_theCatalogueShowsThroughTheProxy() {
        eventTree.setAllEventData()
        compare(proxy.rowCount(), 10)
        var motion = eventTree.getIndexByValue("MotionDetection")
        verify(motion.valid)
        compare(proxy.mapFromSource(motion).row, motion.row)
        verify(!eventTree.getIndexByValue("Nothing").valid)
    }

    function test_theSystemLogStartsEmpty() {
        compare(systemLog.totalCount, 0)
        compare(systemLog.rowCount(), 0)
    }
}
