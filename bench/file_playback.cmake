# Idle cost of paused file tiles (reader and frame source each) against an idle process.
if(TARGET VantoraMediaFramework)
  vantora_add_bench(bench_file_playback SOURCES ${CMAKE_CURRENT_LIST_DIR}/file_playback.cpp
    LIBS VantoraMediaFramework)
endif()
