# Warnings for the project's own targets; third-party headers come in as system includes.
# VANTORA_WERROR turns them into errors: CI builds the release configuration with it, so a new
# warning fails there, while a user's other compiler version only warns.
option(VANTORA_WERROR "Treat the project's own compiler warnings as errors" OFF)
function(vantora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(VANTORA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
