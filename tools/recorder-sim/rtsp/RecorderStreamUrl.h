#pragma once

#include <string>
#include <string_view>

namespace RecorderSim {

enum class StreamKind { Live, Playback, Backup };

const char* StreamKindText(StreamKind kind);

// A stream URL of the recorder:
//   rtsp://host:port/<Kind>Channel/<index>/media.smp[/<parameters>][/trackID=<n>]
// with <Kind> one of Live, Playback, Backup, <index> the 0-based channel, and <parameters>
// '&'-separated: profile=<n> (live only), session=<key>, overlap=<track>, substream.
struct RecorderStreamUrl {
    StreamKind kind = StreamKind::Live;
    int channelIndex = 0;
    std::string profile;     // empty: the channel's default profile
    std::string sessionKey;  // empty: none given
    int overlap = -1;        // -1: none given
    bool substream = false;
    int track = -1;          // the trackID of a SETUP; -1 for the whole stream
    std::string streamPath;  // the path without the track part: one stream's identity
};

// Reads a request URL (absolute "rtsp://..." or a bare path). Returns 0 and fills `out`, or
// the RTSP status to answer: 400 for a URL that is not of the grammar above, 404 for a
// channel the recorder does not have (`channels` of them) or a stream it does not serve.
int ParseRecorderStreamUrl(std::string_view url, int channels, RecorderStreamUrl& out);

} // namespace RecorderSim
