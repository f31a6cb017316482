# .vzm writing against dd, reading and seeking against plain reads of the same bytes.
if(TARGET VantoraMediaFramework)
  vantora_add_bench(bench_vzm_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/vzm_file.cpp
    LIBS VantoraMediaFramework)
endif()
