/*
 * Runs an RTSP client against a scripted TCP peer whose side of the conversation each test plays
 * by hand. The test queues commands on the client, reads the requests that arrive, sends replies
 * with chosen CSeq numbers and waits on latches filled by the client's callbacks. Since the client
 * works on its own threads, state is polled with WaitUntil rather than read straight after a call.
 * Many requests are compared byte for byte, so header order and spacing are part of what is
 * tested. Other tests cover refused set-ups, the command queue, keep-alives, talk audio, UDP ports
 * and destruction with a request outstanding.
 */
#include "RtspClient.h"
#include "RtspSession.h"
#include "RtspTestPeer.h"

#include <gtest/gtest.h>

using namespace Vantora::Test;
using namespace Vantora::Rtsp;

namespace {

using ResponsePtr = std::shared_ptr<RtspResponse>;

// Request puts this straight after the CSeq, so the headers that differ between requests come
// behind it.
const char* kUserAgent = "User-Agent: Vantora viewer\r\n";

// Builds the exact text of an expected request. Each extra header must bring its own line end,
// because the last one added here is the empty line that closes the message. A new CSeq, or the
// same headers in another order, makes the comparison fail.
std::string Request(const std::string& method, const std::string& url, int cSeq, const std::string& headers = {}) {
    return method + " " + url + " RTSP/1.0\r\nCSeq: " + std::to_string(cSeq) + "\r\n" + kUserAgent + headers + "\r\n";
}

// One H264 video section and one audio section. The audio has no rtpmap, so the client must know
// the fixed payload type 0 to set it up. Both controls are relative: with the Content-Base
// "…/live/" the first track's URL is "…/live/trackID=1".
std::string Sdp() {
    return "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=Test\r\nt=0 0\r\na=control:*\r\n"
           "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n"
           "a=fmtp:96 packetization-mode=1;sprop-parameter-sets=Z0IAH5WoFAFuQA==,aM48gA==\r\na=control:trackID=1\r\n"
           "m=audio 0 RTP/AVP 0\r\na=control:trackID=2\r\n";
}

// Holds what a conversation needs on both sides. A test makes its client first, queues a command
// and then accepts the connection.
struct RtspClientTest : ::testing::Test {
    std::shared_ptr<RtspClient> MakeClient(RtspPlayControlType type, const std::string& url,
                                           TransportMethod method = TransportMethod::TcpInterleaved) {
        auto client = std::make_shared<RtspClient>(threads.io());
        client->Initialize(type, url, method, "", "", 10, "");
        // Events go to the fixture's latch through this, so the fixture's members have to outlive
        // the client's callbacks. Frames are dropped, as no test here looks at media.
        client->SetIntermediateCallback([this](const std::shared_ptr<RtspEvent>& e) { events.Set(e->eventType); },
                                        [](const std::shared_ptr<Vantora::Media::MediaSourceFrameBase>&) {});
        return client;
    }
    static RtspResponseCallback Into(Latch<ResponsePtr>& latch) {
        // The callback holds a copy of the latch, and the test waits on the original, so copies
        // must share their state. A callback that comes after the test's own latch is gone still
        // has one to write to.
        return [latch](const ResponsePtr& r) { latch.Set(r); };
    }
    // DESCRIBE and two SETUPs of the standard SDP, answered; returns the connection.
    std::unique_ptr<ScriptedTcpPeer::Connection> AnswerSetup(const std::string& url,
                                                             const std::string& session = "ABCD;timeout=60") {
        // Answers with CSeq 1, 2 and 3, so it fits only a new client whose set-up asks for both
        // video and audio. The requests are read to keep the exchange in step but are not checked.
        // Null means that no connection came, which the caller has to test.
        auto conn = peer.Accept();
        if (!conn) {
            return nullptr;
        }
        conn->ReadMessage();
        conn->Send(Reply(200, 1, "Content-Base: " + url + "/\r\nContent-Type: application/sdp\r\n", Sdp()));
        conn->ReadMessage();
        conn->Send(Reply(200, 2, "Session: " + session + "\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n"));
        conn->ReadMessage();
        conn->Send(Reply(200, 3, "Session: " + session + "\r\nTransport: RTP/AVP/TCP;unicast;interleaved=2-3\r\n"));
        return conn;
    }

