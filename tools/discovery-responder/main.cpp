// discovery-responder: simulated devices answering the LAN broadcast protocol.
//   discovery-responder --listen-port P --reply-port Q --wire-log FILE
//       --device mac=..,ip=..,mask=..,gw=..,model=..,long=..,kind=3,http=80,https=443,
//                dport=4520,tls=0,marker=1,enc=1,reset=0,nonce=..,user=..,password=..
// Prints "READY <port>" once it listens (a listen port of 0 takes any free one).
#include "DeviceResponder.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

using RecorderSim::SimulatedDevice;

namespace {

SimulatedDevice parseDevice(const std::string& text) {
    SimulatedDevice d;
    std::stringstream ss(text);
    std::string item;
    while (std::getline(ss, item, ',')) {
        const auto eq = item.find('=');
        if (eq == std::string::npos) continue;
        const std::string k = item.substr(0, eq), v = item.substr(eq + 1);
        if (k == "mac") d.mac = v;
        else if (k == "ip") d.ip = v;
        else if (k == "mask") d.mask = v;
        else if (k == "gw") d.gateway = v;
        else if (k == "model") d.model = v;
        else if (k == "long") d.longModel = v;
        else if (k == "kind") d.deviceKind = std::atoi(v.c_str());
        else if (k == "mode") d.networkMode = std::atoi(v.c_str());
        else if (k == "http") d.httpPort = std::atoi(v.c_str());
        else if (k == "https") d.httpsPort = std::atoi(v.c_str());
        else if (k == "dport") d.devicePort = std::atoi(v.c_str());
        else if (k == "tls") d.https = v == "1";
        else if (k == "marker") d.marker = v == "1";
        else if (k == "enc") d.encryption = v == "1";
        else if (k == "reset") d.passwordReset = v == "1";
        else if (k == "nonce") d.nonce = v;
        else if (k == "user") d.user = v;
        else if (k == "password") d.password = v;
    }
    return d;
}

} // namespace

int main(int argc, char** argv) {
    int listenPort = 7701, replyPort = 7711;
    std::string wireLog = "/dev/null";
    std::vector<SimulatedDevice> devices;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--listen-port") listenPort = std::atoi(argv[i + 1]);
        else if (flag == "--reply-port") replyPort = std::atoi(argv[i + 1]);
        else if (flag == "--wire-log") wireLog = argv[i + 1];
        else if (flag == "--device") devices.push_back(parseDevice(argv[i + 1]));
    }
    std::signal(SIGTERM, [](int) { std::_Exit(0); });
    RecorderSim::DeviceResponder responder(std::move(devices), listenPort, replyPort, wireLog);
    std::string error;
    if (!responder.Start(error)) {
        std::fprintf(stderr, "discovery-responder: %s\n", error.c_str());
        return 1;
    }
    std::printf("READY %d\n", responder.listenPort());
    std::fflush(stdout);
    responder.Run();
    return 0;
}
