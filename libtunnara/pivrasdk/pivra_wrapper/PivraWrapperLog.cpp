#include "pivra_wrapper/PivraWrapperLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace pivrawrapper {

namespace {
std::atomic<LinePrinter> gPrinter{nullptr};
std::atomic<MaskReader> gMask{nullptr};
} // namespace

void SetTunnelLogger(LinePrinter printer, MaskReader mask) {
    gPrinter = printer;
    gMask = mask;
}

void Print(int level, const char* function, int line, const char* format, ...) {
    const LinePrinter printer = gPrinter.load();
    if (printer == nullptr) {
        return;
    }
    char message[2001] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, 2000, format, args);
    va_end(args);
    printer(level, function, line, message);
}

int LevelMask() {
    const MaskReader mask = gMask.load();
    return mask != nullptr ? mask() : 0;
}

} // namespace pivrawrapper
