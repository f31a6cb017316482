# The test configurations (sanitizers) build the project's libraries as shared libraries, so
# that each library's code is linked once instead of into each of some ninety test programs;
# the release build the user runs keeps them static.
if(VANTORA_SANITIZE OR VANTORA_TSAN)
  set(_shared_default ON)
else()
  set(_shared_default OFF)
endif()
option(VANTORA_SHARED_LIBS "Build the project's libraries as shared libraries" ${_shared_default})
if(VANTORA_SHARED_LIBS)
  set(VANTORA_LIBRARY_TYPE SHARED)
else()
  set(VANTORA_LIBRARY_TYPE STATIC)
endif()

# vantora_library(<target> [SHARED|STATIC] [EXCLUDE <regex>] LIBS ...)
# One library per folder: its sources are every .cpp below the folder (new files join
# on the next build), so that work on separate parts of one library never edits the
# same list. No sources yet, no target. Without SHARED or STATIC the configuration's
# library type applies.
function(vantora_library target)
  cmake_parse_arguments(ARG "SHARED;STATIC" "EXCLUDE" "LIBS;PRIVATE_LIBS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  if(ARG_EXCLUDE)
    list(FILTER _sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT _sources)
    return()
  endif()
  set(_type ${VANTORA_LIBRARY_TYPE})
  if(ARG_SHARED)
    set(_type SHARED)
  elseif(ARG_STATIC)
    set(_type STATIC)
  endif()
  add_library(${target} ${_type} ${_sources})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  target_compile_definitions(${target} PUBLIC BOOST_ASIO_NO_DEPRECATED)
  vantora_warnings(${target})
endfunction()
