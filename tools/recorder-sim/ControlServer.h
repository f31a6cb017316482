#pragma once

#include <memory>
#include <string>

namespace RecorderSim {

class Simulator;

// A line-based control port for a simulator that runs as its own process, so that a test
// can push events and switch faults. It listens on the loopback address only. Commands,
// one per line, each answered by one line "OK[ <data>]" or "ERR <reason>":
//   event <name> <index> <True|False>   push one event to every open stream
//   flood <name> <channels> <parts/s> <seconds>
//                                       push toggles of one event on channels 0..channels-1,
//                                       every part carrying each channel, from a thread of its own
//   config-change <uri>                 push a configuration-change notice
//   part <content-type> <text>          push a raw part; \r, \n and \\ in <text> are escapes
//   streams                             number of open event streams
//   wait-streams <count> <ms>           wait until that many streams are open
//   wait-requests <count> <ms>          wait until that many requests were logged
//   end-streams | drop-streams          end the streams cleanly, or reset them
//   fault <rule> | clear-faults         switch faults
//   session-keys                        the session keys handed out, blank-separated
//   rtsp-sessions                       RTSP sessions open now ("OK <n>")
//   wait-rtsp-sessions <count> <ms>     waits until exactly <count> are open
//   drop-rtsp                           resets every RTSP connection
//   rtsp-plays                          each PLAY so far as "<kind>:<range>", blank-separated
//   backup-stop-after <ms>|off          backup streams played next stop after <ms> of media (0: silent)
class ControlServer {
public:
    explicit ControlServer(Simulator& simulator);
    ~ControlServer();
    ControlServer(const ControlServer&) = delete;
    ControlServer& operator=(const ControlServer&) = delete;

    bool Start(unsigned short port, std::string* error = nullptr);
    void Stop();
    unsigned short port() const;

    // One command line to its answer line (without the line break).
    std::string Execute(const std::string& line);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace RecorderSim
