# RTP header and extension reader, each depacketizer, and the RTCP walk. The RTP sources
# are compiled with coverage into one object library that every target links.
# Bounded run, e.g.: ./fuzz_rtp_h264 -max_total_time=60 -max_len=4096
set(_rtp_dir ${PROJECT_SOURCE_DIR}/RtspClient)
set(_common ${PROJECT_SOURCE_DIR}/VantoraCommonLibrary)
set(_frame ${PROJECT_SOURCE_DIR}/MediaFrame)
# The RTP session masks its log lines with the RTSP client's mask, which uses the common one;
# the depacketisers decode SDP parameter sets with the common text codec.
file(GLOB _rtp_sources ${_rtp_dir}/RtpSource/*.cpp ${_rtp_dir}/RtpSession/*.cpp)
list(APPEND _rtp_sources ${_frame}/MediaSourceFrame.cpp ${_rtp_dir}/RtspLogMask.cpp ${_common}/SecretMask.cpp
  ${_common}/TextCodec.cpp)
set(_rtp_fuzz_flags -g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
add_library(rtp_fuzz_objects OBJECT ${_rtp_sources})
target_include_directories(rtp_fuzz_objects PUBLIC ${_rtp_dir} ${_rtp_dir}/RtpSource ${_rtp_dir}/RtpSession ${_frame} ${_common})
target_compile_options(rtp_fuzz_objects PRIVATE ${_rtp_fuzz_flags})
target_compile_definitions(rtp_fuzz_objects PUBLIC BOOST_ASIO_NO_DEPRECATED)
target_link_libraries(rtp_fuzz_objects PUBLIC Boost::headers spdlog::spdlog fmt::fmt Threads::Threads)

foreach(_target rtp_header rtp_h264 rtp_h265 rtp_mjpeg rtp_aac rtp_rtcp)
  add_executable(fuzz_${_target} ${CMAKE_CURRENT_LIST_DIR}/${_target}.cpp)
  target_compile_options(fuzz_${_target} PRIVATE -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  target_link_options(fuzz_${_target} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_${_target} PRIVATE rtp_fuzz_objects)
endforeach()
