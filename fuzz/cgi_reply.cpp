// One CGI reply read by one of the connect-time commands: the first byte picks the command,
// the second the Content-Type (name=value text, JSON, XML), the rest is the body.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AttributesCgi.h"
#include "BaseCommand.h"
#include "EventSourcesCgi.h"
#include "EventStatusCgi.h"
#include "IoCgi.h"
#include "MediaCgi.h"
#include "NetworkCgi.h"
#include "RecordingCgi.h"
#include "SystemCgi.h"

using namespace Vantora;
using namespace Vantora::Device;

namespace {
using Make = std::function<std::unique_ptr<BaseCommand>()>;

// Maps a selector byte to a command factory. The table is built on the first call and shared by
// later ones, but each factory makes a new command, so nothing one parse leaves in a command
// reaches the next input. Position matters: adding, removing or moving an entry changes which
// command a saved input exercises.
const std::vector<Make>& commands() {
    // Static storage lets the captureless lambdas below name this string; an automatic local would
    // have to be captured.
    static const std::string p = "fuzz";
    static const std::vector<Make> all = {
        [] { return std::make_unique<SystemDeviceInfoView>(p, std::make_shared<ResponseBase>()); },
        [] { return std::make_unique<SystemDateView>(p); },
        [] { return std::make_unique<NetworkInterfaceView>(p); },
        [] { return std::make_unique<MediaVideoSourceView>(p); },
        [] { return std::make_unique<MediaSessionkeyView>(p); },
        [] { return std::make_unique<MediaVideoProfileView>(p, std::make_shared<ResponseBase>(), true, false); },
        [] { return std::make_unique<MediaVideoProfilePolicyView>(p, std::make_shared<ResponseBase>(), "1"); },
        [] { return std::make_unique<MediaAudioOutputView>(p, std::make_shared<ResponseBase>(), true, false); },
        [] { return std::make_unique<MediaCameraRegisterView>(p, std::make_shared<ResponseBase>(), true, false); },
        [] { return std::make_unique<EventSourcesAlarmInputView>(p, std::make_shared<ResponseBase>(), true, false); },
        [] {
            return std::make_unique<EventSourcesNetworkAlarmInputView>(p, std::make_shared<ResponseBase>(), true, false);
        },
        [] { return std::make_unique<EventStatusSchemaView>(p, std::make_shared<ResponseBase>(), true, false); },
        [] { return std::make_unique<IoAlarmOutputView>(p, std::make_shared<ResponseBase>(), true, false); },
        [] { return std::make_unique<RecordingStorageView>(p, std::make_shared<ResponseBase>(), true, false); },
        [] { return std::make_unique<RecordingGeneralView>(p, std::make_shared<ResponseBase>(), true, false); },
        [] { return std::make_unique<AttributesParser>(p, std::make_shared<ResponseBase>()); },
    };
    return all;
}

// The last entry carries a charset parameter, so a command also meets a Content-Type that is more
// than the bare media type.
const char* const kContentTypes[] = {"text/plain", "application/json", "text/xml", "application/xml; charset=utf-8"};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both selector bytes must be present; an input of exactly two bytes goes on with an empty
    // body.
    if (size < 2) {
        return 0;
    }
    const auto& all = commands();
    // The modulo makes any byte a valid index: with 16 entries, 18 gives index 2,
    // NetworkInterfaceView.
    auto command = all[data[0] % all.size()]();
    const std::string contentType = kContentTypes[data[1] % (sizeof(kContentTypes) / sizeof(kContentTypes[0]))];
    // Passing the length keeps NUL bytes in the body instead of ending it at the first one.
    const std::string body(reinterpret_cast<const char*>(data + 2), size - 2);
    const CgiParseResult result = command->ParseContent(contentType, body);
    // A failed parse always names why; a device's own error code comes only from a refusal.
    if (!result.isSuccess && result.errorCode == NoError && !command->acceptParseFailure) {
        __builtin_trap();
    }
    // ProcessPost works on what a successful parse left in the command, so a refused body skips
    // it.
    if (result.isSuccess) {
        command->ProcessPost();
    }
    return 0;
}
