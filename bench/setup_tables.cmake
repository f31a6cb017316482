# The discovery tables: the end-of-scan conflict check against a hash grouping that gives the
# same set, and sorting the address and model columns against std::sort of precomputed keys,
# at 1,000 and 10,000 entries. Its own main: the table is a Qt model.
if(TARGET VantoraViewerLibrary)
  vantora_add_bench(bench_setup_tables SOURCES ${CMAKE_CURRENT_LIST_DIR}/setup_tables.cpp LIBS VantoraViewerLibrary)
endif()
