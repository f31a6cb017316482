# Depacketizing throughput of a recorded RTP stream against memcpy, and the product's UDP
# receive path against FFmpeg's RTP demuxer.
pkg_check_modules(RTP_BENCH_FFMPEG IMPORTED_TARGET libavformat libavcodec libavutil)
if(RTP_BENCH_FFMPEG_FOUND)
  vantora_add_bench(bench_rtp SOURCES ${CMAKE_CURRENT_LIST_DIR}/rtp_depacketize.cpp
    LIBS RtspClient MediaFrame VantoraCommonLibrary PkgConfig::RTP_BENCH_FFMPEG)
endif()
