import QtQuick 2.15
import QtTest 1.15
import "qrc:/VantoraMediaFramework/GridGeometry.js" as GridGeometry

// The grid's geometry rules: zoom areas on turned pictures, the fit, the limit texts.
TestCase {
    name: "GridGeometry"

    function near(actual, expected, what) {
        var keys = ["x", "y", "width", "height"]
        for (var i = 0; i < keys.length; ++i)
            fuzzyCompare(actual[keys[i]], expected[keys[i]], 1e-9, what + " " + keys[i])
    }

    // Region (0.1, 0.2, 0.3, 0.4) of the unrotated picture, shown 200 x 100.
    function test_zoomAreaRotation_data() {
        return [
            { tag: "0", rotation: 0, pixels: Qt.rect(20, 20, 60, 40) },
            { tag: "90", rotation: 90, pixels: Qt.rect(40, 60, 80, 30) },
            { tag: "180", rotation: 180, pixels: Qt.rect(120, 40, 60, 40) },
            { tag: "270", rotation: 270, pixels: Qt.rect(80, 10, 80, 30) },
        ]
    }
    function test_zoomAreaRotation(data) {
        var region = Qt.rect(0.1, 0.2, 0.3, 0.4)
        var drawn = GridGeometry.zoomAreaToPixels(region, data.rotation, 200, 100)
        near(drawn, data.pixels, "drawn")
        near(GridGeometry.pixelsToZoomArea(drawn, data.rotation, 200, 100), region, "back")
    }

    function test_newZoomRegionIsTheCentredThird_data() {
        return [0, 90, 180, 270].map(function(r) { return { tag: String(r), rotation: r } })
    }
    function test_newZoomRegionIsTheCentredThird(data) {
        var third = 1 / 3
        near(GridGeometry.newZoomRegion(data.rotation, 300, 150), Qt.rect(third, third, third, third), "region")
    }

    function test_fit_data() {
        return [
            // Two cells side by side, 16:9 cells, a 1000 x 500 area: the width limits.
            { tag: "two cells", range: { left: 0, right: 2, top: 0, bottom: 1 }, margin: 8,
              x: 8, y: 111.625, scale: 984 / 320 },
            // The empty grid: cell (0, 0) alone, limited by the height.
            { tag: "empty", range: { left: 0, right: 1, top: 0, bottom: 1 }, margin: 8,
              x: 8 + (984 - 484 / 90 * 160) / 2, y: 8, scale: 484 / 90 },
            { tag: "full screen", range: { left: 1, right: 3, top: 0, bottom: 1 }, margin: 1,
              x: 1 - 998 / 320 * 160, y: 1 + (498 - 998 / 320 * 90) / 2, scale: 998 / 320 },
        ]
    }
    function test_fit(data) {
        var t = GridGeometry.fit(data.range, 160, 90, 0, 0, 1000, 500, data.margin)
        fuzzyCompare(t.scale, data.scale, 1e-9)
        fuzzyCompare(t.x, data.x, 1e-9)
        fuzzyCompare(t.y, data.y, 1e-9)
    }

    function test_limitText_data() {
        return [
            { tag: "default", text: "A maximum of %1 videos can be added on a layout.", limit: 64,
              expected: "A maximum of 64 videos can be added on a layout." },
            { tag: "other limit", text: "A maximum of %1 webpages can be added on a layout.", limit: 4,
              expected: "A maximum of 4 webpages can be added on a layout." },
            { tag: "untranslated", text: "Warning_max videoitem on layout", limit: 64,
              expected: "Warning_max videoitem on layout" },
        ]
    }
    function test_limitText(data) {
        compare(GridGeometry.limitText(data.text, data.limit), data.expected)
    }

    // A 300 x 120 rectangle: border 6 px, corners reach 20 px.
    function test_borderEdges_data() {
        return [
            { tag: "inside", x: 150, y: 60, edges: null },
            { tag: "top-left", x: 3, y: 10, edges: "left,top" },
            { tag: "bottom-right", x: 297, y: 110, edges: "right,bottom" },
            { tag: "top-right", x: 290, y: 2, edges: "right,top" },
            { tag: "bottom-left", x: 2, y: 105, edges: "left,bottom" },
            { tag: "top", x: 150, y: 4, edges: "top" },
            { tag: "bottom", x: 150, y: 117, edges: "bottom" },
            { tag: "left", x: 5, y: 60, edges: "left" },
            { tag: "right", x: 296, y: 60, edges: "right" },
        ]
    }
    function test_borderEdges(data) {
        var e = GridGeometry.borderEdges(300, 120, data.x, data.y)
        if (data.edges === null) {
            compare(e, null)
            return
        }
        var names = ["left", "right", "top", "bottom"].filter(function(n) { return e[n] })
        compare(names.sort().join(","), data.edges.split(",").sort().join(","))
    }

    function test_borderWidthFollowsTheWidth_data() {
        return [
            { tag: "wide", w: 640, inside: 9, border: 8 },
            { tag: "narrow", w: 100, inside: 5, border: 4 },
        ]
    }
    function test_borderWidthFollowsTheWidth(data) {
        compare(GridGeometry.borderEdges(data.w, 400, data.inside, 200), null)
        verify(GridGeometry.borderEdges(data.w, 400, data.border, 200) !== null)
    }

    function test_zoomAreaFits_data() {
        return [
            { tag: "inside", r: Qt.rect(10, 10, 50, 40), fits: true },
            { tag: "too narrow", r: Qt.rect(10, 10, 15, 40), fits: false },
            { tag: "at the left edge", r: Qt.rect(0, 10, 50, 40), fits: false },
            { tag: "past the right", r: Qt.rect(260, 10, 50, 40), fits: false },
            { tag: "to the bottom", r: Qt.rect(10, 110, 50, 40), fits: true },
        ]
    }
    function test_zoomAreaFits(data) {
        compare(GridGeometry.zoomAreaFits(data.r, 300, 150), data.fits)
    }
}
