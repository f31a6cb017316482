# Log rows through the table classes against the sqlite3 C API on the same schema.
find_package(SQLite3 REQUIRED)
vantora_add_bench(bench-storage SOURCES ${CMAKE_CURRENT_LIST_DIR}/storage_logs.cpp LIBS CoreService SQLite::SQLite3)
