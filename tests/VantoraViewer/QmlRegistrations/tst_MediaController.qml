import QtQuick 2.15
import QtTest 1.15
import Vantora.MediaController 1.0

// The media controller panel declares its models by these names and wires them together.
TestCase {
    name: "MediaController"

    MediaControlModel { id: timeline }
    CalendarTimelineModel { id: calendar }
    TimeAreaModel { id: ticks }
    DateAreaModel { id: dates }
    GraphAreaModel { id: blocks }
    RecordTypeFilterViewModel { id: filter }
    PlaybackSpeedModel { id: speeds }

    function test_theModelsConnectAndAnswer() {
        calendar.connectMediaControlModelSignals(timeline)
        blocks.connectMediaControlModelSignals(timeline)
        speeds.connectMediaControlModelSignals(timeline)
        compare(timeline.selectedOverlappedID, -1)
        compare(timeline.getOverlappedIdList(), [-1])
        verify(timeline.visibleTimeRange > 0)
        ticks.refreshTimeDataList(timeline.visibleStartTime, timeline.visibleEndTime, 1000)
        verify(ticks.rowCount() > 0)
        dates.refreshDateDataList(timeline.visibleStartTime, timeline.visibleEndTime, 1000)
        verify(dates.rowCount() > 0)
        compare(blocks.recordingTypeFilter, 4294967295)
        compare(blocks.recordType(0), GraphAreaModel.RecType_None)
        compare(filter.saveRecordTypeFilter(0, false), 4294967295)
        compare(speeds.getSupportedPlaybackSpeeds(true).length, 12)
        compare(speeds.speedToIndex(1), 8)
        compare(speeds.maximumForwardSpeed, 256)
    }
}
