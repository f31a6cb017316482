# A recorder's event flood: through a started engine (the peak heap of a million motion
# toggles against the same events held as one queued job each), and through the release
# program itself with the recorder simulator flooding it (its resident set before, during
# and a minute after; run when VANTORA_BENCH_FLOOD_SECONDS is set).
find_package(Qt5 5.15 COMPONENTS Core)
if(TARGET test-fixtures AND TARGET QCoreServiceManager AND TARGET VantoraViewer)
  vantora_add_bench(bench_event_flood SOURCES ${CMAKE_CURRENT_LIST_DIR}/event_flood.cpp
    LIBS CoreService QCoreServiceManager test-fixtures Qt5::Core)
  target_include_directories(bench_event_flood PRIVATE ${PROJECT_SOURCE_DIR}/tests/fixtures)
  target_compile_definitions(bench_event_flood PRIVATE VANTORA_VIEWER_PROGRAM="$<TARGET_FILE:VantoraViewer>")
  add_dependencies(bench_event_flood VantoraViewer recorder-sim)
endif()
