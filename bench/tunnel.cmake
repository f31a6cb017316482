# Tunnel core throughput over the in-memory byte pipes of the tests, each against memcpy of
# the same bytes.
vantora_add_bench(bench_tunnel
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tunnel_throughput.cpp
  LIBS tunnel-pipe-backend tunnara_static)
