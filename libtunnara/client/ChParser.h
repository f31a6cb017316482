#pragma once

// Parser of the channel frame: '#', a one-byte channel id, a two-byte big-endian body
// length and the body. Chunk boundaries may fall anywhere; the state carries over.

namespace tavosip {

constexpr unsigned char kFrameLead = '#';
constexpr int kFrameHeaderSize = 4;
constexpr int kMaxFrameBody = 65535;

class ChParser {
public:
    explicit ChParser(int chid);
    virtual ~ChParser();

    // Feeds one chunk. Returns the last value _xferData returned during this call, 0 when
    // it was not called; negative when a frame in progress was abandoned.
    int processData(const char* data, int len);

    // Back to the start state, as the owner does when a reply wait expires.
    void reset();

    int currentChid() const { return m_curChid; }

protected:
    // Decides whether the frame is wanted; a refusal calls _skipFrame.
    virtual void _onChid(const unsigned char& chid);
    virtual int _xferData(const char* data, int len) = 0;
    virtual void _onHeaderComplete(int chid, int len);
    virtual void _onXferComplete();

    // The rest of the current frame is consumed by its stated length without delivery,
    // so frames that follow it in the same stream stay intact.
    void _skipFrame() { m_skip = true; }

    int m_chid;           // expected channel id
    int m_inBody = 0;     // header complete, body bytes being delivered
    int m_state = 0;      // header state 0..3
    int m_remaining = 0;  // body bytes still due; during the header, the length so far
    int m_curChid = -1;   // channel id of the frame being read

private:
    bool m_skip = false;
};

// Device-side variant (frames the library sends); logs the headers it sees.
class ChParserS : public ChParser {
public:
    using ChParser::ChParser;

protected:
    void _onHeaderComplete(int chid, int len) override;
};

// Library-side variant (frames the device sends); logs the headers it sees.
class ChParserC : public ChParser {
public:
    using ChParser::ChParser;

protected:
    void _onHeaderComplete(int chid, int len) override;
};

} // namespace tavosip
