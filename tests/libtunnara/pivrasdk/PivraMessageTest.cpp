#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

#include "PivraTestSupport.h"
#include "src/message/PivraCandidateMessage.h"
#include "src/message/PivraDeviceStatusMessage.h"
#include "src/message/PivraJsonLimits.h"
#include "src/message/PivraMessage.h"
#include "src/message/PivraResponseMessage.h"
#include "src/message/PivraSecretMask.h"
#include "src/message/PivraSignalingAnswerMessage.h"
#include "src/message/PivraSignalingCloseMessage.h"
#include "src/message/PivraSignalingOfferMessage.h"
#include "src/message/UuidGenerator.h"

using namespace pivrasdk;

namespace {

// The writer's styled form: one member per line, tab indents, keys in ascending order.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) {
        if (!text.empty()) {
            text += '\n';
        }
        text += line;
    }
    return text;
}

template <typename M>
M Envelope(const std::string& tid, bool version = true) {
    M message;
    message.SetCommand(COMMAND_SIGNALING);
    message.SetTid(tid);
    if (version) {
        message.SetProtocolVersion("1.5");
    }
    return message;
}

} // namespace

TEST(PivraMessage, BuildsTheMessagesTheSessionSends) {
    // offer with a STUN and a TURN server, in that order
    auto offer = Envelope<PivraSignalingOfferMessage>("T1");
    offer.SetType(COMMAND_TYPE_OFFER);
    PivraOfferMsg offerBody("", "", "v=0\r\n");
    offerBody.AddIceServer(PivraIceServer("stun:stun.example:3478"));
    offerBody.AddIceServer(PivraIceServer("turn:turn.example:3478", "u", "c"));
    ASSERT_EQ(offer.SetMsg(offerBody), 0);

    auto bare = Envelope<PivraSignalingOfferMessage>("T2");
    PivraOfferMsg bareBody("", "", "v=0\r\n");
    ASSERT_EQ(bare.SetMsg(bareBody), 0);

    auto answer = Envelope<PivraSignalingAnswerMessage>("T1");
    PivraAnswerMsg answerBody(200, "v=0\r\n");
    ASSERT_EQ(answer.SetMsg(answerBody), 0);

    auto candidate = Envelope<PivraCandidateMessage>("T3");
    PivraCandidateMsg candidateBody;
    candidateBody.SetCandidate(PivraCandidate("0", 0, "candidate:1 1 udp 2122260223 127.0.0.1 50000 typ host"));
    ASSERT_EQ(candidate.SetMsg(candidateBody), 0);

    auto close = Envelope<PivraSignalingCloseMessage>("T1");

    PivraDeviceStatusMessage will;
    PivraDeviceStatusMsg willBody("offLine", 2);
    willBody.AddSubDevice(PivraSubDevice(1, "offLine"));
    willBody.AddSubDevice(PivraSubDevice(2, "offLine"));
    ASSERT_EQ(will.SetMsg(willBody), 0);

    PivraDeviceStatusMessage none;
    PivraDeviceStatusMsg noneBody("offLine", 0);
    ASSERT_EQ(none.SetMsg(noneBody), 0);

    const PivraResponseMessage response("signaling", "candidate", "T3", 500, "Error : failed to process candidate message.");

    auto refusal = Envelope<PivraSignalingAnswerMessage>("T4", false);
    PivraAnswerMsg refusalBody(500, "busy");
    ASSERT_EQ(refusal.SetMsg(refusalBody), 0);

    const struct {
        const char* name;
        const PivraMessage& message;
        std::string json;
    } cases[] = {
        {"offer", offer,
         Lines({"{", "\t\"command\" : \"signaling\",", "\t\"message\" : ", "\t{", "\t\t\"iceServers\" : ", "\t\t[",
                "\t\t\t{", "\t\t\t\t\"url\" : \"stun:stun.example:3478\"", "\t\t\t},", "\t\t\t{",
                "\t\t\t\t\"credential\" : \"c\",", "\t\t\t\t\"id\" : \"u\",",
                "\t\t\t\t\"url\" : \"turn:turn.example:3478\"", "\t\t\t}", "\t\t],", "\t\t\"id\" : \"\",",
                "\t\t\"password\" : \"\",", "\t\t\"sdp\" : \"v=0\\r\\n\"", "\t},", "\t\"tid\" : \"T1\",",
                "\t\"type\" : \"offer\",", "\t\"version\" : \"1.5\"", "}"})},
        {"offer without ICE servers", bare,
         Lines({"{", "\t\"command\" : \"signaling\",", "\t\"message\" : ", "\t{", "\t\t\"iceServers\" : null,",
                "\t\t\"id\" : \"\",", "\t\t\"password\" : \"\",", "\t\t\"sdp\" : \"v=0\\r\\n\"", "\t},",
                "\t\"tid\" : \"T2\",", "\t\"type\" : \"offer\",", "\t\"version\" : \"1.5\"", "}"})},
        {"answer", answer,
         Lines({"{", "\t\"command\" : \"signaling\",", "\t\"message\" : ", "\t{", "\t\t\"responseCode\" : 200,",
                "\t\t\"sdp\" : \"v=0\\r\\n\"", "\t},", "\t\"tid\" : \"T1\",", "\t\"type\" : \"answer\",",
                "\t\"version\" : \"1.5\"", "}"})},
        {"candidate", candidate,
         Lines({"{", "\t\"command\" : \"signaling\",", "\t\"message\" : ", "\t{", "\t\t\"candidate\" : ", "\t\t{",
                "\t\t\t\"candidate\" : \"candidate:1 1 udp 2122260223 127.0.0.1 50000 typ host\",",
                "\t\t\t\"sdpMLineIndex\" : 0,", "\t\t\t\"sdpMid\" : \"0\"", "\t\t}", "\t},", "\t\"tid\" : \"T3\",",
                "\t\"type\" : \"candidate\",", "\t\"version\" : \"1.5\"", "}"})},
        {"close", close,
         Lines({"{", "\t\"command\" : \"signaling\",", "\t\"tid\" : \"T1\",", "\t\"type\" : \"close\",",
                "\t\"version\" : \"1.5\"", "}"})},
        {"device status, two channels", will,
         Lines({"{", "\t\"command\" : \"deviceConnection\",", "\t\"message\" : ", "\t{",
                "\t\t\"device\" : \"offLine\",", "\t\t\"maxChannel\" : 2,", "\t\t\"subdevices\" : ", "\t\t[", "\t\t\t{",
                "\t\t\t\t\"channel\" : 1,", "\t\t\t\t\"status\" : \"offLine\"", "\t\t\t},", "\t\t\t{",
                "\t\t\t\t\"channel\" : 2,", "\t\t\t\t\"status\" : \"offLine\"", "\t\t\t}", "\t\t]", "\t},",
                "\t\"type\" : \"device\"", "}"})},
        {"device status, no channel", none,
         Lines({"{", "\t\"command\" : \"deviceConnection\",", "\t\"message\" : ", "\t{",
                "\t\t\"device\" : \"offLine\",", "\t\t\"maxChannel\" : 0,", "\t\t\"subdevices\" : null", "\t},",
                "\t\"type\" : \"device\"", "}"})},
        {"error response", response,
         Lines({"{", "\t\"command\" : \"signaling\",", "\t\"tid\" : \"T3\",", "\t\"type\" : \"candidate\"", "}"})},
        {"refusal in answer form", refusal,
         Lines({"{", "\t\"command\" : \"signaling\",", "\t\"message\" : ", "\t{", "\t\t\"responseCode\" : 500,",
                "\t\t\"sdp\" : \"busy\"", "\t},", "\t\"tid\" : \"T4\",", "\t\"type\" : \"answer\"", "}"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.message.ToJson(), c.json);
    }
}

TEST(PivraMessage, DefaultCommandsOfEachKind) {
    EXPECT_EQ(PivraSignalingOfferMessage().GetType(), PivraMessageType::SignalingOffer);
    EXPECT_EQ(PivraSignalingAnswerMessage().GetType(), PivraMessageType::SignalingAnswer);
    EXPECT_EQ(PivraSignalingCloseMessage().GetType(), PivraMessageType::SignalingClose);
    EXPECT_EQ(PivraDeviceStatusMessage().GetType(), PivraMessageType::DeviceStatus);
    std::string command;
    ASSERT_EQ(PivraCandidateMessage().GetCommand(command), 0);
    EXPECT_EQ(command, "live");
}

TEST(PivraMessage, ClassifiesReceivedTexts) {
    Vantora::Test::LogCapture log(pivratest::kSdkLogger);
    const struct {
        std::string text;
        PivraMessageType type;
    } cases[] = {
        {R"({"command":"deviceConnection","type":"device"})", PivraMessageType::DeviceStatus},
        {R"({"command":"live","type":"offer"})", PivraMessageType::LiveOffer},
        {R"({"command":"live","type":"answer"})", PivraMessageType::LiveAnswer},
        {R"({"command":"live","type":"candidate"})", PivraMessageType::Candidate},
        {R"({"command":"signaling","type":"offer"})", PivraMessageType::SignalingOffer},
        {R"({"command":"signaling","type":"answer"})", PivraMessageType::SignalingAnswer},
        {R"({"command":"signaling","type":"close"})", PivraMessageType::SignalingClose},
        {R"({"command":"signaling","type":"candidate"})", PivraMessageType::Candidate},
        {R"({"command":"checkPassword","type":"anything"})", PivraMessageType::CheckPassword},
        {R"({"command":"checkPassword"})", PivraMessageType::CheckPassword},
        {R"({"command":"Signaling","type":"offer"})", PivraMessageType::Unknown},
        {R"({"command":"live","type":"close"})", PivraMessageType::Unknown},
        {R"({"type":"offer"})", PivraMessageType::Unknown},
        {R"({"command":{}})", PivraMessageType::Unknown},
        {R"({"command":["signaling"],"type":"offer"})", PivraMessageType::Unknown},
        {R"({"command":"signaling","type":5})", PivraMessageType::Unknown},
        {R"([{"command":"signaling"}])", PivraMessageType::Unknown},
        {R"("signaling")", PivraMessageType::Unknown},
        {"", PivraMessageType::Unknown},
        {"{\"command\":\"signaling\",", PivraMessageType::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const PivraMessage message(c.text);
        EXPECT_EQ(message.GetType(), c.type);
        EXPECT_EQ(message.GetTid(), "");
    }
    EXPECT_TRUE(log.Contains("Unknwon command : Signaling, type : offer"));
    EXPECT_TRUE(log.Contains("PivraMessage Parse error : "));
}

// A message past the nesting or size bound is unreadable, however sound its envelope.
TEST(PivraMessage, MessagesPastTheBoundsAreUnreadable) {
    Vantora::Test::LogCapture log(pivratest::kSdkLogger);
    const auto offerWith = [](const std::string& extra) {
        return R"({"command":"live","type":"offer","x":)" + extra + "}";
    };
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const struct {
        const char* name;
        std::string text;
        PivraMessageType type;
    } cases[] = {
        {"nesting at the bound", offerWith(nested(kMaxMessageJsonDepth - 1)), PivraMessageType::LiveOffer},
        {"nesting past it", offerWith(nested(kMaxMessageJsonDepth + 1)), PivraMessageType::Unknown},
        {"hostile nesting", offerWith(nested(200000)), PivraMessageType::Unknown},
        {"too large", offerWith("\"" + std::string(kMaxMessageJsonSize, 'a') + "\""), PivraMessageType::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PivraMessage(c.text).GetType(), c.type);
        // Unreadable payloads are still masked as text before they are logged.
        const std::string masked = MaskSecretsForLog(R"({"password":"p9","x":)" + c.text.substr(0, 1000) + "}");
        EXPECT_EQ(masked.find("p9"), std::string::npos);
    }
    EXPECT_TRUE(log.Contains("message too large"));
}

TEST(PivraMessage, EnvelopeGettersReportMissingMembers) {
    Vantora::Test::LogCapture log(pivratest::kSdkLogger);
    const PivraMessage message(R"({"type":"offer","tid":"T9"})");
    std::string value = "untouched";
    EXPECT_EQ(message.GetCommand(value), -1);
    EXPECT_EQ(message.GetProtocolVersion(value), -1);
    EXPECT_EQ(value, "untouched");
    EXPECT_EQ(message.GetType(value), 0);
    EXPECT_EQ(value, "offer");
    EXPECT_EQ(message.GetTid(), "T9");
    EXPECT_TRUE(log.Contains("'command' key does not exist in the json message."));
}

TEST(PivraMessage, ReadsOfferBodies) {
    Vantora::Test::LogCapture log(pivratest::kSdkLogger);
    const struct {
        const char* name;
        std::string body;
        int result;
        size_t servers;
    } cases[] = {
        {"full", R"({"id":"a","password":"b","iceServers":[{"url":"stun:s"},{"url":"turn:t","id":"u","credential":"c"}],"sdp":"v=0"})",
         0, 2},
        {"no ICE servers", R"({"sdp":"v=0"})", 0, 0},
        {"null ICE servers", R"({"iceServers":null,"sdp":"v=0"})", 0, 0},
        {"server without url", R"({"iceServers":[{"id":"u"}],"sdp":"v=0"})", -1, 0},
        {"no sdp", R"({"iceServers":[]})", -1, 0},
        {"sdp of object type", R"({"sdp":{}})", -1, 0},
        {"servers of string type", R"({"iceServers":"stun:s","sdp":"v=0"})", -1, 0},
        {"body of number type", "5", -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PivraSignalingOfferMessage message(R"({"command":"signaling","type":"offer","message":)" + c.body + "}");
        PivraOfferMsg body;
        EXPECT_EQ(message.GetMsg(body), c.result);
        EXPECT_EQ(body.GetIceServers().size(), c.servers);
    }
    const PivraSignalingOfferMessage full(
        R"({"message":{"id":"a","password":"b","iceServers":[{"url":"turn:t","id":"u","credential":"c"}],"sdp":"v=0"}})");
    PivraOfferMsg body;
    ASSERT_EQ(full.GetMsg(body), 0);
    EXPECT_EQ(body.GetRtspId(), "a");
    EXPECT_EQ(body.GetRtspPassword(), "b");
    EXPECT_EQ(body.GetSdp(), "v=0");
    ASSERT_EQ(body.GetIceServers().size(), 1u);
    EXPECT_EQ(body.GetIceServers()[0].GetUsername(), "u");
    EXPECT_EQ(body.GetIceServers()[0].GetCredential(), "c");
    EXPECT_TRUE(log.Contains("'iceServers' key does not exist in the json message."));
    EXPECT_TRUE(log.Contains("'url' key does not exist in the json message"));
    EXPECT_EQ(PivraSignalingOfferMessage("{}").GetMsg(body), -1);
    // A text that does not parse gives nothing, not the members read before its error.
    EXPECT_EQ(PivraSignalingOfferMessage(R"({"message":{"id":"a","password":"b","sdp":"v=0"},x})").GetMsg(body), -1);
}

TEST(PivraMessage, ReadsAnswerAndCandidateBodies) {
    Vantora::Test::LogCapture log(pivratest::kSdkLogger);
    const struct {
        const char* name;
        std::string text;
        int result;
    } answers[] = {
        {"full", R"({"message":{"responseCode":200,"sdp":"v=0"}})", 0},
        {"no sdp", R"({"message":{"responseCode":500}})", 0},
        {"no code", R"({"message":{"sdp":"v=0"}})", -1},
        {"code of string type", R"({"message":{"responseCode":"200"}})", -1},
        {"no body", R"({"command":"signaling"})", -1},
    };
    for (const auto& c : answers) {
        SCOPED_TRACE(c.name);
        PivraAnswerMsg body;
        EXPECT_EQ(PivraSignalingAnswerMessage(c.text).GetMsg(body), c.result);
    }
    PivraAnswerMsg answer;
    ASSERT_EQ(PivraSignalingAnswerMessage(R"({"message":{"responseCode":500}})").GetMsg(answer), 0);
    EXPECT_EQ(answer.GetResponseCode(), 500);
    EXPECT_EQ(answer.GetSdp(), "");

    const struct {
        const char* name;
        std::string text;
        int result;
    } candidates[] = {
        {"full", R"({"message":{"candidate":{"sdpMid":"0","sdpMLineIndex":1,"candidate":"candidate:1"}}})", 0},
        {"no sdpMid", R"({"message":{"candidate":{"sdpMLineIndex":1,"candidate":"candidate:1"}}})", -1},
        {"no inner object", R"({"message":{}})", -1},
        {"index given as text", R"({"message":{"candidate":{"sdpMid":"0","sdpMLineIndex":"0","candidate":"c"}}})", -1},
        {"inner of array type", R"({"message":{"candidate":[1]}})", -1},
    };
    for (const auto& c : candidates) {
        SCOPED_TRACE(c.name);
        PivraCandidateMsg body;
        EXPECT_EQ(PivraCandidateMessage(c.text).GetMsg(body), c.result);
    }
    PivraCandidateMsg body;
    ASSERT_EQ(PivraCandidateMessage(candidates[0].text).GetMsg(body), 0);
    EXPECT_EQ(body.GetCandidate().GetSdpMid(), "0");
    EXPECT_EQ(body.GetCandidate().GetSdpMLineIndex(), 1);
    EXPECT_EQ(body.GetCandidate().GetCandidate(), "candidate:1");
    EXPECT_TRUE(log.Contains("'sdpMid' key does not exist in the json message."));
    EXPECT_TRUE(log.Contains("Value is not convertible to Int."));
}

TEST(PivraMessage, ReadsDeviceStatusBodies) {
    PivraDeviceStatusMsg body;
    ASSERT_EQ(PivraDeviceStatusMessage(
                  R"({"message":{"device":"onLine","maxChannel":2,"subdevices":[{"channel":257,"status":"onLine"}]}})")
                  .GetMsg(body),
              0);
    EXPECT_EQ(body.GetDevice(), "onLine");
    EXPECT_EQ(body.GetMaxChannel(), 2);
    ASSERT_EQ(body.GetSubDevices().size(), 1u);
    EXPECT_EQ(body.GetSubDevices()[0].GetChannel(), 1);
    PivraDeviceStatusMsg empty;
    EXPECT_EQ(PivraDeviceStatusMessage(R"({"command":"deviceConnection"})").GetMsg(empty), 0);
    EXPECT_EQ(empty.GetMaxChannel(), 0);
    // A wrongly typed member fails the read instead of throwing.
    PivraDeviceStatusMsg wrong;
    EXPECT_EQ(PivraDeviceStatusMessage(R"({"message":{"maxChannel":{}}})").GetMsg(wrong), -1);
    EXPECT_EQ(PivraDeviceStatusMessage(R"({"message":{"subdevices":[5]}})").GetMsg(wrong), -1);
}

TEST(UuidGenerator, GeneratesVersionFourLayout) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string tid = UuidGenerator::Generate();
        ASSERT_EQ(tid.size(), 36u);
        for (size_t p = 0; p < tid.size(); ++p) {
            if (p == 8 || p == 13 || p == 18 || p == 23) {
                EXPECT_EQ(tid[p], '-') << tid;
            } else if (p == 14) {
                EXPECT_EQ(tid[p], '4') << tid;
            } else if (p == 19) {
                EXPECT_NE(std::string("89ab").find(tid[p]), std::string::npos) << tid;
            } else {
                EXPECT_NE(std::string("0123456789abcdefghijklmnopqrstuvwxyz").find(tid[p]), std::string::npos) << tid;
            }
        }
        seen.insert(tid);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST(PivraSecretMask, HidesPasswordsCredentialsAndIcePasswords) {
    const struct {
        const char* name;
        std::string payload;
        std::vector<std::string> hidden;
        std::vector<std::string> kept;
    } cases[] = {
        {"offer",
         R"({"command":"signaling","message":{"id":"admin","password":"p1","iceServers":[{"url":"turn:t","id":"u","credential":"c1"}],"sdp":"v=0\r\na=ice-ufrag:uf\r\na=ice-pwd:ip1\r\n"}})",
         {"p1", "c1", "ip1"},
         {"admin", "turn:t", "a=ice-ufrag:uf", "a=ice-pwd:******"}},
        {"secret of number and object type", R"({"Password":12345,"credential":{"x":"c2"}})", {"12345", "c2"}, {}},
        {"not JSON",
         R"({"password" : "p3", "credential":"c\"3", "sdp":"a=ice-pwd:ip3\r\na=x", "other":"keep")",
         {"p3", "c\\\"3", "ip3"},
         {"keep", "a=x", "a=ice-pwd:******"}},
        {"not JSON, unquoted value", R"({"password":999,"id":"x")", {"999"}, {"\"id\":\"x\""}},
        {"no secrets", R"({"command":"signaling","type":"close"})", {}, {"signaling", "close"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string masked = MaskSecretsForLog(c.payload);
        for (const auto& h : c.hidden) {
            EXPECT_EQ(masked.find(h), std::string::npos) << masked;
        }
        for (const auto& k : c.kept) {
            EXPECT_NE(masked.find(k), std::string::npos) << masked;
        }
    }
}
