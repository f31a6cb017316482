// recorder-sim: the project's recorder simulator as a program of its own.
#include "ControlServer.h"
#include "Simulator.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <pthread.h>
#include <string>
#include <vector>

namespace {

// Turns command line options into one SimConfig, runs a Simulator and an optional ControlServer
// from it, and blocks until SIGINT or SIGTERM. main walks the arguments once, sending numbers
// through strict digit parsers and leaving through the usage text at the first bad option. Only
// after a clean parse does it block the signals, start the simulator, then the control server,
// write the certificate file and print a status line. Those steps depend on their order: the
// signal mask must precede the threads, and the control server works on a running simulator. The
// exit code is 0 for help or a signalled stop, 2 for a bad command line and 1 for a failed start.
const char* kOptions = R"(usage: recorder-sim [options]
  --bind ADDR              address to listen on (default 127.0.0.1)
  --port N                 HTTP port (default 0: any free port)
  --tls-port N             also serve HTTPS on this port (0: any free port)
  --cert FILE --key FILE   PEM certificate and key for HTTPS (default: a self-signed one)
  --write-cert FILE        write the certificate HTTPS presents to FILE
  --user NAME              digest user (default admin)
  --password TEXT          digest password (default sim-password)
  --realm TEXT             digest realm (default RecorderSim)
  --digest md5|sha256|both challenge algorithms (default md5)
  --nonce-scope connection|server
                           a nonce serves only its connection (default) or every connection
  --model TEXT             model name (default after the device type)
  --device-type recorder|camera|encoder   (default recorder)
  --channels N             channel count (default 16 for a recorder, 1 otherwise)
  --rtsp-port N            RTSP port the device reports (default 554); with --rtsp-clip,
                           the port it serves RTSP on (0: any free port)
  --rtsp-clip FILE         serve RTSP: this H.264 byte stream on every channel
  --rtsp-audio             every RTSP stream also carries a G.711 mu-law tone
  --firmware-version TEXT  --cgi-version TEXT  --device-name TEXT  --mac TEXT
  --event-format text|json event stream format the device offers (default text)
  --no-session-keys        offer no media session keys
  --alarm-inputs N  --alarm-outputs N    (default 4 and 2)
  --request-log FILE       write one line per request to FILE
  --fault RULE             switch a fault on (repeatable):
      ng-step=<step>:<code>  status-step=<step>:<status>  silent[=<step>]  drop[=<step>]
      drop-after=<n>  close-after=<n>  wrong-credentials  redirect-https  stale-nonce=<n>
      repeat-session-key[=<n>]  not-recorder[=<type>]
      <step> is "attributes", <cgi>/<submenu> or <cgi>/<submenu>/<action>
  --control-port N         line-based control port on 127.0.0.1 (off by default); one
                           command a line, each answered by one line "OK..." or "ERR ...":
)";

// The simulator answers the recorder's HTTP, event stream and RTSP side only; devices on the
// LAN search are answered by tools/discovery-responder.
std::string Usage() {
    // The option text ends with the colon that introduces the control commands, so the control
    // server's own list has to follow it directly.
    return std::string(kOptions) + RecorderSim::ControlServer::Usage(4) +
           "The simulator does not answer the LAN search (UDP port 7701): run discovery-responder\n"
           "for devices that a search finds.\n";
}

// Accepts one to five digits and nothing else, since strtol alone would also take signs, leading
// blanks and trailing text. The length cap lets "70000" through to the range check, which refuses
// it, while "000080" already fails on length. "0" is valid, and out is untouched on failure.
bool ParsePort(const std::string& text, unsigned short& out) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > 65535) {
        return false;
    }
    out = static_cast<unsigned short>(value);
    return true;
}

// Same digit rule as ParsePort with an inclusive upper limit chosen by the caller. Six digits give
// at most 999999, so the conversion to int cannot overflow. A minus sign is refused, but 0 passes,
// so a caller that needs at least one must test for it.
bool ParseInt(const std::string& text, int max, int& out) {
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > max) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

