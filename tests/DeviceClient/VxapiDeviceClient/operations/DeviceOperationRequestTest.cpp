#include "AutoTrackingCgi.h"
#include "ImageCgi.h"
#include "AlarmOutputCgi.h"
#include "PtzConfigCgi.h"
#include "PtzControlCgi.h"
#include "RecordingSearchCgi.h"
#include "VideoCgi.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The request line each device operation command writes, one table per CGI family.
namespace {

using namespace Vantora;
using namespace Vantora::Device;

const std::string kPrefix = "[VxapiClient](dev) ";

struct RequestCase {
    const char* name;
    std::function<std::shared_ptr<BaseCommand>()> make;
    std::string expected;
};

void ExpectRequests(const std::vector<RequestCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(c.make()->RequestUri(), c.expected) << c.name;
    }
}

template <typename Request>
std::shared_ptr<Request> With(std::function<void(Request&)> fill) {
    auto request = std::make_shared<Request>();
    fill(*request);
    return request;
}

std::shared_ptr<BaseCommand> Move(int pan, int tilt, int zoom, bool normalized, int viewMode = 0, int subView = 0) {
    return std::make_shared<PTZControlContinuous>(kPrefix, With<DevicePTZContinuousRequest>([&](auto& r) {
                                                      r.channelID = "1";
                                                      r.pan = pan;
                                                      r.tilt = tilt;
                                                      r.zoom = zoom;
                                                      r.viewModeType = viewMode;
                                                      r.subViewIndex = subView;
                                                  }),
                                                  normalized);
}

TEST(DeviceOperationRequest, ImageCommands) {
    auto defog = [](const char* channel, DefogMode mode, int level) {
        return [=] {
            return std::make_shared<ImageImageEnhancementsSetDefog>(kPrefix, With<DeviceSetDefogRequest>([&](auto& r) {
                                                                        r.channelID = channel;
                                                                        r.defogMode = mode;
                                                                        r.defogLevel = level;
                                                                    }));
        };
    };
    auto focusMode = [](int mode) {
        return [=] {
            return std::make_shared<ImageFocusModeControl>(kPrefix, With<DeviceImageFocusModeRequest>([&](auto& r) {
                                                               r.channelID = "2";
                                                               r.focusMode = mode;
                                                           }));
        };
    };
    auto view = [](const char* channel) {
        return [=] {
            return std::make_shared<ImageImageEnhancementsView>(
                kPrefix, With<DeviceGetDefogRequest>([&](auto& r) { r.channelID = channel; }));
        };
    };
    const std::string set = "/qjx-cgi/image.cgi?msubmenu=imageenhancements&action=set&Channel=";
    ExpectRequests({
        {"view", view("1"), "/qjx-cgi/image.cgi?msubmenu=imageenhancements&action=view&Channel=0"},
        {"view of a channel that is no number", view("cam"),
         "/qjx-cgi/image.cgi?msubmenu=imageenhancements&action=view&Channel=0"},
        {"off sends no level", defog("1", DefogMode::Off, 7), set + "0&DefogMode=Off"},
        {"manual sends its level", defog("1", DefogMode::Manual, 7), set + "0&DefogMode=Manual&DefogLevel=7"},
        {"auto", defog("4", DefogMode::Auto, -2), set + "3&DefogMode=Auto&DefogLevel=-2"},
        {"unknown mode is no Off", defog("1", static_cast<DefogMode>(9), 3), set + "0&DefogMode=&DefogLevel=3"},
        {"simple focus", focusMode(1), "/qjx-cgi/image.cgi?msubmenu=focus&action=control&Channel=1&Mode=SimpleFocus"},
        {"reset focus", focusMode(2), "/qjx-cgi/image.cgi?msubmenu=focus&action=control&Channel=1&Mode=Reset"},
        {"auto focus", focusMode(3), "/qjx-cgi/image.cgi?msubmenu=focus&action=control&Channel=1&Mode=AutoFocus"},
        {"unknown focus mode", focusMode(0), "/qjx-cgi/image.cgi?msubmenu=focus&action=control&Channel=1&Mode="},
    });
}

