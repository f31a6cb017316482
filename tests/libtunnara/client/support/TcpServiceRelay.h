#pragma once

// The device's side of a tunnelled TCP connection, for tests: each channel that the device
// end opens for "request connect ... tcp <port>" becomes a TCP connection to a server on
// 127.0.0.1, and bytes are relayed both ways until either end closes.

#include "DeviceEmulator.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <string>
#include <vector>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace tunnaratest {

class TcpServiceRelay : public DeviceEmulator::ChannelService {
public:
    // portMap: device port -> loopback port of the server that stands behind it.
    TcpServiceRelay(DeviceEmulator& emulator, std::map<int, int> portMap);
    ~TcpServiceRelay() override;
    TcpServiceRelay(const TcpServiceRelay&) = delete;
    TcpServiceRelay& operator=(const TcpServiceRelay&) = delete;

    bool open(int link, int chid, int port, long serial) override;
    void data(int link, int chid, const std::string& body) override;
    void closed(int link, int chid) override;

    int opened();

private:
    // Writes to the server go through a queue and a thread of their own: the emulator
    // calls in with its lock held, and a blocking send there could wait on the reader,
    // which needs that lock to hand the server's answer on.
    struct Connection {
        int fd = -1;
        long serial = 0;
        std::thread reader;
        std::thread writer;
        std::mutex lock;
        std::condition_variable cond;
        std::deque<std::string> out;
        bool endOfRequest = false;
        bool stop = false;
    };

    void pump(std::shared_ptr<Connection> connection, int link, int chid);
    static void drain(std::shared_ptr<Connection> connection);

    DeviceEmulator& m_emulator;
    std::map<int, int> m_portMap;
    std::mutex m_lock;
    std::map<std::pair<int, int>, std::shared_ptr<Connection>> m_live;
    std::vector<std::shared_ptr<Connection>> m_all;
    int m_opened = 0;
};

// A TCP echo server on 127.0.0.1: one thread per connection sends every byte back.
class LoopbackEchoServer {
public:
    LoopbackEchoServer();
    ~LoopbackEchoServer();
    LoopbackEchoServer(const LoopbackEchoServer&) = delete;
    LoopbackEchoServer& operator=(const LoopbackEchoServer&) = delete;

    int port() const { return m_port; }

private:
    void acceptLoop();

    int m_listen = -1;
    int m_port = 0;
    std::mutex m_lock;
    std::vector<int> m_fds;
    std::vector<std::thread> m_threads;
    std::thread m_acceptor;
};

// Blocking loopback client helpers.
int ConnectLoopback(int port);
bool SendAll(int fd, const std::string& bytes);
// Reads until `count` bytes arrived, the peer closed or 10 s passed without a byte.
std::string ReadBytes(int fd, size_t count);
// Reads until the peer closes (or 10 s pass without a byte).
std::string ReadToEnd(int fd);
// True when the peer closed (0 from a read) within 10 s; bytes before the close are dropped.
bool WaitForClose(int fd);

} // namespace tunnaratest
