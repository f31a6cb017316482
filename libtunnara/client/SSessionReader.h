#pragma once

// Demultiplexes the incoming frames of one data session into its channel sockets.

#include "ChParser.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace tavosip {

class ChannelSocket;
class LinkoraSdkClient;

class SSessionReader {
public:
    SSessionReader(LinkoraSdkClient& client, int sid);
    virtual ~SSessionReader();
    SSessionReader(const SSessionReader&) = delete;
    SSessionReader& operator=(const SSessionReader&) = delete;

    // Enters the channel; a dead entry of a channel id the device hands out again is
    // replaced (and closed).
    void addChannel(int chid, const std::shared_ptr<ChannelSocket>& socket);
    // Removes the entry; with `only`, only when the entry is that socket.
    void delChannel(int chid, const ChannelSocket* only = nullptr);
    int size();
    bool _getChSocket(int chid, std::shared_ptr<ChannelSocket>& out);
    int processData(const char* data, int len);
    int readSession(char* buf, int len);
    int sessionId() const { return m_sid; }
    LinkoraSdkClient& client() { return m_client; }

private:
    class _DataParser : public ChParserC {
    public:
        explicit _DataParser(SSessionReader& reader) : ChParserC(0), m_reader(reader) {}

    protected:
        void _onChid(const unsigned char& chid) override;
        void _onHeaderComplete(int chid, int len) override;
        int _xferData(const char* data, int len) override;
        void _onXferComplete() override;

    private:
        SSessionReader& m_reader;
        std::shared_ptr<ChannelSocket> m_socket;
        int m_frameLen = 0;
    };

    LinkoraSdkClient& m_client;
    std::mutex m_lock;
    int m_sid;
    std::map<int, std::shared_ptr<ChannelSocket>> m_channels;
    _DataParser m_parser;
};

// The reader as the server device creates it: registered for the session's data callback.
class SSessionReaderCB : public SSessionReader {
public:
    SSessionReaderCB(LinkoraSdkClient& client, int sid);
    ~SSessionReaderCB() override;

    static void dataCB(int sid, const char* data, int len, void* context);

private:
    static std::mutex m_staticLock;
    static std::set<int> ms_sidSet;
};

} // namespace tavosip
