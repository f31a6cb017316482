# Recording timeline replies: records per second of the timeline command's parse, against a
# plain string_view splitter over the same text.
vantora_add_bench(bench_timeline_parse SOURCES ${CMAKE_CURRENT_LIST_DIR}/timeline_parse.cpp
                  LIBS VxapiDeviceClient)
