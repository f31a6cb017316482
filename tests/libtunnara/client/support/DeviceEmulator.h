#pragma once

// The device end of the tunnel, for tests: answers the control protocol on channel 0
// ("ctrl", "data", "request connect", "request get", "keep-alive", the zero-length close)
// and serves data channels (echo or record). It frames and parses bytes itself and shares
// no code with the library's core.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace tunnaratest {

class DeviceEmulator {
public:
    using Sender = std::function<void(const std::string& bytes)>;

    // A device-side service behind "request connect ... tcp <port>" (in place of the echo).
    // Called with the emulator's lock held: it must not call back into the emulator.
    class ChannelService {
    public:
        virtual ~ChannelService() = default;
        // False refuses the connect (the client gets chid -1). The serial names this
        // channel among all that ever used (link, chid).
        virtual bool open(int link, int chid, int port, long serial) = 0;
        virtual void data(int link, int chid, const std::string& body) = 0;
        virtual void closed(int link, int chid) = 0;
    };

    struct Options {
        int ctrlId = 7;           // the device's id for the control session
        int firstDataId = 9;      // ids for data sessions count up from here
        bool echo = true;         // data channels send every body back
        bool maxClients = false;  // "ctrl" is refused with -5999
        std::string deviceInfo = R"({"HTTP":80,"HTTPS":443,"RTSP":554})";
    };

    struct DataFrame {
        int link;
        int chid;
        int len;
    };

    struct Channel {
        int link = -1;
        std::string received;
        bool closedByClient = false;
        bool serviced = false;
        long serial = 0;
    };

    // Everything the device saw; tests read it through waitUntil or the snapshot.
    struct State {
        std::vector<std::string> commands;   // channel-0 texts, keep-alives excepted
        int keepAlives = 0;
        int ctrlLink = -1;
        bool ctrlClosed = false;
        std::map<int, int> linkIds;          // link -> device id
        std::map<std::pair<int, int>, Channel> channels;  // (link, chid)
        std::vector<DataFrame> dataFrames;
        std::vector<int> detached;
        int framingErrors = 0;
    };

    DeviceEmulator() : DeviceEmulator(Options{}) {}
    explicit DeviceEmulator(Options options);

    // Sessions come and go with the transport; link is the transport's session number.
    void attach(int link, Sender toClient);
    void detach(int link);
    void feed(int link, const char* data, int len);

    // Reply control.
    void setSilent(bool silent);
    void replyNextWith(const std::string& text);   // raw reply text for the next command
    void setNextChid(int chid);
    // TCP connects go to the service from now on; null goes back to the echo.
    void setService(ChannelService* service);

    // Device-initiated traffic.
    void sendData(int link, int chid, const std::string& bytes);
    void closeChannel(int link, int chid);
    // Sends only while (link, chid) is still the open channel with that serial.
    bool sendData(int link, int chid, const std::string& bytes, long serial);
    // Closes the channel only while (link, chid) is still the one with that serial.
    void closeChannel(int link, int chid, long serial);
    void sendRaw(int link, const std::string& bytes);
    // The data link of the first channel opened with this id.
    int linkOfChannel(int chid);

    static std::string frame(int chid, const std::string& body);

    State snapshot();
    bool waitUntil(const std::function<bool(const State&)>& done,
                   std::chrono::milliseconds bound = std::chrono::seconds(10));

private:
    void handleFrame(int link, int chid, const std::string& body);
    void handleControl(int link, const std::string& text);
    void reply(int link, const std::string& text);
    int freeChid(int link);

    Options m_options;
    std::mutex m_lock;
    std::condition_variable m_changed;
    State m_state;
    std::map<int, Sender> m_senders;
    std::map<int, std::string> m_pending;
    bool m_silent = false;
    std::string m_nextReply;
    bool m_hasNextReply = false;
    int m_nextChid = 0;
    int m_nextDataId;
    ChannelService* m_service = nullptr;
    long m_nextSerial = 1;
};

} // namespace tunnaratest
