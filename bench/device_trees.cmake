# The device trees behind their sorted proxy: whole rebuilds of the physical pick list and the
# device list tree against as many bare QObjects with the same map inserts, add-device events
# one by one against one final rebuild, and device removals from the selection tree against a
# QStandardItemModel. Its own main: the models need a Qt application and the bridge's cache.
if(TARGET VantoraViewerLibrary AND TARGET test-fixtures)
  find_package(Qt5 5.15 REQUIRED COMPONENTS Gui)
  vantora_add_bench(bench_device_trees SOURCES ${CMAKE_CURRENT_LIST_DIR}/device_trees.cpp
                    LIBS VantoraViewerLibrary test-fixtures Qt5::Gui)
endif()
