#include "LinkoraSdkClient.h"

#include "ChParser.h"
#include "DebugLog.h"

namespace tavosip {

LinkoraSdkClient::~LinkoraSdkClient() = default;

int LinkoraSdkClient::_writeSessionAll(int sid, const char* data, int len) {
    int done = 0;
    while (done < len) {
        const int n = wrSession(sid, data + done, len - done);
        if (n < 0) {
            return n;
        }
        done += n;
    }
    return len;
}

int LinkoraSdkClient::writeChannel(int sid, int chid, const char* data, int len) {
    // The length field holds 16 bits; a longer body cannot be framed.
    if (len < 0 || len > kMaxFrameBody || (len > 0 && !data)) {
        return -1;
    }
    const char header[kFrameHeaderSize] = {
        static_cast<char>(kFrameLead),
        static_cast<char>(chid & 0xFF),
        static_cast<char>((len >> 8) & 0xFF),
        static_cast<char>(len & 0xFF),
    };
    VKLOG_CMD("[S<==C] HEADER [# %d %d]", chid, len);
    int n = _writeSessionAll(sid, header, kFrameHeaderSize);
    if (n < 0) {
        return n;
    }
    // Only control text is shown; data bodies carry the device's traffic and credentials.
    if ((chid & 0xFF) == 0) {
        VKLOG_CMD("[S<==C] BODY [%.*s]", len, data ? data : "");
    } else {
        VKLOG_CMD("[S<==C] BODY [CH:%d LEN:%d]", chid, len);
    }
    if (len == 0) {
        return 0;
    }
    n = _writeSessionAll(sid, data, len);
    return n < 0 ? n : len;
}

} // namespace tavosip
