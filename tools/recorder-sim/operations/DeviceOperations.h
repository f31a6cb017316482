#pragma once

#include "CgiRequest.h"
#include "RecordingStore.h"
#include "SimConfig.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace RecorderSim {

// What the device answers to one operation request.
struct OperationReply {
    bool ng = false;                  // an "NG" refusal with `ngCode` and `details`
    int ngCode = 0;
    std::string details;
    std::string contentType = "text/plain";
    std::string body;
};

// How the device answers a snapshot request.
enum class SnapshotMode {
    Jpeg,       // a small JPEG image
    EmptyJpeg,  // the JPEG content type with no body
    NotJpeg,    // the JPEG content type over bytes that are no JPEG
    Text,       // a plain "OK" text reply
};

struct DefogSetting {
    std::string mode = "Off";
    int level = 0;
};

// The device's side of its feature operations: image enhancement and focus, PTZ control
// and presets, auto-tracking, recording searches over a recording store, alarm-output
// control and snapshots. Requests are checked the way a strict device checks them: an
// unknown or malformed parameter is refused with "NG" 604. Every public operation may be
// called from any thread.
class DeviceOperations {
public:
    static constexpr std::size_t kDefaultTimelinePage = 5000;
    static constexpr int kPtzChannel = 0;  // the one PTZ camera of the attributes document
    static constexpr int kMaxPreset = 255;

    explicit DeviceOperations(const SimConfig& config) : m_config(config) {}

    // None when the request is none of the operations served here.
    std::optional<OperationReply> Handle(const CgiRequest& request);

    // The recording store (timelines, calendars, overlapped ids and the recording period).
    void AddRecording(int channel, int overlappedId, RecordingSpan span);
    void AddRecordingSeries(int channel, int overlappedId, std::int64_t first, std::int64_t length,
                            std::int64_t every, std::size_t count, const std::vector<std::string>& types = {"Normal"});
    void ClearRecordings();
    // At most this many entries in one timeline reply (the device's page).
    void SetTimelinePage(std::size_t entries);
    // A faulty device that answers every timeline page from the start, whatever FromDate says.
    void SetTimelineIgnoresFromDate(bool ignore);
    // Timeline requests that name this 0-based channel are refused (-1: none).
    void SetTimelineRefusedChannel(int channel);
    // The timeline request of this number (from 1, counted from this call on) is refused;
    // 0: none.
    void SetTimelineRefusedRequest(std::size_t number);

    // Whether the attributes document offers the recording-period search (a recorder does);
    // without it a client finds the recorded period by calendar months.
    void SetSearchPeriod(bool supported);
    // The attributes document as the operations' settings make it.
    std::string Attributes(std::string document) const;

    void SetSnapshotMode(SnapshotMode mode);
    static std::string SnapshotJpeg();

    // State the operations changed.
    std::map<unsigned, std::string> Presets(int channel) const;
    void SetPreset(int channel, unsigned number, const std::string& name);
    DefogSetting Defog(int channel) const;
    bool AutoTracking(int channel) const;
    void SetAutoTracking(int channel, bool enable);
    // The state of alarm output `number` (1-based, as the device numbers them).
    bool AlarmOutput(int number) const;

private:
    OperationReply Image(const CgiRequest& request);
    OperationReply PtzControl(const CgiRequest& request);
    OperationReply PtzConfig(const CgiRequest& request);
    OperationReply AutoTrackingOperation(const CgiRequest& request);
    OperationReply Recording(const CgiRequest& request);
    OperationReply Timeline(const CgiRequest& request);
    OperationReply AlarmOutputControl(const CgiRequest& request);
    OperationReply Snapshot(const CgiRequest& request);

    const SimConfig& m_config;
    mutable std::mutex m_mutex;
    RecordingStore m_recordings;
    std::size_t m_timelinePage = kDefaultTimelinePage;
    bool m_timelineIgnoresFromDate = false;
    int m_timelineRefusedChannel = -1;
    std::size_t m_timelineRequests = 0;
    std::size_t m_timelineRefusedRequest = 0;
    bool m_searchPeriod = true;
    SnapshotMode m_snapshotMode = SnapshotMode::Jpeg;
    std::map<int, std::map<unsigned, std::string>> m_presets;
    std::map<int, DefogSetting> m_defog;
    std::map<int, bool> m_autoTracking;
    std::map<int, bool> m_alarmOutputs;
};

}  // namespace RecorderSim