    // Debug level is needed because the live test waits for a message about the keep-alive timer.
    LogCapture logs{spdlog::level::debug};
    ScriptedTcpPeer peer;
    // Counts the events the client raises; the live test expects none, not even from its own
    // Close.
    Latch<int> events;
    // Declared last and so destroyed first, while the latch, the peer and the log capture that
    // callbacks may use still exist.
    ClientThreads threads;
};

// The whole live conversation, byte for byte: DESCRIBE, one SETUP per track in SDP order,
// PLAY only after the set-up completed, the keep-alive, TEARDOWN and the close.
TEST_F(RtspClientTest, LiveSessionOverTcpExactBytes) {
    const std::string url = peer.Url("/live");
    auto client = MakeClient(Live, url);
    Latch<ResponsePtr> setup, play, teardown;
    // Both commands are queued before any reply is sent. PLAY therefore has to wait in the client
    // until the DESCRIBE and both SETUPs have been answered.
    client->Setup(RtspSetupParam{true, true, false, false}, Into(setup));
    client->Play(std::nullopt, Into(play));

    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    EXPECT_EQ(conn->ReadMessage(), Request("DESCRIBE", url, 1, "Accept: application/sdp\r\n"));
    conn->Send(Reply(200, 1, "Content-Base: " + url + "/\r\nContent-Type: application/sdp\r\n", Sdp()));
    // The first SETUP carries no Session header, as no session exists yet. The second must repeat
    // "ABCD" without the ";timeout=4" that came with it.
    EXPECT_EQ(conn->ReadMessage(),
              Request("SETUP", url + "/trackID=1", 2, "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n"));
    conn->Send(Reply(200, 2, "Session: ABCD;timeout=4\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n"));
    EXPECT_EQ(conn->ReadMessage(), Request("SETUP", url + "/trackID=2", 3,
                                           "Transport: RTP/AVP/TCP;unicast;interleaved=2-3\r\nSession: ABCD\r\n"));
    // The second SETUP is still unanswered here, so a PLAY answered by now would have overtaken
    // the set-up.
    EXPECT_EQ(play.Count(), 0u);
    conn->Send(Reply(200, 3, "Session: ABCD;timeout=4\r\nTransport: RTP/AVP/TCP;unicast;interleaved=2-3\r\n"));
    auto setupAnswer = setup.Wait(0);
    ASSERT_TRUE(setupAnswer);
    EXPECT_TRUE(setupAnswer.value()->isSuccess);
    EXPECT_EQ(setupAnswer.value()->statusCode, 200);
    // One callback stands for the three exchanges and carries the CSeq of the last reply, the
    // second SETUP's.
    EXPECT_EQ(setupAnswer.value()->cSeq, 3);

    // Without playback parameters a live PLAY asks for the range from zero, open at the end.
    EXPECT_EQ(conn->ReadMessage(), Request("PLAY", url, 4, "Session: ABCD\r\nRange: npt=0.000-\r\n"));
    conn->Send(Reply(200, 4, "Session: ABCD\r\nDate: Mon, 15 Jan 2024 00:00:00 GMT\r\n"));
    ASSERT_TRUE(play.Wait(0));
    EXPECT_TRUE(play.Wait(0).value()->isSuccess);

    // timeout=4 gives one GET_PARAMETER a second.
    EXPECT_EQ(conn->ReadMessage(), Request("GET_PARAMETER", url, 5, "Session: ABCD\r\n"));
    conn->Send(Reply(200, 5));
    EXPECT_EQ(conn->ReadMessage(), Request("GET_PARAMETER", url, 6, "Session: ABCD\r\n"));
    conn->Send(Reply(200, 6));
    // Sending a reply does not mean that the client has read it. Waiting for the count makes sure
    // that both replies were taken as keep-alive replies before the TEARDOWN is queued.
    ASSERT_TRUE(WaitUntil([&] { return client->Session()->KeepAliveReplies() == 2; }));

    client->Teardown(Into(teardown));
    std::string message = conn->ReadMessage();
    while (message.rfind("GET_PARAMETER", 0) == 0) {  // a keep-alive may have gone first
        conn->Send(Reply(200, std::stoi(HeaderValue(message, "CSeq"))));
        message = conn->ReadMessage();
    }
    // The CSeq depends on how many keep-alives went first, so only the request line and the
    // session are compared.
    EXPECT_EQ(message.substr(0, message.find("CSeq")), "TEARDOWN " + url + " RTSP/1.0\r\n");
    EXPECT_EQ(HeaderValue(message, "Session"), "ABCD");
    conn->Send(Reply(200, std::stoi(HeaderValue(message, "CSeq"))));
    ASSERT_TRUE(teardown.Wait(0));
    EXPECT_TRUE(teardown.Wait(0).value()->isSuccess);

    client->Close();
    EXPECT_TRUE(conn->WaitClosed());
    // The closed connection alone would not show that the keep-alive timer had stopped too.
    EXPECT_TRUE(logs.WaitFor("KeepAlive timer aborted"));
    EXPECT_EQ(events.Count(), 0u);
}

// The recorder's playback dialect: Require values, clock ranges, frame filter, the one-frame
// steps as "+0.0" / "-0.0", Rate-Control and Immediate, requests to the given URL.
TEST_F(RtspClientTest, RecorderPlaybackDialectExactBytes) {
    const std::string url = peer.Url("/recording/ch1");
    auto client = MakeClient(RecorderPlayback, url);
    Latch<ResponsePtr> setup, play, pause, teardown;
    client->Setup(RtspSetupParam{true, true, false, true}, Into(setup));
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    EXPECT_EQ(conn->ReadMessage(),
              Request("DESCRIBE", url, 1, "Require: Bestshot\r\nAccept: application/sdp\r\n"));
    // A Content-Base on another host tells the two kinds of URL apart: the SETUPs must name it,
    // while PLAY, PAUSE and TEARDOWN keep the URL the client was given. The requests still arrive
    // on the same connection.
    conn->Send(Reply(200, 1, "Content-Base: rtsp://elsewhere/base/\r\n", Sdp()));
    EXPECT_EQ(conn->ReadMessage(),
              Request("SETUP", "rtsp://elsewhere/base/trackID=1", 2,
                      "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\nRequire: onvif-replay\r\n"));
    conn->Send(Reply(200, 2, "Session: 77;timeout=60\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n"));
    EXPECT_EQ(conn->ReadMessage(),
              Request("SETUP", "rtsp://elsewhere/base/trackID=2", 3,
                      "Transport: RTP/AVP/TCP;unicast;interleaved=2-3\r\nRequire: onvif-replay\r\nSession: 77\r\n"));
    conn->Send(Reply(200, 3, "Session: 77;timeout=60\r\nTransport: RTP/AVP/TCP;unicast;interleaved=2-3\r\n"));
    ASSERT_TRUE(setup.Wait(0));

    // The times are seconds since 1970 in UTC: 1614591005 is written as 20210301T093005Z and
    // 1614592800 as 20210301T100000Z. Speed 1.0 goes out with three decimals.
    client->Play(RtspPlaybackParam{true, false, 1614591005, 1614592800, false, 1.0f, 0}, Into(play));
    EXPECT_EQ(conn->ReadMessage(),
              Request("PLAY", url, 4,
                      "Session: 77\r\nRequire: onvif-replay\r\nRange: clock=20210301T093005Z-20210301T100000Z\r\n"
                      "Rate-Control: yes\r\nScale: 1.000\r\n"));
    conn->Send(Reply(200, 4));
    // An end of 0 leaves the clock range open. The speed 100000 stands for a step forward and is
    // sent as "+0.0", not as a number, and the last value, 2, adds the "Frames: intra" line.
    client->Play(RtspPlaybackParam{true, true, 1614591006, 0, false, 100000.0f, 2}, Into(play));
    EXPECT_EQ(conn->ReadMessage(),
              Request("PLAY", url, 5,
                      "Session: 77\r\nRequire: onvif-replay\r\nRange: clock=20210301T093006Z-\r\nFrames: intra\r\n"
                      "Rate-Control: yes\r\nScale: +0.0\r\nImmediate: yes\r\n"));
    conn->Send(Reply(200, 5));
    // The same step backwards: the sign of the speed survives as "-0.0". With the last value 0 the
    // Frames line is left out.
    client->Play(RtspPlaybackParam{true, true, 1614591004, 0, false, -100000.0f, 0}, Into(play));
    EXPECT_EQ(conn->ReadMessage(),
              Request("PLAY", url, 6,
                      "Session: 77\r\nRequire: onvif-replay\r\nRange: clock=20210301T093004Z-\r\n"
                      "Rate-Control: yes\r\nScale: -0.0\r\nImmediate: yes\r\n"));
    conn->Send(Reply(200, 6));
    client->Pause(Into(pause));
    EXPECT_EQ(conn->ReadMessage(), Request("PAUSE", url, 7, "Session: 77\r\n"));
    conn->Send(Reply(200, 7));
    client->Teardown(Into(teardown));
    EXPECT_EQ(conn->ReadMessage(), Request("TEARDOWN", url, 8, "Session: 77\r\n"));
    conn->Send(Reply(200, 8));
    ASSERT_TRUE(teardown.Wait(0));
    // The three PLAYs share one latch. Commands run one after another, so once the TEARDOWN is
    // answered all three answers must be in.
    EXPECT_EQ(play.Count(), 3u);
    EXPECT_TRUE(pause.Wait(0).value()->isSuccess);
    client->Close();
}

// The camera's playback URL: PLAY and TEARDOWN go to the rebuilt URL, not the Content-Base.
TEST_F(RtspClientTest, CameraPlaybackByUrlRebuildsTheUrl) {
    // The URL holds a time range as a path segment, which the client has to find and replace when
    // playback starts.
    const std::string base = peer.Url("/recording/20210301090000-20210301100000/OverlappedID=0/play.smp");
    auto client = MakeClient(CameraPlaybackByUrl, base);
    Latch<ResponsePtr> setup, play, teardown;
    client->Setup(RtspSetupParam{true, false, false, false}, Into(setup));
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    EXPECT_EQ(conn->ReadMessage(), Request("DESCRIBE", base, 1, "Accept: application/sdp\r\n"));
    conn->Send(Reply(200, 1, "Content-Base: rtsp://elsewhere/x/\r\n", Sdp()));
    // SETUP still follows the Content-Base; the rebuilt URL comes into use only with PLAY.
    EXPECT_EQ(conn->ReadMessage(), Request("SETUP", "rtsp://elsewhere/x/trackID=1", 2,
                                           "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n"
                                           "Require: orlenta-replay-timezone\r\n"));
    conn->Send(Reply(200, 2, "Session: C1\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n"));
    ASSERT_TRUE(setup.Wait(0));
    client->Play(RtspPlaybackParam{true, false, 1614591005, 0, false, 1.0f, 0}, Into(play));
    // The start 1614591005 is 09:30:05 UTC, so the segment "20210301090000-20210301100000" becomes
    // "20210301093005" and the rest of the path stays. The start travels in the URL, which is why
    // the expected Range is npt from zero instead of a clock time.
    const std::string rebuilt = peer.Url("/recording/20210301093005/OverlappedID=0/play.smp");
    EXPECT_EQ(conn->ReadMessage(),
              Request("PLAY", rebuilt, 3,
                      "Session: C1\r\nRequire: orlenta-replay-timezone\r\nRange: npt=0.000-\r\nScale: 1.000\r\n"
                      "Rate-Control: yes\r\nScale: 1.000\r\n"));
    conn->Send(Reply(200, 3));
    client->Teardown(Into(teardown));
    EXPECT_EQ(conn->ReadMessage(), Request("TEARDOWN", rebuilt, 4, "Session: C1\r\n"));
    conn->Send(Reply(200, 4));
    ASSERT_TRUE(teardown.Wait(0));
    client->Close();
}

// A camera playback URL without the expected form is refused by the client itself. The callback
// still comes, so a caller waiting for the set-up is not left hanging.
TEST_F(RtspClientTest, InvalidCameraPlaybackUrlFailsAtOnce) {
    const std::string url = peer.Url("/live/ch1");
    auto client = MakeClient(CameraPlayback, url);
    Latch<ResponsePtr> setup;
    client->Setup(RtspSetupParam{true, false, false, false}, Into(setup));
    auto answer = setup.Wait(0);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer.value()->isSuccess);
    // Status 0 means that no server reply lies behind the failure. The details must name the URL
    // that was refused.
    EXPECT_EQ(answer.value()->statusCode, 0);
    EXPECT_EQ(answer.value()->cSeq, 1);
    EXPECT_EQ(answer.value()->details, "Invalid Vxapi Camera RTSP URL:" + url);
    client->Close();
}

