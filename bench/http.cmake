# HTTP session: requests per second on one kept-alive connection, and multipart parsing.
vantora_add_bench(bench_http SOURCES ${CMAKE_CURRENT_LIST_DIR}/http_session.cpp
                  ${CMAKE_CURRENT_LIST_DIR}/http_multipart.cpp LIBS VxapiDeviceClient Boost::headers)
