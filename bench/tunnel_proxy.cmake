# The local TCP proxy through the whole tunnel (over the pipe back-end of the tests, and over
# the real back-end: broker and peer connection) against raw loopback TCP, a socat relay to the
# same echo server and the peer-connection engine's own data channel.
if(TARGET tunnara_static)
  set(_tunnel_support ${PROJECT_SOURCE_DIR}/tests/libtunnara/client/support)
  set(_fixtures ${PROJECT_SOURCE_DIR}/tests/fixtures)
  vantora_add_bench(bench_tunnel_proxy
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tunnel_proxy.cpp ${_tunnel_support}/BytePipe.cpp
      ${_tunnel_support}/PipeBackend.cpp ${_tunnel_support}/DeviceEmulator.cpp ${_tunnel_support}/TcpServiceRelay.cpp
      ${_tunnel_support}/PivraDeviceEnd.cpp ${_fixtures}/MosquittoBroker.cpp ${_fixtures}/PeerProcess.cpp
      ${_fixtures}/TestPaths.cpp
    LIBS tunnara_static)
  target_include_directories(bench_tunnel_proxy PRIVATE ${_tunnel_support} ${_fixtures})
endif()
