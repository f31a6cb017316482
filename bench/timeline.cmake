# One redraw of the media controller's timeline over 10,000 and 100,000 recorded blocks: the
# ruler and date-strip models updated and the record blocks merged for the visible range and
# width, against a plain loop that maps the same blocks to pixel spans.
if(TARGET VantoraViewerLibrary)
  vantora_add_bench(bench_timeline SOURCES ${CMAKE_CURRENT_LIST_DIR}/timeline.cpp LIBS VantoraViewerLibrary)
endif()
