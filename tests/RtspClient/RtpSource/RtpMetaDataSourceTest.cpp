/*
 * Sends ONVIF metadata text in RTP packets to RtpMetaDataSource and checks which documents come
 * out. Payloads are gathered until a packet with the marker arrives; the fixture then returns each
 * delivered frame as a string.
 */
#include "RtpMetaDataSource.h"
#include "RtpTestSupport.h"

#include <gtest/gtest.h>

using namespace Vantora;
using namespace Vantora::Rtsp;
using namespace Vantora::Test::Rtp;

namespace {

struct MetadataFixture {
    FrameCollector frames;
    std::shared_ptr<RtpMetaDataSource> source = std::make_shared<RtpMetaDataSource>();
    uint16_t seq = 1;

    // A clock rate of 0 stands for a stream description that names none.
    explicit MetadataFixture(int clockRate = 90000) {
        MediaStreamInfo info;
        info.codecName = "VND.ONVIF.METADATA";
        info.clockRate = clockRate;
        source->Initialize("rtsp://127.0.0.1/meta", Live, frames.Handler(), 10240);
        source->Setup(info);
    }
    void Send(const std::string& text, bool marker) {
        const Bytes packet = MakeRtp(seq++, 0, marker, Bytes(text.begin(), text.end()), {}, 107);
        source->ReadData(packet.data(), packet.size());
    }
    std::vector<std::string> Documents() {
        std::vector<std::string> out;
        for (auto& f : frames.As<Media::MetadataSourceFrame>()) {
            // Checked here so that each test that reads its documents also verifies the frame's
            // fixed fields.
            EXPECT_EQ(f->metadataType, Media::MetadataType::OnvifXml);
            EXPECT_EQ(f->imageValue, 0u);
            EXPECT_EQ(f->cSeq, 0);
            EXPECT_EQ(f->sourceType, 1);
            out.emplace_back(f->data, f->data + f->dataSize);
        }
        return out;
    }
};

} // namespace

TEST(RtpMetaDataSource, PayloadsUpToTheMarkerFormOneDocument) {
    MetadataFixture m;
    m.Send("<tt:MetadataStream>", false);
    m.Send("<tt:Event/>", false);
    m.Send("</tt:MetadataStream>", true);
    m.Send("<a/>", true);
    m.Send("<b/>", true);
    EXPECT_EQ(m.Documents(),
              (std::vector<std::string>{"<tt:MetadataStream><tt:Event/></tt:MetadataStream>", "<a/>", "<b/>"}));
}

TEST(RtpMetaDataSource, LostPacketDropsTheDocumentHead) {
    MetadataFixture m;
    m.Send("<doc>", false);
    // Leaves out one sequence number. The bytes gathered before the gap are dropped, and
    // collection starts again with the packet that revealed it, so "tail" is kept and "<doc>" is
    // not.
    ++m.seq;
    m.Send("tail", false);
    m.Send("</doc>", true);
    EXPECT_EQ(m.Documents(), std::vector<std::string>{"tail</doc>"});
}

TEST(RtpMetaDataSource, MissingClockRateIs90kHz) {
    MetadataFixture m(0);
    EXPECT_EQ(m.source->ClockRate(), 90000u);
}
