# Data-channel throughput between two peers in this process over loopback: through the SDK's
# engine adapter, and through webrtcbin's own data channel without it (the anchor).
vantora_add_bench(bench_webrtc
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/webrtc_datachannel.cpp
  LIBS tunnel-rtc-peer tunnara_static)
