# The viewing grid with 16, 36 and 64 live tiles of one 1080p channel of the recorder
# simulator in a real window on an Xvfb display, against as many parallel ffmpeg decodes.
find_package(Qt5 5.15 COMPONENTS Quick Qml Gui)
if(TARGET VantoraMediaFramework AND TARGET test-fixtures AND TARGET Qt5::Quick)
  vantora_add_bench(bench_viewing_grid SOURCES ${CMAKE_CURRENT_LIST_DIR}/viewing_grid.cpp
    LIBS VantoraMediaFramework VantoraStyle VantoraLanguage test-fixtures Qt5::Quick Qt5::Qml Qt5::Gui)
endif()
