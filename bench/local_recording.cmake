# Local recording and export writing: 16 parallel 1080p recordings against 16 concurrent
# `ffmpeg -re -c copy -f matroska` (CPU, writer queue depth), and the export control's
# throughput from an unpaced stream against an `ffmpeg -c copy` remux (with the export queue's
# peak memory).
if(TARGET VantoraMediaFramework AND TARGET test-media-feeder AND TARGET test-fixtures)
  vantora_add_bench(bench_local_recording SOURCES ${CMAKE_CURRENT_LIST_DIR}/local_recording.cpp
    LIBS VantoraMediaFramework test-media-feeder test-fixtures)
endif()
