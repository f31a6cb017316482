# The layout tree behind its sorted proxy: 500 layouts of 64 cameras each built over a cache of
# 1,000 recorders x 64 channels, against the same nodes in QStandardItemModel behind a sorted
# QSortFilterProxyModel in the same run. Its own main: the model needs a Qt application and
# the bridge's cache.
if(TARGET VantoraViewerLibrary AND TARGET test-fixtures)
  find_package(Qt5 5.15 REQUIRED COMPONENTS Gui)
  vantora_add_bench(bench_layout_tree SOURCES ${CMAKE_CURRENT_LIST_DIR}/layout_tree.cpp
                    LIBS VantoraViewerLibrary test-fixtures Qt5::Gui)
endif()
