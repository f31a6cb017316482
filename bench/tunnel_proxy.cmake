# The local TCP proxy through the whole tunnel (over the pipe back-end of the tests, and over
# the real back-end: broker and peer connection) against raw loopback TCP, a socat relay to the
# same echo server and the peer-connection engine's own data channel.
vantora_add_bench(bench_tunnel_proxy
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tunnel_proxy.cpp
  LIBS tunnel-pipe-backend test-fixtures tunnara_static)
