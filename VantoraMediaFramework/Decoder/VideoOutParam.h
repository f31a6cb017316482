#pragma once

namespace Vantora::Media {

// The output picture a decoder is asked for; copied by value.
struct VideoOutParam {
    bool keepOriginalSize = false;  // never scale: the decoded size
    int width = 0;                  // device pixels of the tile
    int height = 0;
    int pixelFormat = 0;  // 0 follow the picture; 1 YUV420P, 2 YUVJ420P, 3 NV12, 4 BGRA
};

} // namespace Vantora::Media