// Two tracks are asked for and the first SETUP is refused. The caller must get the server's own
// status, 454, as the answer to the whole set-up.
TEST_F(RtspClientTest, FailedSetupStopsAtTheFailingTrack) {
    const std::string url = peer.Url("/live");
    auto client = MakeClient(Live, url);
    Latch<ResponsePtr> setup, teardown;
    client->Setup(RtspSetupParam{true, true, false, false}, Into(setup));
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    conn->ReadMessage();
    // No Content-Base is sent here, so the tracks resolve against the request URL.
    conn->Send(Reply(200, 1, {}, Sdp()));
    conn->ReadMessage();
    conn->Send(Reply(454, 2));
    auto answer = setup.Wait(0);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer.value()->isSuccess);
    EXPECT_EQ(answer.value()->statusCode, 454);
    // The second track is never set up: the next request is the caller's TEARDOWN.
    client->Teardown(Into(teardown));
    EXPECT_EQ(conn->ReadMessage().rfind("TEARDOWN ", 0), 0u);
    client->Close();
}

// A camera's section of a media format the client cannot read is never set up, even when
// metadata is asked for: the set-up completes after the video track alone.
TEST_F(RtspClientTest, UnknownMediaSectionsAreNotSetUp) {
    const std::string url = peer.Url("/live");
    auto client = MakeClient(Live, url);
    Latch<ResponsePtr> setup, teardown;
    client->Setup(RtspSetupParam{true, false, true, false}, Into(setup));
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    conn->ReadMessage();
    // Two kinds of unknown section: one puts the format name where the payload type number
    // belongs, the other has a valid number whose rtpmap names an unknown codec. Neither may upset
    // the video section before them.
    const std::string sdp = "v=0\r\ns=Test\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=control:trackID=1\r\n"
                            "m=application 0 RTP/AVP smart/1/90000\r\na=control:trackID=2\r\n"
                            "m=application 0 RTP/AVP 98\r\na=rtpmap:98 smart/1/90000\r\na=control:trackID=3\r\n";
    conn->Send(Reply(200, 1, "Content-Base: " + url + "/\r\n", sdp));
    EXPECT_EQ(conn->ReadMessage(),
              Request("SETUP", url + "/trackID=1", 2, "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n"));
    conn->Send(Reply(200, 2, "Session: ABCD\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n"));
    auto answer = setup.Wait(0);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer.value()->isSuccess);
    client->Teardown(Into(teardown));
    // Had another section been set up, its SETUP would arrive here in place of the TEARDOWN.
    EXPECT_EQ(conn->ReadMessage().rfind("TEARDOWN ", 0), 0u);
    client->Close();
}

