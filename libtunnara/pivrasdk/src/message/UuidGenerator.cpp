#include "src/message/UuidGenerator.h"

#include <random>

namespace pivrasdk {

std::string UuidGenerator::Generate() {
    static constexpr char CHARS[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device device("/dev/urandom");
    std::mt19937_64 engine(static_cast<uint32_t>(device()));
    std::uniform_int_distribution<int> draw(0, 35);
    std::string uuid(36, ' ');
    for (int i = 0; i < 36; ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            uuid[i] = '-';
        } else if (i == 14) {
            uuid[i] = '4';
        } else {
            const int r = draw(engine);
            uuid[i] = i == 19 ? CHARS[8 + (r & 0x3)] : CHARS[r];
        }
    }
    return uuid;
}

} // namespace pivrasdk
