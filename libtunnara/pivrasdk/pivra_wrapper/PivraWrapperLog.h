#pragma once

namespace pivrawrapper {

// Level bits of the tunnel library's logger, which the wrapper functions write to.
enum WrapperLogLevel : int {
    WLOG_FAT = 2,
    WLOG_ERR = 4,
    WLOG_DBG = 8,
    WLOG_WRN = 16,
    WLOG_INF = 32,
    WLOG_SDK = 256,
};

// The tunnel library's logger as the wrapper sees it: a line printer and its level mask.
// Until one is installed the wrapper prints nothing and reads a mask of 0.
using LinePrinter = void (*)(int level, const char* function, int line, const char* message);
using MaskReader = int (*)();
void SetTunnelLogger(LinePrinter printer, MaskReader mask);

void Print(int level, const char* function, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
int LevelMask();

} // namespace pivrawrapper

#define PIVRA_WLOG(level, ...) ::pivrawrapper::Print(::pivrawrapper::level, __func__, __LINE__, __VA_ARGS__)
// As PIVRA_WLOG, from a helper that logs on behalf of the function named `function`.
#define PIVRA_WLOG_AS(function, level, ...) \
    ::pivrawrapper::Print(::pivrawrapper::level, function, __LINE__, __VA_ARGS__)