// Prints the problem before the full usage text on stderr and hands back the exit code, so main
// can write "return Usage(...)" in one step.
int Usage(const std::string& problem) {
    std::cerr << "recorder-sim: " << problem << "\n" << Usage();
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    RecorderSim::SimConfig config;
    std::string writeCert;
    bool control = false;
    unsigned short controlPort = 0;

    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& opt = args[i];
        // Arguments are handled left to right, so an error before --help wins, and a --help
        // standing where a value is due is taken as that value.
        if (opt == "--help" || opt == "-h") {
            std::cout << Usage();
            return 0;
        }
        // Options without a value must be matched before the value check below, or they would
        // swallow the next argument, or be refused when they come last.
        if (opt == "--no-session-keys") {
            config.sessionKeys = false;
            continue;
        }
        if (opt == "--rtsp-audio") {
            config.rtsp.audio = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            return Usage("option " + opt + " wants a value");
        }
        // Stepping i here consumes the value, so the loop's own increment lands on the next
        // option. The value is taken as it is, even with leading dashes. A repeated option
        // overwrites the earlier one, except --fault, which accumulates.
        const std::string& value = args[++i];
        if (opt == "--bind") {
            config.bindAddress = value;
        } else if (opt == "--port") {
            if (!ParsePort(value, config.httpPort)) {
                return Usage("bad port " + value);
            }
        } else if (opt == "--tls-port") {
            if (!ParsePort(value, config.tlsPort)) {
                return Usage("bad port " + value);
            }
            // A separate flag is needed because port 0 means any free port and cannot also mean
            // "no HTTPS". Giving --cert or --key alone does not set it.
            config.enableTls = true;
        } else if (opt == "--cert") {
            config.certFile = value;
        } else if (opt == "--key") {
            config.keyFile = value;
        } else if (opt == "--write-cert") {
            writeCert = value;
        } else if (opt == "--user") {
            config.user = value;
        } else if (opt == "--password") {
            config.password = value;
        } else if (opt == "--realm") {
            config.realm = value;
        } else if (opt == "--digest") {
            if (value == "md5") {
                config.digestAlgorithm = RecorderSim::DigestAlgorithm::Md5;
            } else if (value == "sha256") {
                config.digestAlgorithm = RecorderSim::DigestAlgorithm::Sha256;
            } else if (value == "both") {
                config.digestAlgorithm = RecorderSim::DigestAlgorithm::Both;
            } else {
                return Usage("bad digest algorithm " + value);
            }
        } else if (opt == "--nonce-scope") {
            if (value != "connection" && value != "server") {
                return Usage("bad nonce scope " + value);
            }
            config.noncePerConnection = value == "connection";
        } else if (opt == "--model") {
            config.model = value;
        } else if (opt == "--device-type") {
            if (value == "recorder") {
                config.deviceKind = RecorderSim::DeviceKind::Recorder;
            } else if (value == "camera") {
                config.deviceKind = RecorderSim::DeviceKind::Camera;
            } else if (value == "encoder") {
                config.deviceKind = RecorderSim::DeviceKind::Encoder;
            } else {
                return Usage("bad device type " + value);
            }
        } else if (opt == "--channels") {
            // ParseInt lets "0" through, hence the extra test: "0" and "257" are both refused,
            // "256" is accepted.
            if (!ParseInt(value, 256, config.channels) || config.channels == 0) {
                return Usage("bad channel count " + value);
            }
        } else if (opt == "--rtsp-port") {
            if (!ParsePort(value, config.rtspPort)) {
                return Usage("bad port " + value);
            }
        } else if (opt == "--rtsp-clip") {
            // The clip is what switches RTSP serving on; --rtsp-port and --rtsp-audio only store
            // settings.
            config.rtsp.enabled = true;
            config.rtsp.clipFile = value;
        } else if (opt == "--firmware-version") {
            config.firmwareVersion = value;
        } else if (opt == "--cgi-version") {
            config.cgiVersion = value;
        } else if (opt == "--device-name") {
            config.deviceName = value;
        } else if (opt == "--mac") {
            config.macAddress = value;
        } else if (opt == "--event-format") {
            if (value != "text" && value != "json") {
                return Usage("bad event format " + value);
            }
            config.eventFormat = value == "json" ? RecorderSim::EventFormat::Json : RecorderSim::EventFormat::Text;
        } else if (opt == "--alarm-inputs") {
            if (!ParseInt(value, 64, config.alarmInputs)) {
                return Usage("bad alarm input count " + value);
            }
        } else if (opt == "--alarm-outputs") {
            if (!ParseInt(value, 64, config.alarmOutputs)) {
                return Usage("bad alarm output count " + value);
            }
        } else if (opt == "--request-log") {
            config.requestLogFile = value;
        } else if (opt == "--control-port") {
            if (!ParsePort(value, controlPort)) {
                return Usage("bad port " + value);
            }
            // Kept apart from the port number, because "--control-port 0" is a valid request.
            control = true;
        } else if (opt == "--fault") {
            // The rule text is stored in the order given and not parsed here.
            config.faults.push_back(value);
        } else {
            return Usage("unknown option " + opt);
        }
    }

    // Signals are taken by sigwait below; the server threads must not see them.
    sigset_t signals;
    // New threads inherit the signal mask, so blocking must come before anything that may start
    // one. A signal that arrives during startup stays pending and is picked up by sigwait, rather
    // than killing the process halfway.
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    RecorderSim::Simulator simulator(config);
    std::string error;
    if (!simulator.Start(&error)) {
        std::cerr << "recorder-sim: " << error << std::endl;
        return 1;
    }
    // Declared after the simulator it refers to, so it is destroyed first on every return path. It
    // is built even without --control-port, but started only with it.
    RecorderSim::ControlServer controlServer(simulator);
    if (control && !controlServer.Start(controlPort, &error)) {
        std::cerr << "recorder-sim: " << error << std::endl;
        return 1;
    }
    // Done before the status line, so a script that waits for that line finds the file already
    // written and closed.
    if (!writeCert.empty()) {
        std::ofstream out(writeCert, std::ios::trunc);
        out << simulator.certificatePem();
        if (!out) {
            std::cerr << "recorder-sim: cannot write " << writeCert << std::endl;
            return 1;
        }
    }
    // Read back from the simulator instead of the local config, and the ports come from its
    // accessors, because a requested port of 0 says nothing about the one in use.
    const auto& used = simulator.config();
    std::cout << "recorder-sim: " << used.model << " (" << RecorderSim::DeviceTypeText(used.deviceKind) << ", "
              << used.channels << " channels) on http port " << simulator.port();
    if (simulator.tlsPort() != 0) {
        std::cout << ", https port " << simulator.tlsPort();
    }
    if (simulator.rtsp() != nullptr) {
        std::cout << ", rtsp port " << simulator.rtspPort();
    }
    if (control) {
        std::cout << ", control port " << controlServer.port();
    }
    // The flush matters: with stdout on a pipe the line could otherwise sit in the buffer for as
    // long as sigwait blocks.
    std::cout << std::endl;

    int received = 0;
    // Takes the blocked signal without running its default action, so the orderly stop below is
    // reached. Which of the two arrived makes no difference.
    sigwait(&signals, &received);
    // The control server goes first, so that it is not left serving commands for a stopped
    // simulator.
    controlServer.Stop();
    simulator.Stop();
    return 0;
}
