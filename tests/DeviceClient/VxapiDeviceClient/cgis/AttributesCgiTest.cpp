#include "AttributesCgi.h"
#include "RecordingType.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

namespace {

using namespace Vantora;
using namespace Vantora::Device;

std::shared_ptr<AttributesParser> Parse(const std::string& contentType, const std::string& body,
                                        CgiParseResult* out = nullptr) {
    auto command = std::make_shared<AttributesParser>("[VxapiClient](dev) ", std::make_shared<ResponseBase>());
    const auto result = command->ParseContent(contentType, body);
    if (out != nullptr) {
        *out = result;
    }
    return command;
}

TEST(AttributesCgi, ReadsTheCapabilityDocument) {
    const std::string xml = Vantora::Test::ReadFile(std::string(VANTORA_TESTDATA_DIR) + "/attributes.xml");
    ASSERT_FALSE(xml.empty());
    CgiParseResult parsed;
    const auto command = Parse("text/xml", xml, &parsed);
    ASSERT_TRUE(parsed.isSuccess);
    EXPECT_EQ(command->RequestUri(), "/qjx-cgi/attributes.cgi");
    const auto& r = command->result;
    EXPECT_TRUE(r.fwUpdate);
    EXPECT_TRUE(r.configBackup);
    EXPECT_FALSE(r.configRestore);
    EXPECT_TRUE(r.shutdown);
    EXPECT_EQ(r.maxChannel, 32);
    ASSERT_EQ(r.mediaChannels.size(), 2u);
    EXPECT_TRUE(r.mediaChannels.at(0).audioIn);
    EXPECT_TRUE(r.mediaChannels.at(0).metadata);
    EXPECT_EQ(r.mediaChannels.at(0).maxProfile, 10);
    EXPECT_EQ(r.mediaChannels.at(1).maxProfile, 1);
    EXPECT_TRUE(r.imageChannels.at(0).pIris);
    EXPECT_FALSE(r.imageChannels.at(0).irLed);
    EXPECT_TRUE(r.alarmOutput);
    EXPECT_EQ(r.maxAlarmOutput, 4);
    EXPECT_EQ(r.maxAux, 0);
    EXPECT_EQ(r.ptzChannels.at(0).auxCommands, (std::vector<std::string>{"wiper", "washer"}));
    EXPECT_EQ(r.ptzChannels.at(0).maxPreset, 255);
    EXPECT_EQ(r.ptzChannels.at(0).maxGroupCount, 0);
    EXPECT_EQ(r.playbackSpeeds, (std::vector<std::string>{"-1x", "-2x", "-4x", "-8x", "1x", "2x", "4x", "8x"}));
    EXPECT_EQ(r.maxPlaybackChannels, 4);
    // A later channel element with the same number replaces the earlier one.
    EXPECT_FALSE(r.recordingChannels.at(0).backup);
    EXPECT_TRUE(r.recordingChannels.at(0).searchEvent);
    EXPECT_TRUE(r.trackingChannels.at(1));
    EXPECT_TRUE(r.alarmInput);
    EXPECT_EQ(r.maxAlarmInput, 1);
    EXPECT_TRUE(r.usersAddUpdate);
    EXPECT_TRUE(r.passwordEncrypted);
    EXPECT_TRUE(r.schemaBased);
    EXPECT_FALSE(r.includeTimestamp);
    EXPECT_TRUE(r.sessionKey);
    EXPECT_FALSE(r.cameraRegister);
    EXPECT_EQ(r.panMin, -100);
    EXPECT_EQ(r.panMax, 100);
    EXPECT_EQ(r.tiltMax, 0);
    EXPECT_EQ(r.zoomMin, -50);
    EXPECT_EQ(r.defogModes, (std::vector<std::string>{"Off", "Auto", ""}));
    EXPECT_EQ(r.defogLevelMax, 5);
    EXPECT_EQ(r.recordingTypes, (std::vector<int>{RecordingTypeNormal, RecordingTypeMotionDetection, 0,
                                                  RecordingTypeObjectDetectionPerson}));
}

TEST(AttributesCgi, AbsentPartsKeepTheirValues) {
    struct Case {
        const char* name;
        const char* contentType;
        const char* body;
        bool isSuccess;
        int maxChannel;
        std::size_t playbackSpeeds;
        int maxPlaybackChannels;
    } const cases[] = {
        {"no groups", "text/xml", "<capabilities><attributes/></capabilities>", true, 0, 0, 0},
        {"empty categories", "text/xml",
         "<capabilities><attributes><group name=\"System\"><category name=\"Limit\"/></group>"
         "<group name=\"Recording\"><category name=\"Support\"/><category name=\"Limit\"/></group>"
         "</attributes></capabilities>",
         true, 1, 8, 1},
        {"labelled application/xml", "application/xml; charset=UTF-8",
         "<capabilities><attributes><group name=\"System\"><category name=\"Limit\">"
         "<attribute name=\"MaxChannel\" value=\"16\"/></category></group></attributes></capabilities>",
         true, 16, 0, 0},
        {"no attributes", "text/xml", "<capabilities><cgis/></capabilities>", false, 0, 0, 0},
        {"broken xml", "text/xml", "<capabilities>", false, 0, 0, 0},
        {"device refusal", "text/plain", "NG\r\nError Code: 600\r\nError Details\r\nBad\r\n", false, 0, 0, 0},
        // Read by content: some devices label the document text/plain.
        {"labelled text/plain", "text/plain",
         "<capabilities><attributes><group name=\"System\"><category name=\"Limit\">"
         "<attribute name=\"MaxChannel\" value=\"16\"/></category></group></attributes></capabilities>",
         true, 16, 0, 0},
        {"text/plain that is no xml", "text/plain", "MaxChannel=16\r\n", false, 0, 0, 0},
        {"unlabelled broken xml", "", "<capabilities>", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        CgiParseResult parsed;
        const auto command = Parse(c.contentType, c.body, &parsed);
        EXPECT_EQ(parsed.isSuccess, c.isSuccess) << c.name;
        if (!c.isSuccess) {
            EXPECT_EQ(parsed.errorCode, InvalidRequest) << c.name;
        }
        EXPECT_EQ(command->result.maxChannel, c.maxChannel) << c.name;
        EXPECT_EQ(command->result.playbackSpeeds.size(), c.playbackSpeeds) << c.name;
        EXPECT_EQ(command->result.maxPlaybackChannels, c.maxPlaybackChannels) << c.name;
        EXPECT_EQ(command->ProcessPost(), nullptr);
    }
}

// Each channel count is checked on its own: a negative one is refused, also beside a larger one.
TEST(AttributesCgi, ChannelCountsOutOfRangeAreRefused) {
    const char* const limits[] = {
        "<attribute name=\"MaxChannel\" value=\"-1\"/>",
        "<attribute name=\"MaxChannel\" value=\"-1\"/><attribute name=\"ChannelExpansionLimit\" value=\"32\"/>",
        "<attribute name=\"MaxChannel\" value=\"16\"/><attribute name=\"ChannelExpansionLimit\" value=\"-5\"/>",
        "<attribute name=\"MaxChannel\" value=\"16\"/><attribute name=\"ChannelExpansionLimit\" value=\"257\"/>",
    };
    for (const char* limit : limits) {
        SCOPED_TRACE(limit);
        const std::string body = std::string("<capabilities><attributes><group name=\"System\"><category name=\"Limit\">") +
                                 limit + "</category></group></attributes></capabilities>";
        CgiParseResult parsed;
        const auto command = Parse("text/xml", body.c_str(), &parsed);
        EXPECT_FALSE(parsed.isSuccess);
        EXPECT_EQ(parsed.errorCode, InvalidRequest);
        EXPECT_EQ(command->result.maxChannel, 0);
    }
}

TEST(RecordingType, ConvertsExactNamesOnly) {
    EXPECT_EQ(convertRecordingType("Normal"), 1);
    EXPECT_EQ(convertRecordingType("videoloss"), 65536);
    EXPECT_EQ(convertRecordingType("ObjectDetection.LicensePlate"), 134217728);
    EXPECT_EQ(convertRecordingType("VideoLoss"), 0);
    EXPECT_EQ(convertRecordingType(""), 0);
}

} // namespace
