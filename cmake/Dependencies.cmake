# Every library the project links, found once here so that each folder only names targets.
find_package(Threads REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Network Sql)
find_package(PkgConfig REQUIRED)

find_package(RapidJSON QUIET)
if(NOT TARGET RapidJSON::RapidJSON)
  add_library(RapidJSON::RapidJSON INTERFACE IMPORTED)
  find_path(RAPIDJSON_INCLUDE rapidjson/document.h REQUIRED)
  target_include_directories(RapidJSON::RapidJSON INTERFACE ${RAPIDJSON_INCLUDE})
endif()

find_package(pugixml REQUIRED)

find_path(TOML11_INCLUDE toml.hpp PATH_SUFFIXES toml11 REQUIRED)
add_library(toml11::toml11 INTERFACE IMPORTED)
target_include_directories(toml11::toml11 INTERFACE ${TOML11_INCLUDE})

# The benchmarks use the test fixtures, which are written against GoogleTest.
if(VANTORA_BUILD_TESTS OR VANTORA_BUILD_BENCH)
  find_package(GTest REQUIRED)
endif()
if(VANTORA_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
