# Lines through the program's "normal" logger, flushed on every line, against write(2) of the
# same text into the same folder.
if(TARGET VantoraViewerLibrary)
  vantora_add_bench(bench-logging SOURCES ${CMAKE_CURRENT_LIST_DIR}/logging.cpp LIBS VantoraViewerLibrary)
endif()
