// The device's event stream, one multipart body at a time: the first byte picks the text
// dispatcher or the JSON one, a NUL byte ends a body. Every event must name the device.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "DeviceObjectComposer.h"
#include "EventStatusDispatcher.h"
#include "SchemaBasedEventStatusDispatcher.h"

using namespace Vantora;
using namespace Vantora::Device;

namespace {
constexpr int kChannels = 16;

void checkEvent(const std::shared_ptr<DeviceEventBase>& event) {
    if (!event || event->deviceID != "dev-1") {
        __builtin_trap();
    }
    // The channel ids a device names are not checked against its channel count here: a
    // negative or too large index still comes through as an event.
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    std::shared_ptr<IEventStatusDispatcher> dispatcher;
    if ((data[0] & 1) != 0) {
        dispatcher = std::make_shared<SchemaBasedEventStatusDispatcher>("fuzz");
    } else {
        dispatcher = std::make_shared<EventStatusDispatcher>("fuzz");
    }
    auto composer = std::make_shared<DeviceObjectComposer>();
    AttributesResult attributes;
    attributes.maxChannel = kChannels;
    composer->setAttributes(attributes);
    composer->rebuildDevice("dev-1", DeviceConnectInfo{});
    dispatcher->SetDeviceObjectComposer(composer);
    dispatcher->SetEventHandlers(checkEvent, [](const std::string&) {}, [](const std::string&, bool) {});
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    std::size_t at = 0;
    while (at <= input.size()) {
        const std::size_t end = std::min(input.find('\0', at), input.size());
        dispatcher->ParseNewEvent(input.substr(at, end - at));
        at = end + 1;
    }
    return 0;
}