TEST(DeviceOperationRequest, PtzControlCommands) {
    const std::string move = "/qjx-cgi/ptzcontrol.cgi?msubmenu=continuous&action=control&Channel=0";
    auto focus = [](int command) {
        return [=] {
            return std::make_shared<PTZControlFocus>(kPrefix, With<DevicePTZFocusRequest>([&](auto& r) {
                                                         r.channelID = "1";
                                                         r.focusCommand = command;
                                                     }));
        };
    };
    auto areaZoom = [](int profile, bool supported) {
        return [=] {
            return std::make_shared<PTZControlAreaZoomControl>(kPrefix, With<DeviceAreaZoomRequest>([&](auto& r) {
                                                                   r.channelID = "3";
                                                                   r.profile = profile;
                                                                   r.x1 = 10;
                                                                   r.y1 = 20;
                                                                   r.x2 = 110;
                                                                   r.y2 = 220;
                                                                   r.tileWidth = 640;
                                                                   r.tileHeight = 360;
                                                               }),
                                                               supported);
        };
    };
    auto tracking = [](int profile, bool start, bool supported) {
        return [=] {
            return std::make_shared<PTZControlDigitalAutoTrackingControl>(
                kPrefix, With<DeviceSetDigitalAutoTrackingRequest>([&](auto& r) {
                    r.channelID = "1";
                    r.profile = profile;
                    r.start = start;
                }),
                supported);
        };
    };
    const std::string zoom = "/qjx-cgi/ptzcontrol.cgi?msubmenu=areazoom&action=control&Channel=2&Type=ZoomIn"
                             "&X1=10&Y1=20&X2=110&Y2=220&TileWidth=640&TileHeight=360";
    const std::string track = "/qjx-cgi/ptzcontrol.cgi?msubmenu=digitalautotracking&action=control&Channel=0";
    ExpectRequests({
        {"pan 50 scaled", [] { return Move(50, 0, 0, false); }, move + "&Pan=3"},
        {"pan 51 rounds up", [] { return Move(51, 0, 0, false); }, move + "&Pan=4"},
        {"small speeds stay non-zero", [] { return Move(1, -1, 0, false); }, move + "&Pan=1&Tilt=-1"},
        {"full speeds", [] { return Move(100, -100, -100, false); }, move + "&Pan=6&Tilt=-6&Zoom=-4"},
        {"normalized speeds unchanged", [] { return Move(37, -5, 0, true); },
         move + "&NormalizedSpeed=True&Pan=37&Tilt=-5"},
        {"no motion sends only the channel", [] { return Move(0, 0, 0, false); }, move},
        {"sub view", [] { return Move(0, 0, 50, false, 0, 2); }, move + "&Zoom=2&SubViewIndex=2"},
        {"panorama", [] { return Move(0, 0, 0, false, 1, 2); }, move + "&ViewModeType=Panorama"},
        {"double panorama never sends the sub view", [] { return Move(0, 0, 0, true, 2, 3); },
         move + "&NormalizedSpeed=True&ViewModeType=DoublePanorama"},
        {"unknown view mode", [] { return Move(0, 0, 0, false, 7, 3); }, move},
        {"focus near", focus(1), move + "&Focus=Near"},
        {"focus far", focus(2), move + "&Focus=Far"},
        {"focus stop", focus(3), move + "&Focus=Stop"},
        {"focus unknown", focus(0), move + "&Focus="},
        {"stop",
         [] {
             return std::make_shared<PTZControlStopControl>(
                 kPrefix, With<DevicePTZStopRequest>([](auto& r) { r.channelID = "2"; }));
         },
         "/qjx-cgi/ptzcontrol.cgi?msubmenu=stop&action=control&Channel=1&OperationType=All"},
        {"aux command encoded",
         [] {
             return std::make_shared<PTZControlAux>(kPrefix, With<DevicePTZAuxControlRequest>([](auto& r) {
                                                        r.channelID = "1";
                                                        r.auxCommand = "Wiper On&Channel=5";
                                                    }));
         },
         "/qjx-cgi/ptzcontrol.cgi?msubmenu=aux&action=control&Channel=0&Command=Wiper%20On%26Channel%3D5"},
        {"area zoom profile 0 left out", areaZoom(0, true), zoom},
        {"area zoom profile sent", areaZoom(2, true), zoom + "&Profile=2"},
        {"area zoom profile unsupported", areaZoom(2, false), zoom},
        {"tracking sends profile 0 when supported", tracking(0, true, true), track + "&Profile=0&Mode=Start"},
        {"tracking stop without profile", tracking(3, false, false), track + "&Mode=Stop"},
    });
}

