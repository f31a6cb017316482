# Event streams: records per second from raw multipart bytes, text and JSON, with RapidJSON
# parsing the same JSON documents alone as the anchor.
vantora_add_bench(bench_event_dispatch SOURCES ${CMAKE_CURRENT_LIST_DIR}/event_dispatch.cpp
                  LIBS VxapiDeviceClient RapidJSON::RapidJSON)
