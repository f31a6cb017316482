#pragma once

// The pure rules of device media: RTSP URLs of camera and recorder streams, the lending of
// recorder media session keys, the play parameters of an open and of a play control, the
// transport, and the mapping of RTSP outcomes onto ErrorCode.

#include "DeviceObjectComposer.h"
#include "DeviceRequests.h"
#include "RtspTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Vantora::Device {

// The 0-based channel of a 1-based channel text; a text that is no positive decimal
// number counts as index 0.
int ChannelIndex(const std::string& channelID);

// "rtsp://", "http://" (HTTP tunnel) or "https://" (HTTPS tunnel), the address used for
// HTTP and the port of that transport.
std::string RtspUrlBase(const DeviceConnectInfo& info, Rtsp::TransportMethod transport);

std::string CameraRtspUrl(const MediaRequestInfo& request, Rtsp::TransportMethod transport,
                          const std::string& channelID, const DeviceConnectInfo& info, std::size_t channelCount);
// `sessionKey` empty: the URL carries no session, overlap or sub-stream part.
std::string NvrRtspUrl(const MediaRequestInfo& request, Rtsp::TransportMethod transport, const std::string& channelID,
                       const DeviceConnectInfo& info, const std::string& sessionKey, bool dualTrackRecording);

// Live streams share the first key and backups the last; each playback session gets one of
// the keys between them (the highest free one first), lent to it through `composer`.
// Empty when the recorder holds four keys or fewer, or none is left for the session.
std::string PickSessionKey(DeviceObjectComposer& composer, StreamType streamType, const std::string& sessionID);

ErrorCode RtspStatusToErrorCode(unsigned short status);

Rtsp::TransportMethod MediaTransport(const DeviceConnectInfo& info);

struct MediaPlaySettings {
    Rtsp::RtspPlayControlType controlType = Rtsp::Live;
    Rtsp::RtspPlaybackParam param;
};
MediaPlaySettings PlaySettingsOf(const MediaRequestInfo& request, DeviceType deviceType);

// The PLAY (or PAUSE) parameters of a play control at `timeMsec`; false for a control type
// outside pause, play and the two steps.
bool ControlParamOf(ControlType controlType, float speed, std::int64_t timeMsec, Rtsp::RtspPlaybackParam& param);

inline bool IsLiveStream(StreamType t) { return t == LiveHigh || t == LiveLow; }
inline bool IsPlaybackStream(StreamType t) { return t == PlaybackHigh || t == PlaybackLow; }
inline bool IsBackupStream(StreamType t) { return t == BackupHigh || t == BackupLow; }

} // namespace Vantora::Device
