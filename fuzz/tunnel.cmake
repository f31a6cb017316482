# Channel frame parser. The parser's sources are compiled into the target so that the
# fuzzer sees their coverage. Bounded run: ./tunnel_frame_parser -max_total_time=60
set(_tunnel_client ${PROJECT_SOURCE_DIR}/libtunnara/client)
set(_tunnel_common ${PROJECT_SOURCE_DIR}/libtunnara/common)
add_executable(tunnel_frame_parser
  ${CMAKE_CURRENT_LIST_DIR}/tunnel_frame_parser.cpp
  ${_tunnel_client}/ChParser.cpp
  ${_tunnel_common}/DebugLog.cpp)
target_include_directories(tunnel_frame_parser PRIVATE ${_tunnel_client} ${_tunnel_common})
target_compile_options(tunnel_frame_parser PRIVATE -g -O1 -fsanitize=fuzzer,address,undefined)
target_link_options(tunnel_frame_parser PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_libraries(tunnel_frame_parser PRIVATE Threads::Threads)
