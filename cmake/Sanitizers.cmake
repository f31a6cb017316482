if(VANTORA_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${_san})
  add_link_options(-fsanitize=address,undefined)
endif()
if(VANTORA_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Sanitizer builds leave a relocation per instrumented global, hundreds of megabytes per test
# program; packed relative relocations keep them a few kilobytes where the linker can.
if(VANTORA_SANITIZE OR VANTORA_TSAN)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" VANTORA_HAS_PACKED_RELOCS)
  if(VANTORA_HAS_PACKED_RELOCS)
    add_link_options(-Wl,-z,pack-relative-relocs)
  endif()
endif()
