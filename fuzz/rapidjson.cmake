# RapidJSON 1.1 computes pointers outside the object it walks (GenericValue member and
# string offsets, its Stack's end pointer before growth) and clang's UBSan reports that as
# pointer-overflow; nothing is dereferenced there. The fuzz targets stop on the first UBSan
# report, so that one check is switched off for RapidJSON's headers only, for every fuzz
# target and object library, whichever fuzz/*.cmake adds it; every other check stays on,
# and our own code keeps pointer-overflow too.
set(_rapidjson_ignorelist ${CMAKE_CURRENT_LIST_DIR}/rapidjson-ubsan.ignorelist)
function(vantora_fuzz_rapidjson_ignorelist)
  get_property(_targets DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_target IN LISTS _targets)
    get_target_property(_type ${_target} TYPE)
    if(_type MATCHES "EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY")
      target_compile_options(${_target} PRIVATE -fsanitize-ignorelist=${_rapidjson_ignorelist})
    endif()
  endforeach()
endfunction()
# Deferred to the end of fuzz/CMakeLists.txt, when every fuzz/*.cmake has added its targets.
cmake_language(DEFER DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} CALL vantora_fuzz_rapidjson_ignorelist)
