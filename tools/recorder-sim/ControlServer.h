#pragma once

#include <memory>
#include <string>
#include <vector>

namespace RecorderSim {

class Simulator;

// A line-based control port for a simulator that runs as its own process, so that a test
// can push events and switch faults. It listens on the loopback address only. Commands,
// one per line, each answered by one line "OK[ <data>]" or "ERR <reason>"; the commands and
// their forms are those of Commands(), which `recorder-sim --help` prints.
class ControlServer {
public:
    explicit ControlServer(Simulator& simulator);
    ~ControlServer();
    ControlServer(const ControlServer&) = delete;
    ControlServer& operator=(const ControlServer&) = delete;

    bool Start(unsigned short port, std::string* error = nullptr);
    void Stop();
    unsigned short port() const;

    // One command line to its answer line (without the line break). A command that
    // Commands() does not list is unknown.
    std::string Execute(const std::string& line);

    struct Command {
        const char* name;
        const char* form;    // the arguments, as the usage shows them
        const char* meaning; // may span lines
    };
    // Every command the port takes, in the order of the usage text.
    static const std::vector<Command>& Commands();
    // The commands as the usage text lists them, each line indented by `indent` blanks.
    static std::string Usage(std::size_t indent);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace RecorderSim
