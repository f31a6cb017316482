# The tunnel's MQTT signalling messages (JSON) and its control text. Their sources are
# compiled into the targets so that the fuzzer sees their coverage.
# The tunnel library finds jsoncpp in its own folder only.
find_package(jsoncpp REQUIRED)
set(_pivra ${PROJECT_SOURCE_DIR}/libtunnara/pivrasdk)
set(_tunnel_client ${PROJECT_SOURCE_DIR}/libtunnara/client)
file(GLOB _pivra_messages ${_pivra}/src/message/*.cpp)
vantora_fuzz_target(mqtt_message mqtt_message.cpp JsonCpp::JsonCpp spdlog::spdlog Threads::Threads)
target_sources(mqtt_message PRIVATE ${_pivra_messages} ${_pivra}/webrtc/PivraLogger.cpp)
target_include_directories(mqtt_message PRIVATE ${_pivra})
vantora_fuzz_target(tunnel_control tunnel_control.cpp Threads::Threads)
target_sources(tunnel_control PRIVATE ${_tunnel_client}/TavoUtil.cpp)
target_include_directories(tunnel_control PRIVATE ${_tunnel_client} ${PROJECT_SOURCE_DIR}/libtunnara/common)
