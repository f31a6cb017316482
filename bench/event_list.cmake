# The live event list at its maximum: a long stream of insertFirst calls with priority alarms
# and acknowledgements, against QStandardItemModel's insert at the top and removal at the
# bottom in the same run. Its own main: the trace lines are turned off first.
if(TARGET VantoraViewerLibrary)
  find_package(Qt5 5.15 REQUIRED COMPONENTS Gui)
  vantora_add_bench(bench_event_list SOURCES ${CMAKE_CURRENT_LIST_DIR}/event_list.cpp
                    LIBS VantoraViewerLibrary Qt5::Gui)
endif()
