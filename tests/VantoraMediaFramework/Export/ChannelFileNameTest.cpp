// The names an export's file gets on its way: the save dialog's, then one channel's for a
// multi-channel export, then the device's address when the writer is made.
#include "Export/ChannelFileName.h"

#include <gtest/gtest.h>

namespace Vantora::Test::Export {
namespace {

using namespace Vantora::Media;

TEST(ChannelFileNameTest, EachStepFromTheDialogToTheWrittenFile) {
    struct Case {
        const char* chosen;
        const char* filter;  // the save dialog's chosen filter
        bool encrypted;
        const char* dialog;      // what the dialog hands on
        const char* channel;     // with the channel Door
        const char* written;     // with the address 10.0.0.5
    } cases[] = {
        {"clip", "mkv", false, "clip.mkv", "clip_Door.mkv", "clip_Door(10.0.0.5).mkv"},
        {"clip", "vzm", false, "clip.vzm", "clip_Door.vzm", "clip_Door(10.0.0.5).vzm"},
        {"clip.", "mkv", false, "clip.mkv", "clip_Door.mkv", "clip_Door(10.0.0.5).mkv"},
        {"clip.mkv", "vzm", false, "clip.mkv", "clip_Door.mkv", "clip_Door(10.0.0.5).mkv"},
        {"clip.vzm", "mkv", false, "clip.vzm", "clip_Door.vzm", "clip_Door(10.0.0.5).vzm"},
        // Any extension is kept: the control refuses what no writer takes.
        {"a.b.avi", "mkv", false, "a.b.avi", "a.b_Door.avi", "a.b_Door(10.0.0.5).avi"},
        {"", "mkv", false, ".mkv", "_Door.mkv", "_Door(10.0.0.5).mkv"},
        {".", "mkv", false, ".mkv", "_Door.mkv", "_Door(10.0.0.5).mkv"},
        // Only a .vzm file carries the password.
        {"clip", "mkv", true, "clip.vzm", "clip_Door.vzm", "clip_Door(10.0.0.5).vzm"},
        {"clip.", "mkv", true, "clip.vzm", "clip_Door.vzm", "clip_Door(10.0.0.5).vzm"},
        {"clip.mkv", "mkv", true, "clip.mkv.vzm", "clip.mkv_Door.vzm", "clip.mkv_Door(10.0.0.5).vzm"},
        {"clip.VZM", "vzm", true, "clip.VZM", "clip_Door.VZM", "clip_Door(10.0.0.5).VZM"},
        {"", "vzm", true, ".vzm", "_Door.vzm", "_Door(10.0.0.5).vzm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        const QString dialog = DialogFileName(c.chosen, c.filter, c.encrypted);
        EXPECT_EQ(dialog, QString(c.dialog)) << c.encrypted;
        const QString channel = MultiChannelFileName(dialog, "Door");
        EXPECT_EQ(channel, QString(c.channel));
        EXPECT_EQ(DeviceFileName(channel, "10.0.0.5"), QString(c.written));
    }
}

TEST(ChannelFileNameTest, TheChannelPartCannotSteerThePath) {
    struct Case {
        const char* fileName;
        QString channel;
        const char* expected;
    } cases[] = {
        {"clip.vzm", "Door", "clip_Door.vzm"},
        {"clip", "Door", "clip_Door.clip"},
        {"a.b.mkv", "Gate 3", "a.b_Gate 3.mkv"},
        {"clip.vzm", "../../etc/x", "clip__.._etc_x.vzm"},
        {"clip.vzm", "a/b\\c:d", "clip_a_b_c_d.vzm"},
        {"clip.vzm", QString("x") + QChar(0) + "y", "clip_x_y.vzm"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MultiChannelFileName(c.fileName, c.channel), QString(c.expected)) << c.fileName;
    }
}

} // namespace
} // namespace Vantora::Test::Export
