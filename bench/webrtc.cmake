# Data-channel throughput between two peers in this process over loopback: through the SDK's
# engine adapter, and through webrtcbin's own data channel without it (the anchor).
if(TARGET tunnara_static)
  set(_pivra_tests ${PROJECT_SOURCE_DIR}/tests/libtunnara/pivrasdk)
  vantora_add_bench(bench_webrtc
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/webrtc_datachannel.cpp ${_pivra_tests}/webrtc/RtcTestPeer.cpp
            ${_pivra_tests}/PivraTestSupport.cpp
    LIBS tunnara_static)
  target_include_directories(bench_webrtc PRIVATE ${_pivra_tests}/webrtc)
endif()
