# The resource tree behind its sorted proxy: a big site's fill, status events, a filter
# keystroke and device removals, each against the same tree in QStandardItemModel and
# QSortFilterProxyModel in the same run. Its own main: the models need a Qt application.
if(TARGET VantoraViewerLibrary AND TARGET test-fixtures)
  find_package(Qt5 5.15 REQUIRED COMPONENTS Gui)
  vantora_add_bench(bench_resource_tree SOURCES ${CMAKE_CURRENT_LIST_DIR}/resource_tree.cpp
                    LIBS VantoraViewerLibrary test-fixtures Qt5::Gui)
endif()
