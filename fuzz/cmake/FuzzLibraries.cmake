# Coverage builds of the libraries whose parsers read device, cloud and file input: each one
# is the real library's sources compiled with the fuzzer's instrumentation into a static
# library, so that a target pulls in only the objects its parser needs (no tunnel, no media
# stack). Every device-side target (every fuzz/*.cmake but the RTP, RTSP and tunnel frame ones) links these.
# (RapidJSON's one UBSan check is switched off for its headers by fuzz/rapidjson.cmake, for
# these libraries and every target alike.)
set(_fuzz_lib_flags -g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
set(VANTORA_FUZZ_FLAGS ${_fuzz_lib_flags})
set(VANTORA_FUZZ_EXE_FLAGS -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)

# fuzz_mirror_library(<real target> <fuzz name> [EXCLUDE <regex>] <links...>): the real target's
# sources (less those matching <regex>: the device client's operations and the engine, which no
# parser needs), include folders and definitions, instrumented, linking <links> instead of the
# real project libraries.
function(fuzz_mirror_library real name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
  get_target_property(_sources ${real} SOURCES)
  get_target_property(_dir ${real} SOURCE_DIR)
  list(TRANSFORM _sources PREPEND "${_dir}/" REGEX "^[^/]")
  if(ARG_EXCLUDE)
    list(FILTER _sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC $<TARGET_PROPERTY:${real},INCLUDE_DIRECTORIES>)
  target_compile_definitions(${name} PUBLIC $<TARGET_PROPERTY:${real},COMPILE_DEFINITIONS>)
  target_compile_options(${name} PRIVATE ${_fuzz_lib_flags})
  target_link_libraries(${name} PUBLIC ${ARG_UNPARSED_ARGUMENTS})
endfunction()

fuzz_mirror_library(VantoraCommonLibrary common_fuzz_objects
  Boost::headers spdlog::spdlog fmt::fmt RapidJSON::RapidJSON Qt5::Core Threads::Threads OpenSSL::SSL OpenSSL::Crypto)
fuzz_mirror_library(MediaFrame mediaframe_fuzz_objects)
fuzz_mirror_library(CoreServiceInterface iface_fuzz_objects common_fuzz_objects)
fuzz_mirror_library(RtspClient rtspclient_fuzz_objects mediaframe_fuzz_objects common_fuzz_objects
  OpenSSL::SSL OpenSSL::Crypto fmt::fmt)
fuzz_mirror_library(VxapiDeviceClient vxapi_fuzz_objects
  EXCLUDE "/(operations|media)/|/VxapiDeviceClient(Impl)?[A-Za-z]*\\.cpp$|/Linkora[A-Za-z]*\\.cpp$"
  iface_fuzz_objects common_fuzz_objects
  rtspclient_fuzz_objects mediaframe_fuzz_objects Boost::headers OpenSSL::SSL OpenSSL::Crypto
  RapidJSON::RapidJSON pugixml::pugixml)
# The log tables' batch inserts call the sqlite3 library beneath QtSql's driver.
find_package(SQLite3 REQUIRED)
fuzz_mirror_library(CoreService core_fuzz_objects
  EXCLUDE "/(sessions|rules|logs)/|/engine/(CoreService(Backup|BookmarksRules|Connect|Devices|Discovery|Events|Layouts|Login|Logs|Media|Ptz|Registration|Timers|Users)?|DummyDevice|TunnelLogBridge)\\.cpp$"
  vxapi_fuzz_objects iface_fuzz_objects common_fuzz_objects
  mediaframe_fuzz_objects Qt5::Core Qt5::Sql Qt5::Network toml11::toml11 RapidJSON::RapidJSON ZLIB::ZLIB
  OpenSSL::Crypto fmt::fmt SQLite::SQLite3)

# vantora_fuzz_target(<name> <source> <links...>)
function(vantora_fuzz_target name source)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/fuzz/${source})
  target_compile_options(${name} PRIVATE ${VANTORA_FUZZ_EXE_FLAGS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
