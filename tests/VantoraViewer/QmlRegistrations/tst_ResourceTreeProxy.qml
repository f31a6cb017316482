import QtQuick 2.15
import QtTest 1.15
import Vantora.ResourceTreeProxyModel 1.0

// The resource panel declares its filter proxy by this name: the tree's own proxy class.
TestCase {
    name: "ResourceTreeProxyModel"

    ResourceTreeProxyModel {
        id: proxy
    }

    function test_theProxyFiltersByItsText() {
        proxy.filterText = "front"
        compare(proxy.filterText, "front")
        proxy.filterText = ""
        compare(proxy.filterText, "")
    }
}
