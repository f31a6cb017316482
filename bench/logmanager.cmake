# Audit entries through the log manager's batched commit against the sqlite3 C API
# inserting the same rows in one transaction.
find_package(SQLite3 REQUIRED)
vantora_add_bench(bench-logmanager SOURCES ${CMAKE_CURRENT_LIST_DIR}/logmanager.cpp LIBS CoreService SQLite::SQLite3)
