# The live tile pipeline: 16 device frame sources against 16 ffmpeg decodes (CPU time), the
# safe frame handlers' fan-out, the frame queue between two threads and the video buffer's
# map, each against its plain anchor.
if(TARGET VantoraMediaFramework AND TARGET test-media-feeder AND TARGET test-fixtures)
  vantora_add_bench(bench_live_media SOURCES ${CMAKE_CURRENT_LIST_DIR}/live_media.cpp
    LIBS VantoraMediaFramework test-media-feeder test-fixtures)
endif()
