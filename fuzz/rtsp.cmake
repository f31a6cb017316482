# RTSP client parsers that read device input: the reply/interleaved-frame reader, the SDP
# parser and the HTTP tunnel's Base64 (the common text codec). Their sources are compiled
# into each target so that the fuzzer sees their coverage. Bounded runs: fuzz/run.sh [seconds].
set(_rtsp ${PROJECT_SOURCE_DIR}/RtspClient)
foreach(target rtsp_reply_reader sdp_parser rtsp_tunnel_base64)
  add_executable(${target}
    ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp
    ${_rtsp}/RtspSession/RtspMessageReader.cpp
    ${_rtsp}/SdpParser.cpp
    ${PROJECT_SOURCE_DIR}/VantoraCommonLibrary/TextCodec.cpp)
  target_include_directories(${target} PRIVATE ${_rtsp} ${_rtsp}/RtspSession ${PROJECT_SOURCE_DIR}/VantoraCommonLibrary)
  target_compile_options(${target} PRIVATE -g -O1 -fsanitize=fuzzer,address,undefined)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${target} PRIVATE spdlog::spdlog fmt::fmt OpenSSL::Crypto Boost::headers)
endforeach()
