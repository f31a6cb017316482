// Feeds arbitrary bytes to the channel frame parser twice, once whole and once cut at
// points drawn from the input, and checks that both give the same frames and bodies and
// that no body outgrows its header.

#include "ChParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class Recorder : public tavosip::ChParserC {
public:
    Recorder(int chid, bool acceptAll) : ChParserC(chid), m_acceptAll(acceptAll) {}

    std::string log;

protected:
    void _onChid(const unsigned char& chid) override {
        if (!m_acceptAll) {
            ChParserC::_onChid(chid);
        }
    }
    void _onHeaderComplete(int chid, int len) override {
        if (m_due != 0) {
            std::abort();  // the previous body was not finished
        }
        m_due = len;
        // Frames of odd channels are abandoned; the choice depends on the frame alone.
        m_abandon = (chid & 1) != 0;
        log += "H" + std::to_string(chid) + "/" + std::to_string(len) + ";";
    }
    int _xferData(const char* data, int len) override {
        if (len <= 0 || len > m_due) {
            std::abort();
        }
        if (m_abandon) {
            m_due = 0;
            log += "A;";
            return -1;
        }
        m_due -= len;
        log.append(data, static_cast<size_t>(len));
        return len;
    }
    void _onXferComplete() override {
        if (m_due != 0) {
            std::abort();
        }
        log += "C;";
    }

private:
    bool m_acceptAll;
    bool m_abandon = false;
    int m_due = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    const int chid = data[0];
    const bool acceptAll = (data[1] & 1) != 0;
    uint32_t seed = data[1];
    const char* stream = reinterpret_cast<const char*>(data + 2);
    const int len = static_cast<int>(size - 2);

    Recorder whole(chid, acceptAll);
    whole.processData(stream, len);

    Recorder split(chid, acceptAll);
    int pos = 0;
    while (pos < len) {
        seed = seed * 1103515245u + 12345u;
        const int step = 1 + static_cast<int>((seed >> 16) % 97);
        const int n = step < len - pos ? step : len - pos;
        split.processData(stream + pos, n);
        pos += n;
    }
    // Every hook call and every kept byte must match, whatever the cuts.
    if (whole.log != split.log) {
        std::abort();
    }
    return 0;
}
