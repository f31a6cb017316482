// The attributes document, then the device record the connect builds from it: every channel
// record must stay within what the document announced, and the build must survive whatever
// counts the document holds.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "AttributesCgi.h"
#include "DeviceObjectComposer.h"

using namespace Vantora;
using namespace Vantora::Device;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    AttributesParser parser("fuzz", std::make_shared<ResponseBase>());
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    const CgiParseResult parsed = parser.ParseContent("text/xml", body);
    if (!parsed.isSuccess) {
        return 0;
    }
    parser.ProcessPost();
    DeviceObjectComposer composer;
    SystemDeviceInfoViewResult info;
    info.model = "M";
    info.deviceName = "dev";
    info.deviceType = (data[0] & 1) != 0 ? Recorder : Camera;
    composer.setSystemDeviceInfoView(info);
    composer.setAttributes(parser.result);
    composer.rebuildDevice("fuzz-device", DeviceConnectInfo{});
    const auto channels = composer.device().channels.size();
    const auto announced = static_cast<std::size_t>(parser.result.maxChannel < 1 ? 1 : parser.result.maxChannel);
    if (channels > announced) {
        __builtin_trap();
    }
    return 0;
}
