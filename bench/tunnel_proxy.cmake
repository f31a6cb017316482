# The local TCP proxy through the whole tunnel (over the tests' pipe back-end and device
# end) against raw loopback TCP and a socat relay to the same echo server.
if(TARGET tunnara_static)
  set(_tunnel_support ${PROJECT_SOURCE_DIR}/tests/libtunnara/client/support)
  vantora_add_bench(bench_tunnel_proxy
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tunnel_proxy.cpp ${_tunnel_support}/BytePipe.cpp
      ${_tunnel_support}/PipeBackend.cpp ${_tunnel_support}/DeviceEmulator.cpp ${_tunnel_support}/TcpServiceRelay.cpp
    LIBS tunnara_static)
  target_include_directories(bench_tunnel_proxy PRIVATE ${_tunnel_support})
endif()
