/*
 * Turns a byte stream cut at arbitrary points into hook calls: channel id, header complete, body
 * bytes, body complete. Header bytes are taken one at a time by m_state, body bytes in runs
 * bounded by m_remaining, and both carry over between processData calls. After _skipFrame or a
 * negative _xferData, the rest of that frame is counted off without further hooks.
 */
#include "ChParser.h"

#include "DebugLog.h"

#include <algorithm>

namespace tavosip {

ChParser::ChParser(int chid) : m_chid(chid) {}

ChParser::~ChParser() = default;

void ChParser::reset() {
    m_inBody = 0;
    m_state = 0;
    m_remaining = 0;
    m_skip = false;
}

void ChParser::_onChid(const unsigned char& chid) {
    if (static_cast<int>(chid) != m_chid) {
        _skipFrame();
    }
}

void ChParser::_onHeaderComplete(int, int) {}

void ChParser::_onXferComplete() {}

int ChParser::processData(const char* data, int len) {
    int pos = 0;
    int result = 0;
    if (!data || len <= 0) {
        return 0;
    }
    while (pos < len) {
        if (m_inBody) {
            const int offer = std::min(m_remaining, len - pos);
            if (m_skip) {
                pos += offer;
                m_remaining -= offer;
                if (m_remaining == 0) {
                    m_inBody = 0;
                    m_skip = false;
                }
                continue;
            }
            int taken = _xferData(data + pos, offer);
            if (taken < 0) {
                // Abandoned: drop the rest of this frame by its length, keep what follows.
                result = taken;
                // pos and m_remaining are left as they are, so the next turn drops the refused
                // bytes as well.
                m_skip = true;
                continue;
            }
            taken = std::min(taken, offer);
            m_remaining -= taken;
            pos += taken;
            result = taken;
            if (m_remaining == 0) {
                m_inBody = 0;
                _onXferComplete();
            }
            continue;
        }

        const unsigned char byte = static_cast<unsigned char>(data[pos++]);
        switch (m_state) {
        case 0:
            // Bytes between frames are dropped until a lead byte turns up.
            if (byte == kFrameLead) {
                m_state = 1;
            }
            break;
        case 1:
            m_curChid = byte;
            // Cleared before _onChid, because that hook may set it again through _skipFrame.
            m_skip = false;
            m_state = 2;
            _onChid(byte);
            break;
        case 2:
            // High byte first: 0x01 and then 0x2C give 1 * 256 + 44 = 300.
            m_remaining = byte * 256;
            m_state = 3;
            break;
        case 3:
            m_remaining += byte;
            m_state = 0;
            if (m_skip) {
                // A refused frame of length 0 ends here, since no body byte will follow to clear
                // the flag.
                m_inBody = m_remaining > 0 ? 1 : 0;
                if (!m_inBody) {
                    m_skip = false;
                }
                break;
            }
            m_inBody = 1;
            _onHeaderComplete(m_curChid, m_remaining);
            if (m_remaining == 0) {
                // An empty body completes at once; with m_inBody left set, the next frame's lead
                // byte would be taken for body.
                m_inBody = 0;
                _onXferComplete();
            }
            break;
        default:
            m_state = 0;
            break;
        }
    }
    return result;
}

void ChParserS::_onHeaderComplete(int chid, int len) {
    if (len == 0) {
        VKLOG_CMD("[S<==C] HEADER [# %d %d] Receive Zero Length Packet", chid, len);
    } else {
        VKLOG_CMD("[S<==C] HEADER [# %d %d]", chid, len);
    }
}

void ChParserC::_onHeaderComplete(int chid, int len) {
    if (len == 0) {
        VKLOG_CMD("[S==>C] HEADER [# %d %d] Receive Zero Length Packet", chid, len);
    } else {
        VKLOG_CMD("[S==>C] HEADER [# %d %d]", chid, len);
    }
}

} // namespace tavosip
