// The tunnel's control text as it arrives over channel 0: NUL-terminated replies assembled
// from arbitrary chunks (the first byte sets the chunk size), each split into its
// "name:value" tokens. Nothing is lost or invented between the chunks and the replies.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "TavoUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::size_t chunk = 1 + data[0] % 32;
    std::string pending;
    std::size_t delivered = 0;
    std::size_t received = 0;
    for (std::size_t at = 1; at < size; at += chunk) {
        const int n = static_cast<int>(std::min(chunk, size - at));
        received += static_cast<std::size_t>(n);
        std::string reply = tavoutil::completeStringWithNull(reinterpret_cast<const char*>(data + at), n, pending);
        while (true) {
            if (!reply.empty()) {
                std::vector<std::string> tokens;
                tavoutil::getTokens(reply, tokens, ':');
                std::size_t tokenBytes = 0;
                for (const auto& token : tokens) {
                    tokenBytes += token.size();
                }
                if (tokenBytes > reply.size()) {
                    __builtin_trap();
                }
            }
            delivered += reply.size();
            if (pending.find('\0') == std::string::npos) {
                break;
            }
            reply = tavoutil::completeStringWithNull(nullptr, 0, pending);
            ++delivered; // the terminator
        }
    }
    if (delivered + pending.size() > received) {
        __builtin_trap();
    }
    return 0;
}