TEST(DeviceOperationRequest, PresetCommands) {
    auto add = [](const char* channel, unsigned preset, const char* name, int subView) {
        return [=] {
            return std::make_shared<PTZConfigPresetAdd>(kPrefix, With<DeviceAddPresetRequest>([&](auto& r) {
                                                            r.channelID = channel;
                                                            r.preset = preset;
                                                            r.name = name;
                                                            r.subViewIndex = subView;
                                                        }));
        };
    };
    auto moveTo = [](unsigned preset, int subView) {
        return [=] {
            return std::make_shared<PTZControlPresetMove>(kPrefix, With<DeviceMovePresetRequest>([&](auto& r) {
                                                              r.channelID = "1";
                                                              r.preset = preset;
                                                              r.subViewIndex = subView;
                                                          }));
        };
    };
    const std::string addHead = "/qjx-cgi/ptzconfig.cgi?msubmenu=preset&action=add&Channel=1&Preset=3&Name=";
    ExpectRequests({
        {"view",
         [] {
             return std::make_shared<PTZConfigPresetView>(
                 kPrefix, With<DeviceGetPresetRequest>([](auto& r) { r.channelID = "2"; }), 255);
         },
         "/qjx-cgi/ptzconfig.cgi?msubmenu=preset&action=view&Channel=1"},
        {"add", add("2", 3, "Gate", 0), addHead + "Gate"},
        {"add with a name of space and ampersand", add("2", 3, "Front door&Preset=9", 0),
         addHead + "Front%20door%26Preset%3D9"},
        {"add with a UTF-8 name and sub view", add("2", 3, "\xC3\xA9t\xC3\xA9", 2), addHead + "%C3%A9t%C3%A9&SubViewIndex=2"},
        {"remove",
         [] {
             return std::make_shared<PTZConfigPresetRemove>(kPrefix, With<DeviceRemovePresetRequest>([](auto& r) {
                                                                r.channelID = "1";
                                                                r.preset = 4294967295u;
                                                            }));
         },
         "/qjx-cgi/ptzconfig.cgi?msubmenu=preset&action=remove&Channel=0&Preset=4294967295"},
        {"move", moveTo(5, 0), "/qjx-cgi/ptzcontrol.cgi?msubmenu=preset&action=control&Channel=0&Preset=5"},
        {"move with sub view", moveTo(5, 2),
         "/qjx-cgi/ptzcontrol.cgi?msubmenu=preset&action=control&Channel=0&Preset=5&SubViewIndex=2"},
    });
}

TEST(DeviceOperationRequest, AutoTrackingCommands) {
    const std::string head = "/qjx-cgi/eventsources.cgi?msubmenu=autotracking&action=";
    ExpectRequests({
        {"view",
         [] {
             return std::make_shared<EventsourcesAutoTrackingView>(
                 kPrefix, With<DeviceGetAutoTrackingRequest>([](auto& r) { r.channelID = "3"; }));
         },
         head + "view&Channel=2"},
        {"set off",
         [] {
             return std::make_shared<EventsourcesAutoTrackingSet>(kPrefix, With<DeviceSetAutoTrackingRequest>([](auto& r) {
                                                                      r.channelID = "1";
                                                                      r.enable = false;
                                                                  }));
         },
         head + "set&Channel=0&Enable=False"},
        {"set on",
         [] {
             return std::make_shared<EventsourcesAutoTrackingSet>(kPrefix, With<DeviceSetAutoTrackingRequest>([](auto& r) {
                                                                      r.channelID = "1";
                                                                      r.enable = true;
                                                                  }));
         },
         head + "set&Channel=0&Enable=True"},
        {"target lock",
         [] {
             return std::make_shared<EventsourcesAutoTrackingTargetLockCoordinateControl>(
                 kPrefix, With<DeviceSetTargetLockCoordinateRequest>([](auto& r) {
                     r.channelID = "1";
                     r.x = 320;
                     r.y = 240;
                 }));
         },
         head + "control&Channel=0&TargetLockCoordinate=320,240"},
    });
}

// 2024-04-01T00:00:00Z and 2024-05-01T00:00:00Z
constexpr std::int64_t kApril = 1711929600000;
constexpr std::int64_t kMay = 1714521600000;

