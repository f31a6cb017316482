# The audit log table's steps over the scripted service: the conversion pass against a loop
# that only parses the same details with RapidJSON and builds the texts, and the four-filter
# step with Qt's default debug output off and on against std::copy_if. Its own main: the
# models need a Qt application and a temporary home.
if(TARGET VantoraViewerLibrary AND TARGET test-fixtures)
  vantora_add_bench(bench_audit_log SOURCES ${CMAKE_CURRENT_LIST_DIR}/audit_log.cpp
                    LIBS VantoraViewerLibrary test-fixtures)
endif()
