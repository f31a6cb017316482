#include "LinkoraSdkClient.h"
#include "DeviceEmulator.h"
#include "PipeBackend.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tunnaratest::DeviceEmulator;
using tunnaratest::PipeBackend;

struct WireCase {
    const char* name;
    int chid;
    std::string body;
    std::string header;
};

TEST(LinkoraSdkClient, WriteChannelPutsTheFrameOnTheWire) {
    const WireCase cases[] = {
        {"ZeroLength", 3, "", std::string("#\x03\x00\x00", 4)},
        {"Control", 0, "ctrl", std::string("#\x00\x00\x04", 4)},
        {"Length300", 5, std::string(300, 'z'), std::string("#\x05\x01\x2c", 4)},
        {"ChannelLowByte", 0x1FF, "a", std::string("#\xff\x00\x01", 4)},
    };
    for (int accept : {0, 1}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (accept ? " one byte per call" : " all at once"));
            DeviceEmulator emulator;
            PipeBackend::Options options;
            options.acceptPerCall = accept;
            PipeBackend backend(emulator, options);
            const int sid = backend.openSession("uid");
            EXPECT_EQ(backend.writeChannel(sid, c.chid, c.body.data(), static_cast<int>(c.body.size())),
                      static_cast<int>(c.body.size()));
            EXPECT_EQ(backend.written(sid), c.header + c.body);
        }
    }
}

TEST(LinkoraSdkClient, WriteChannelStopsAtTheFirstError) {
    DeviceEmulator emulator;
    PipeBackend backend(emulator);
    const int sid = backend.openSession("uid");
    backend.failWrites(sid, true);
    EXPECT_EQ(backend.writeChannel(sid, 1, "abc", 3), -1);
    EXPECT_EQ(backend.written(sid), "");
    EXPECT_EQ(backend.writeChannel(sid + 1, 1, "abc", 3), -1);
    // A body the 16-bit length cannot describe is refused outright.
    std::string huge(65536, 'h');
    backend.failWrites(sid, false);
    EXPECT_LT(backend.writeChannel(sid, 1, huge.data(), static_cast<int>(huge.size())), 0);
    EXPECT_EQ(backend.written(sid), "");
}

} // namespace
