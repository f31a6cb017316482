# RTSP/TCP receive of a 1080p clip from the gst-rtsp-server test server: CPU per
# stream-minute against ffmpeg's own RTSP client at 1, 4 and 16 streams.
if(TARGET rtsp-test-server)
  vantora_add_bench(bench_rtsp_receive SOURCES ${CMAKE_CURRENT_LIST_DIR}/rtsp_receive.cpp
                    LIBS RtspClient MediaFrame VantoraCommonLibrary test-fixtures)
  add_dependencies(bench_rtsp_receive rtsp-test-server)
endif()
