#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pivrasdk {

// All settings of the SDK. Each user takes its own copy of its section when it is created.
struct PivraConfig {
    struct IotHub {
        std::string url;
        std::string id;
        std::string auth_name;
        std::string auth_password;
        int32_t connect_timeout_sec = 30;
        bool use_ssl = true;
        std::string trust_store_file;
        std::string key_store_file;
        int32_t keep_alive_interval_sec = 300;
        bool clean_session = true;
    };

    struct Turn {
        std::string url;
        std::string id;
        std::string credential;
    };

    struct P2p {
        int32_t timeout_sec = 60;
        std::vector<std::string> deny_candidates;
        uint64_t max_send_buffer_size = 0xC00000;
        uint64_t busy_send_buffer_size = 0x200000;
        uint32_t stats_interval_ms = 1000;
        std::string stun_url;
        Turn turn;
    };

    IotHub iothub;
    P2p p2p;
    std::string protocol_version = "1.5";
};

} // namespace pivrasdk
