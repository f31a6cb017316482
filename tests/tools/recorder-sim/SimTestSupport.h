#pragma once

#include "Simulator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace SimTest {

constexpr const char* kUser = "admin";
constexpr const char* kPassword = "sim-password";
constexpr auto kWait = std::chrono::seconds(20);

inline std::chrono::system_clock::time_point FixedTime() {
    return std::chrono::system_clock::from_time_t(1614834367);  // 2021-03-04T05:06:07Z
}

// A simulator on a free loopback port with the device clock pinned.
inline std::unique_ptr<RecorderSim::Simulator> StartSimulator(RecorderSim::SimConfig config = {}) {
    config.clock = FixedTime;
    auto sim = std::make_unique<RecorderSim::Simulator>(std::move(config));
    std::string error;
    EXPECT_TRUE(sim->Start(&error)) << error;
    return sim;
}

inline std::string CgiTarget(const std::string& cgi, const std::string& submenu, const std::string& action = "view") {
    return "/qjx-cgi/" + cgi + ".cgi?msubmenu=" + submenu + "&action=" + action;
}

inline std::string WithoutCarriageReturns(std::string text) {
    std::string out;
    for (char c : text) {
        if (c != '\r') {
            out += c;
        }
    }
    return out;
}

} // namespace SimTest