// A reply with status 200 can still fail the set-up, so a caller has to look at isSuccess and not
// at the status alone. The details give the reason.
TEST_F(RtspClientTest, SetupWithoutTransportHeaderFails) {
    const std::string url = peer.Url("/live");
    auto client = MakeClient(Live, url);
    Latch<ResponsePtr> setup;
    client->Setup(RtspSetupParam{true, false, false, false}, Into(setup));
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    conn->ReadMessage();
    conn->Send(Reply(200, 1, {}, Sdp()));
    conn->ReadMessage();
    conn->Send(Reply(200, 2, "Session: 1\r\n"));
    auto answer = setup.Wait(0);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer.value()->isSuccess);
    EXPECT_EQ(answer.value()->statusCode, 200);
    EXPECT_EQ(answer.value()->details, "Can not find Transport field");
    client->Close();
}

TEST_F(RtspClientTest, QueueRunsCommandsOneAtATimeAndCloseDropsTheWaitingOnes) {
    const std::string url = peer.Url("/live");
    auto client = MakeClient(Live, url);
    Latch<ResponsePtr> setup, play, pause, teardown;
    client->Setup(RtspSetupParam{true, true, false, false}, Into(setup));
    client->Play(std::nullopt, Into(play));
    // The count includes the command that is running: SETUP waits for its first reply and PLAY
    // stands behind it, which makes 2.
    ASSERT_TRUE(WaitUntil([&] { return client->QueuedCommands() == 2; }));
    auto conn = AnswerSetup(url);
    ASSERT_TRUE(conn);
    ASSERT_TRUE(setup.Wait(0));
    // One command is finished, and the one still counted is PLAY, now running.
    ASSERT_TRUE(WaitUntil([&] { return client->CompletedCommands() == 1 && client->QueuedCommands() == 1; }));
    conn->ReadMessage();  // PLAY, left unanswered
    client->Pause(Into(pause));
    client->Teardown(Into(teardown));
    // The unanswered PLAY holds back both later commands, so the count is PLAY, PAUSE and
    // TEARDOWN.
    ASSERT_TRUE(WaitUntil([&] { return client->QueuedCommands() == 3; }));
    client->Close();
    // All three are dropped, the PLAY already sent among them.
    ASSERT_TRUE(WaitUntil([&] { return client->DroppedCommands() == 3; }));
    EXPECT_TRUE(conn->WaitClosed());
    // The callbacks are counted only after the close has finished; counted earlier, a late one
    // could slip past the check.
    ASSERT_TRUE(WaitUntil([&] { return client->Session()->CloseFinished(); }));
    // A dropped command gets no callback, not even a failure, so nobody may wait for an answer
    // after Close.
    EXPECT_EQ(play.Count() + pause.Count() + teardown.Count(), 0u);
}

