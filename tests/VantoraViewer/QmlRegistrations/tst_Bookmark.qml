import QtQuick 2.15
import QtTest 1.15
import Vantora.MediaController 1.0

// The media controller panel declares its bookmark model by this name and wires it to the
// timeline's selection.
TestCase {
    name: "Bookmark"

    MediaControlModel { id: timeline }
    BookmarkModel { id: bookmarks }

    function test_aNewBookmarkIsTheCurrentOneAndSelectsNoRow() {
        bookmarks.connectMediaControlModelSignals(timeline)
        bookmarks.newBookmark("dev", "1", -1, 1000, 61000)
        compare(bookmarks.name, "Bookmark")
        compare(bookmarks.id.length, 36)
        compare(bookmarks.startTime, 1000)
        compare(bookmarks.endTime, 61000)
        compare(bookmarks.cameraName, "")
        compare(bookmarks.rowCount(), 0)
        bookmarks.name = "Gate"
        compare(bookmarks.name, "Gate")
    }
}
