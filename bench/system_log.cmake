# The system log conversion pass over 100,000 records of 64-channel recorders in the bridge's
# cache against a loop of only its date formatting and text building; the cache look-ups are
# timed on their own beside it. Its own main: the thread needs a Qt application and the cache.
if(TARGET VantoraViewerLibrary AND TARGET test-fixtures)
  vantora_add_bench(bench_system_log SOURCES ${CMAKE_CURRENT_LIST_DIR}/system_log.cpp
                    LIBS VantoraViewerLibrary test-fixtures)
endif()