// The short timeout of 2 brings a keep-alive soon after the set-up, so that it and a command are
// both waiting for replies.
TEST_F(RtspClientTest, KeepAliveNeverTakesACommandsReply) {
    const std::string url = peer.Url("/live");
    auto client = MakeClient(Live, url);
    Latch<ResponsePtr> setup, pause;
    client->Setup(RtspSetupParam{true, true, false, false}, Into(setup));
    auto conn = AnswerSetup(url, "K1;timeout=2");
    ASSERT_TRUE(conn);
    ASSERT_TRUE(setup.Wait(0));
    const std::string keepAlive = conn->ReadMessage();  // left unanswered for now
    ASSERT_EQ(keepAlive.rfind("GET_PARAMETER ", 0), 0u);
    // The PAUSE has to go out although the keep-alive has no reply yet.
    client->Pause(Into(pause));
    std::string request = conn->ReadMessage();
    // More keep-alives may arrive before the PAUSE. They stay unanswered, as only the first one's
    // reply is needed.
    while (request.rfind("GET_PARAMETER", 0) == 0) {
        request = conn->ReadMessage();
    }
    ASSERT_EQ(request.rfind("PAUSE ", 0), 0u);
    // The keep-alive's reply comes first; the PAUSE must get its own.
    conn->Send(Reply(200, std::stoi(HeaderValue(keepAlive, "CSeq"))));
    // The status differs from the keep-alive's 200 on purpose: if replies were matched by arrival
    // and not by CSeq, the PAUSE would report 200.
    conn->Send(Reply(455, std::stoi(HeaderValue(request, "CSeq"))));
    auto answer = pause.Wait(0);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer.value()->statusCode, 455);
    client->Close();
}