TEST(DeviceOperationRequest, RecordingCommands) {
    auto overlapped = [](std::vector<std::string> channels, std::int64_t from, std::int64_t to) {
        return [=] {
            return std::make_shared<RecordingOverlappedView>(kPrefix, With<DeviceGetOverlappedIdRequest>([&](auto& r) {
                                                                 r.channelIDList = channels;
                                                                 r.fromDate = from;
                                                                 r.toDate = to;
                                                             }));
        };
    };
    auto calendar = [](std::int64_t month, std::string address, bool ignore, std::vector<std::string> channels) {
        return [=] {
            return std::make_shared<RecordingCalendarsearchView>(kPrefix, With<DeviceCalendarSearchRequest>([&](auto& r) {
                                                                     r.month = month;
                                                                     r.primaryDeviceIPAddress = address;
                                                                     r.ignoreChannelBasedResults = ignore;
                                                                     r.channelIDList = channels;
                                                                 }));
        };
    };
    auto timeline = [](int overlappedID, std::vector<std::string> channels, std::string address) {
        return [=] {
            return std::make_shared<RecordingTimelineView>(kPrefix, With<DeviceGetTimelineRequest>([&](auto& r) {
                                                               r.fromDate = kApril;
                                                               r.toDate = kMay;
                                                               r.overlappedID = overlappedID;
                                                               r.channelIDList = channels;
                                                               r.primaryDeviceIPAddress = address;
                                                           }));
        };
    };
    const std::string span = "&FromDate=2024-04-01T00:00:00Z&ToDate=2024-05-01T00:00:00Z";
    const std::string overlappedHead = "/qjx-cgi/recording.cgi?msubmenu=overlapped&action=view";
    const std::string calendarHead = "/qjx-cgi/recording.cgi?msubmenu=calendarsearch&action=view";
    const std::string timelineHead = "/qjx-cgi/recording.cgi?msubmenu=timeline&action=view" + span + "&Type=All";
    ExpectRequests({
        {"overlapped ids of two channels", overlapped({"1", "4"}, kApril, kMay),
         overlappedHead + "&ChannelIDList=0,3" + span},
        {"overlapped ids without channels", overlapped({}, kApril, kMay), overlappedHead + span},
        {"milliseconds dropped, no-number channel is 0", overlapped({"x"}, kApril + 12 * 3600000 + 999, kMay),
         overlappedHead + "&ChannelIDList=0&FromDate=2024-04-01T12:00:00Z&ToDate=2024-05-01T00:00:00Z"},
        {"calendar with nothing", calendar(0, "", false, {}), calendarHead},
        {"calendar month and channels", calendar(kMay + 5 * 86400000, "", false, {"1", "2"}),
         calendarHead + "&Month=2024-05&ChannelIDList=0,1"},
        {"calendar device-wide only", calendar(kApril, "", true, {"1", "2"}),
         calendarHead + "&Month=2024-04&IgnoreChannelBasedResults=True"},
        {"calendar address encoded", calendar(0, "10.0.0.5&ChannelIDList=9", false, {"3"}),
         calendarHead + "&PrimaryDeviceIPAddress=10.0.0.5%26ChannelIDList%3D9&ChannelIDList=2"},
        {"timeline without overlapped id", timeline(-1, {}, ""), timelineHead},
        {"timeline with id, channels and address", timeline(7, {"2", "16"}, "192.168.1.20"),
         timelineHead + "&OverlappedID=7&ChannelIDList=1,15&PrimaryDeviceIPAddress=192.168.1.20"},
        {"timeline address cannot add a parameter", timeline(0, {"1"}, "fe80::1 &Type=Normal"),
         timelineHead + "&OverlappedID=0&ChannelIDList=0&PrimaryDeviceIPAddress=fe80%3A%3A1%20%26Type%3DNormal"},
        {"recording period",
         [] {
             return std::make_shared<RecordingSearchRecordingPeriodView>(
                 kPrefix, std::make_shared<DeviceGetRecordingPeriodRequest>());
         },
         "/qjx-cgi/recording.cgi?msubmenu=searchrecordingperiod&action=view&ResultsInUTC=True"},
    });
}

TEST(DeviceOperationRequest, AlarmOutputAndSnapshotCommands) {
    auto output = [](const char* id, bool on) {
        return [=] {
            return std::make_shared<IoAlarmOutputControl>(kPrefix, With<DeviceSetAlarmOutputRequest>([&](auto& r) {
                                                              r.alarmOutputID = id;
                                                              r.on = on;
                                                          }));
        };
    };
    auto snapshot = [](const char* channel) {
        return [=] {
            return std::make_shared<VideoSnapshotView>(
                kPrefix, With<DeviceSnapshotRequest>([&](auto& r) { r.channelID = channel; }));
        };
    };
    const std::string io = "/qjx-cgi/io.cgi?msubmenu=alarmoutput&action=control";
    const std::string video = "/qjx-cgi/video.cgi?msubmenu=snapshot&action=view&Channel=";
    ExpectRequests({
        {"output 2 on, not shifted", output("2", true), io + "&AlarmOutput.2.State=On"},
        {"output 1 off", output("1", false), io + "&AlarmOutput.1.State=Off"},
        {"output id cannot add a parameter", output("1.State=On&AlarmOutput.2", false),
         io + "&AlarmOutput.1.State%3DOn%26AlarmOutput.2.State=Off"},
        {"snapshot channel 1", snapshot("1"), video + "0"},
        {"snapshot channel 16", snapshot("16"), video + "15"},
        {"snapshot no-number channel", snapshot("abc"), video + "0"},
        {"snapshot empty channel", snapshot(""), video + "0"},
    });
}

} // namespace
