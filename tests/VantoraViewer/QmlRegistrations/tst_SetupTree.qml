import QtQuick 2.15
import QtTest 1.15
import Vantora.Setup 1.0
import "qrc:/Qml/View/Popup/Setup"

// The setup window's tree vocabulary: nested elements, the node's bounds, and the filter
// over the window's own tree declaration.
TestCase {
    name: "SetupTree"

    TreeElement {
        id: outer
        property string display: "outer"
        TreeElement { id: first; property string display: "a" }
        TreeElement { id: second; property string display: "b" }
        TreeElement { id: third; property string display: "c" }
    }

    Component {
        id: elementComponent
        TreeElement {}
    }

    // Object properties turn null when their object is deleted.
    property QtObject watchedFirst
    property QtObject watchedLast
    Component {
        id: parentWithChildren
        TreeElement {
            TreeElement {}
            TreeElement {}
        }
    }

    // Pages whose names hold characters that mean something in a regular expression.
    TreeModel {
        id: literalModel
        TreeElement {
            property string display: "Section"
            property int status: 0
            TreeElement { property string display: "Export (mkv)"; property int status: 1 }
            TreeElement { property string display: "C++ tools"; property int status: 1 }
            TreeElement { property string display: "a.b"; property int status: 1 }
            TreeElement { property string display: "axb"; property int status: 1 }
            TreeElement { property string display: "[x]"; property int status: 1 }
        }
    }
    TreeProxyModel { id: literalProxy; sourceModel: literalModel }

    SetupTreeModel { id: treeModel }
    TreeProxyModel { id: proxy; sourceModel: treeModel }

    function test_nestedElementsBecomeChildrenInOrder() {
        compare(outer.count(), 3)
        compare(outer.nodes.length, 3)
        var children = [first, second, third]
        for (var i = 0; i < children.length; ++i) {
            compare(outer.child(i), children[i])
            compare(children[i].row(), i)
            compare(children[i].parentNode(), outer)
        }
        compare(outer.row(), 0, "a root's row is 0")
        compare(outer.child(-1), null)
        compare(outer.child(outer.count()), null)
    }

    function test_insertNodeBounds() {
        var root = elementComponent.createObject(null)
        var a = elementComponent.createObject(root)
        var b = elementComponent.createObject(root)
        var c = elementComponent.createObject(root)
        verify(root.insertNode(a, root.count()))
        verify(!root.insertNode(b, root.count() + 1))
        compare(root.count(), 1)
        verify(root.insertNode(b, -1))
        verify(root.insertNode(c, 0))
        compare(root.count(), 3)
        compare(root.child(0), c)
        compare(root.child(2), b)
        compare(a.parentNode(), null, "insertNode leaves the parent as it was")
        compare(c.row(), 0, "no parent, so row 0")
        root.destroy()
    }

    function test_clearDeletesTheChildren() {
        var root = parentWithChildren.createObject(null)
        compare(root.count(), 2)
        watchedFirst = root.child(0)
        watchedLast = root.child(1)
        verify(watchedFirst !== null && watchedLast !== null)
        root.clear()
        compare(root.count(), 0)
        compare(watchedFirst, null, "clear deleted the former children")
        compare(watchedLast, null)
        root.destroy()
    }

    property QtObject watchedRoot
    function test_destroyingANodeLeavesItsChildren() {
        var root = elementComponent.createObject(null)
        var orphan = elementComponent.createObject(null)
        verify(root.insertNode(orphan, -1))
        orphan.setParentNode(root)
        watchedRoot = root
        watchedFirst = orphan
        root.destroy()
        tryVerify(function() { return watchedRoot === null })
        verify(watchedFirst !== null, "the child outlives its node")
        orphan.destroy()
    }

    // Empty text: five sections, ten pages; otherwise the sections left and their pages.
    function test_filter_data() {
        return [
            { tag: "empty", text: "", shown: { "Device": 2, "User": 2, "Event": 1, "Log": 3, "System": 2 } },
            { tag: "one page", text: "User List", shown: { "User": 1 } },
            { tag: "case-insensitive", text: "LOG", shown: { "Log": 3 } },
            { tag: "section name only", text: "System", shown: { "Log": 1 } },
            { tag: "shared page name", text: "mainten", shown: { "Device": 1, "System": 1 } },
            { tag: "open parenthesis", text: "(", shown: {} },
            { tag: "no match", text: "zzz", shown: {} }
        ]
    }

    function test_filter(data) {
        proxy.setFilterText(data.text)
        var shown = {}
        for (var i = 0; i < proxy.rowCount(); ++i) {
            var section = proxy.index(i, 0)
            shown[proxy.data(section, 0).display] = proxy.rowCount(section)
        }
        compare(JSON.stringify(shown), JSON.stringify(data.shown))
        proxy.setFilterText("")
    }

    // The typed text is matched literally.
    function test_literalFilter_data() {
        return [
            { tag: "open parenthesis", text: "(", pages: ["Export (mkv)"] },
            { tag: "close parenthesis", text: "mkv)", pages: ["Export (mkv)"] },
            { tag: "plus", text: "+", pages: ["C++ tools"] },
            { tag: "double plus", text: "c++", pages: ["C++ tools"] },
            { tag: "dot is no wildcard", text: "a.b", pages: ["a.b"] },
            { tag: "bracket", text: "[", pages: ["[x]"] },
            { tag: "star", text: "*", pages: [] }
        ]
    }

    function test_literalFilter(data) {
        literalProxy.setFilterText(data.text)
        var pages = []
        if (literalProxy.rowCount() > 0) {
            var section = literalProxy.index(0, 0)
            for (var i = 0; i < literalProxy.rowCount(section); ++i)
                pages.push(literalProxy.data(literalProxy.index(i, 0, section), 0).display)
        }
        compare(JSON.stringify(pages), JSON.stringify(data.pages))
        literalProxy.setFilterText("")
    }
}