// Follows a talk session from the description to the packets on the wire, which share the RTSP
// connection.
TEST_F(RtspClientTest, TalkChunksGoOutAsInterleavedRtpInOrder) {
    const std::string url = peer.Url("/talk");
    auto client = MakeClient(BackChannel, url);
    Latch<ResponsePtr> setup, play;
    client->SetupBackChannel(Into(setup));
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    // Must appear in the DESCRIBE, the SETUP and the PLAY alike.
    const std::string tag = "Require: www.onvif.org/ver20/backchannel\r\n";
    EXPECT_EQ(conn->ReadMessage(), Request("DESCRIBE", url, 1, tag + "Accept: application/sdp\r\n"));
    // Both audio sections have payload type 0, but only the sendonly one takes audio from the
    // client. It is the third section, yet it is the only track and so gets channels 0-1.
    conn->Send(Reply(200, 1, {},
                     "v=0\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=control:v\r\n"
                     "m=audio 0 RTP/AVP 0\r\na=recvonly\r\na=control:a\r\n"
                     "m=audio 0 RTP/AVP 0\r\na=rtpmap:0 PCMU/8000\r\na=sendonly\r\na=control:back\r\n"));
    EXPECT_EQ(conn->ReadMessage(),
              Request("SETUP", url + "/back", 2, "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n" + tag));
    conn->Send(Reply(200, 2, "Session: T1\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n"));
    ASSERT_TRUE(setup.Wait(0));
    EXPECT_TRUE(setup.Wait(0).value()->isSuccess);
    client->Play(std::nullopt, Into(play));
    // Unlike a live PLAY, this one carries no Range header.
    EXPECT_EQ(conn->ReadMessage(), Request("PLAY", url, 3, "Session: T1\r\n" + tag));
    conn->Send(Reply(200, 3));
    ASSERT_TRUE(play.Wait(0));

    // The chunk is too large for one packet of the size expected here, so it must be split. The
    // bytes count up and wrap at 256, which makes a lost or swapped piece show in the payload.
    std::vector<uint8_t> chunk(3000);
    for (std::size_t i = 0; i < chunk.size(); ++i) {
        chunk[i] = static_cast<uint8_t>(i);
    }
    EXPECT_TRUE(client->SendBackChannelData(chunk.data(), static_cast<unsigned>(chunk.size())));
    std::string payload;
    std::vector<uint16_t> sequences;
    std::vector<bool> markers;
    // Packets are read until their payloads add up to the chunk, so the test does not fix where
    // the splits fall.
    while (payload.size() < chunk.size()) {
        const std::string header = conn->ReadExactly(4);
        ASSERT_EQ(header.size(), 4u);
        ASSERT_EQ(header[0], '$');
        ASSERT_EQ(header[1], 0);
        // An interleaved frame starts with '$', the channel and a 16-bit length, high byte first:
        // 0x04 0x0C would mean 1036 bytes.
        const std::size_t size = (static_cast<uint8_t>(header[2]) << 8) | static_cast<uint8_t>(header[3]);
        const std::string packet = conn->ReadExactly(size);
        ASSERT_EQ(packet.size(), size);
        // The RTP header takes 12 bytes. Asking for more than that makes each round add payload,
        // so the loop has to end.
        ASSERT_GT(size, 12u);
        // 0x80 is RTP version 2 with no padding, extension or contributing sources, so the payload
        // starts exactly at byte 12.
        EXPECT_EQ(static_cast<uint8_t>(packet[0]), 0x80);
        // The second byte holds the marker in its top bit and the payload type in the other seven.
        markers.push_back((static_cast<uint8_t>(packet[1]) & 0x80) != 0);
        EXPECT_EQ(static_cast<uint8_t>(packet[1]) & 0x7F, 0);
        sequences.push_back(static_cast<uint16_t>((static_cast<uint8_t>(packet[2]) << 8) | static_cast<uint8_t>(packet[3])));
        payload += packet.substr(12);
    }
    EXPECT_EQ(payload, std::string(chunk.begin(), chunk.end()));
    ASSERT_GE(sequences.size(), 3u);
    for (std::size_t i = 1; i < sequences.size(); ++i) {
        // The cast lets the 16-bit sequence number wrap: after 65535 the next packet must have 0.
        EXPECT_EQ(sequences[i], static_cast<uint16_t>(sequences[0] + i));
    }
    // The talk spurt's first packet alone has the marker.
    EXPECT_EQ(markers, std::vector<bool>({true, false, false}));
    client->Close();
}

