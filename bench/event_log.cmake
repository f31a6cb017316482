# GetEventLog through the bridge over the real service against the sqlite3 C API, and the
# event log table's steps over the scripted service: the conversion pass against a loop
# of only its date formatting and text building, the filter step against std::copy_if over
# pre-split entries, and the CSV export against one buffered write of its bytes. Its own
# main: the models need a Qt application and a temporary home.
if(TARGET VantoraViewerLibrary AND TARGET test-fixtures)
  find_package(SQLite3 REQUIRED)
  vantora_add_bench(bench_event_log SOURCES ${CMAKE_CURRENT_LIST_DIR}/event_log.cpp
                    LIBS VantoraViewerLibrary CoreService test-fixtures SQLite::SQLite3)
endif()
