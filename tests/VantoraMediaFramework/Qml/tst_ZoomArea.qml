import QtQuick 2.15
import QtTest 1.15
import VantoraMediaFramework 1.0

// Editing a zoom area on a 300 x 150 picture with the pointer: each change that keeps the
// area on the picture reaches the zoom-target tile as its new view port.
TestCase {
    id: testCase
    name: "ZoomArea"
    width: 400
    height: 200
    visible: true
    when: windowShown

    Item {
        id: picture
        width: 300
        height: 150
    }
    QtObject {
        id: stubTile
        property var viewPorts: []
        function setViewPort(region) { viewPorts = viewPorts.concat([region]) }
    }
    Component {
        id: areaComponent
        VideoItemZoomArea {
            zoomTile: stubTile
            pictureWidth: 300
            pictureHeight: 150
            areaColor: "red"
        }
    }

    function makeArea(region, rotation) {
        stubTile.viewPorts = []
        return createTemporaryObject(areaComponent, picture, { region: region, pictureRotation: rotation || 0 })
    }
    function near(actual, expected) {
        fuzzyCompare(actual.x, expected.x, 1e-6)
        fuzzyCompare(actual.y, expected.y, 1e-6)
        fuzzyCompare(actual.width, expected.width, 1e-6)
        fuzzyCompare(actual.height, expected.height, 1e-6)
    }

    function test_dragInsideMovesTheArea() {
        var area = makeArea(Qt.rect(0.2, 0.2, 0.2, 0.4))  // drawn at (60, 30, 60, 60)
        mousePress(area, 30, 30)
        mouseMove(area, 60, 45)
        mouseRelease(area, 60, 45)
        compare(Qt.rect(area.x, area.y, area.width, area.height), Qt.rect(90, 45, 60, 60))
        verify(stubTile.viewPorts.length > 0)
        near(stubTile.viewPorts[stubTile.viewPorts.length - 1], Qt.rect(0.3, 0.3, 0.2, 0.4))
    }

    function test_dragOfTheRightBorderWidens() {
        var area = makeArea(Qt.rect(0.2, 0.2, 0.2, 0.4))
        mousePress(area, 58, 30)
        mouseMove(area, 88, 30)
        mouseRelease(area, 88, 30)
        compare(Qt.rect(area.x, area.y, area.width, area.height), Qt.rect(60, 30, 90, 60))
    }

    function test_moveOffThePictureIsDropped() {
        var area = makeArea(Qt.rect(0.2, 0.2, 0.2, 0.4))
        mousePress(area, 30, 30)
        mouseMove(area, -40, 30)
        mouseRelease(area, -40, 30)
        compare(area.x, 60)
        compare(stubTile.viewPorts.length, 0)
    }

    function test_wheelForwardShrinksAboutTheCentre() {
        var area = makeArea(Qt.rect(0.2, 0.2, 0.2, 0.4))
        mouseWheel(area, 30, 30, 0, 120)
        compare(Qt.rect(area.x, area.y, area.width, area.height), Qt.rect(63, 33, 54, 54))
    }

    // On a picture shown turned by 90 degrees the drawn move becomes a move of the
    // unrotated region along the other axis.
    function test_moveOnATurnedPicture() {
        var area = makeArea(Qt.rect(0.2, 0.2, 0.2, 0.4), 90)
        var before = Qt.rect(area.x, area.y, area.width, area.height)
        mousePress(area, 20, 10)
        mouseMove(area, 50, 10)
        mouseRelease(area, 50, 10)
        compare(area.x, before.x + 30)
        near(stubTile.viewPorts[stubTile.viewPorts.length - 1], Qt.rect(0.2, 0.3, 0.2, 0.4))
    }
}