TEST_F(RtspClientTest, UdpSetupAnnouncesTheTracksPortsAndReadsTheServers) {
    const std::string url = peer.Url("/live");
    auto client = MakeClient(Live, url, TransportMethod::UdpUnicast);
    Latch<ResponsePtr> setup;
    client->Setup(RtspSetupParam{true, false, false, false}, Into(setup));
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    conn->ReadMessage();
    conn->Send(Reply(200, 1, {}, Sdp()));
    const std::string request = conn->ReadMessage();
    const std::string transport = HeaderValue(request, "Transport");
    // The client picks its ports at run time, so the header is checked by its start and the
    // numbers are read out of it.
    ASSERT_EQ(transport.rfind("RTP/AVP;unicast;client_port=", 0), 0u) << transport;
    const std::string ports = transport.substr(transport.find('=') + 1);
    // With "50000-50001" this gives 50000 for RTP and 50001 for RTCP. RTP must be on an even port
    // and RTCP on the next one.
    const int rtp = std::stoi(ports.substr(0, ports.find('-')));
    const int rtcp = std::stoi(ports.substr(ports.find('-') + 1));
    EXPECT_EQ(rtp % 2, 0);
    EXPECT_EQ(rtcp, rtp + 1);
    // The reply repeats the client's ports and adds the server's pair; the set-up must succeed
    // with both present.
    conn->Send(Reply(200, 2, "Session: U1\r\nTransport: RTP/AVP;unicast;client_port=" + ports +
                                 ";server_port=6970-6971\r\n"));
    auto answer = setup.Wait(0);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer.value()->isSuccess);
    client->Close();
}

TEST_F(RtspClientTest, DestroyedClientNeverAnswers) {
    const std::string url = peer.Url("/live");
    auto client = MakeClient(Live, url);
    Latch<ResponsePtr> setup;
    client->Setup(RtspSetupParam{true, false, false, false}, Into(setup));
    auto conn = peer.Accept();
    ASSERT_TRUE(conn);
    // Reading the DESCRIBE makes sure that a request is outstanding when the client goes away.
    conn->ReadMessage();
    // A weak pointer watches the session without keeping it alive; a shared one would make the
    // wait below time out.
    const std::weak_ptr<RtspSession> session = client->Session();
    client.reset();
    // The session has to go although its command was never answered, so nothing pending may hold
    // it for good.
    ASSERT_TRUE(WaitUntil([&] { return session.expired(); }));
    // The reply is sent only after the session is gone, so nothing is left that could pass it to
    // the callback.
    conn->Send(Reply(200, 1, {}, Sdp()));
    EXPECT_TRUE(conn->WaitClosed());
    EXPECT_EQ(setup.Count(), 0u);
}

} // namespace
