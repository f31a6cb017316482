# Tunnel core throughput over the in-memory byte pipes of the tests, each against memcpy of
# the same bytes.
if(TARGET tunnara_static)
  set(_tunnel_support ${PROJECT_SOURCE_DIR}/tests/libtunnara/client/support)
  vantora_add_bench(bench_tunnel
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tunnel_throughput.cpp ${_tunnel_support}/BytePipe.cpp
    LIBS tunnara_static)
  target_include_directories(bench_tunnel PRIVATE ${_tunnel_support})
endif()
