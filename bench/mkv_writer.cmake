# Matroska writing by stream copy: the output context over in-memory H.264 frames against
# `ffmpeg -c copy` of the same stream into Matroska, as time per GB.
if(TARGET VantoraMediaFramework AND TARGET test-media-feeder)
  vantora_add_bench(bench_mkv_writer SOURCES ${CMAKE_CURRENT_LIST_DIR}/mkv_writer.cpp
    LIBS VantoraMediaFramework test-media-feeder)
endif()
