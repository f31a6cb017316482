// A reply of the cloud REST service, read the way the cloud client reads each kind (the
// first byte picks token, device registration, device page or TURN configuration). A
// secret the reply hands over must not survive in the masked text that gets logged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "JsonArchiveReader.h"
#include "SecretMask.h"

using namespace Vantora::Library;

namespace {
// Only a secret written once, as a plain JSON string, can be told apart in the masked text.
void checkMasked(const std::string& reply, const std::string& secret) {
    if (secret.size() < 4) {
        return;
    }
    const std::string quoted = "\"" + secret + "\"";
    const auto first = reply.find(quoted);
    if (first == std::string::npos || reply.find(secret, first + 1) != std::string::npos ||
        reply.find(secret) != first + 1) {
        return;
    }
    if (MaskSecrets(reply).find(secret) != std::string::npos) {
        __builtin_trap();
    }
}

void readLinks(JsonArchiveReader& reader, std::string& links) {
    reader.SelectMember("links").EnterObject().SelectMember("self").ReadString(links).LeaveObject();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::string reply(reinterpret_cast<const char*>(data + 1), size - 1);
    JsonArchiveReader reader(reply.c_str());
    std::string links;
    switch (data[0] % 4) {
    case 0: {
        std::string access, iotHub, id;
        reader.EnterObject()
            .SelectMember("access_token").ReadString(access)
            .SelectMember("access_token_iothub").ReadString(iotHub)
            .SelectMember("userId").ReadString(id)
            .LeaveObject();
        if (!reader.HasError()) {
            checkMasked(reply, access);
            checkMasked(reply, iotHub);
        }
        break;
    }
    case 1: {
        std::string id;
        reader.EnterObject();
        readLinks(reader, links);
        reader.SelectMember("data").EnterObject().SelectMember("deviceId").ReadString(id).LeaveObject().LeaveObject();
        break;
    }
    case 2: {
        std::int32_t nextPage = 0;
        std::size_t count = 0;
        reader.EnterObject();
        readLinks(reader, links);
        reader.SelectMember("data").EnterObject().SelectMember("nextPageNumber").ReadInt(nextPage);
        reader.SelectMember("devices").EnterArray(&count);
        // An array holds no more elements than the reply has bytes.
        if (count > reply.size()) {
            __builtin_trap();
        }
        std::vector<std::string> ids(reader.HasError() ? 0 : count);
        for (auto& deviceId : ids) {
            std::string firmware, model, rId;
            std::int32_t maxChannels = 0;
            bool latest = false;
            reader.EnterObject()
                .SelectMember("deviceId").ReadString(deviceId)
                .SelectMember("firmware").ReadString(firmware)
                .SelectMember("model").ReadString(model)
                .SelectMember("maxChannels").ReadInt(maxChannels)
                .SelectMember("rId").ReadString(rId)
                .SelectMember("latestIssuedDeviceId").ReadBool(latest)
                .LeaveObject();
        }
        reader.LeaveArray().LeaveObject().LeaveObject();
        break;
    }
    default: {
        std::string stun, turn, user, credential;
        reader.EnterObject();
        readLinks(reader, links);
        reader.SelectMember("data").EnterObject()
            .SelectMember("stunAddress").ReadString(stun)
            .SelectMember("turnAddress").ReadString(turn)
            .SelectMember("turnUserName").ReadString(user)
            .SelectMember("turnCredential").ReadString(credential)
            .LeaveObject()
            .LeaveObject();
        if (!reader.HasError()) {
            checkMasked(reply, credential);
        }
        break;
    }
    }
    return 0;
}
