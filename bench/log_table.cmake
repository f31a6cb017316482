# The event log table in an offscreen window: a filter change that makes 100,000 rows visible
# (the model's reset and the table's new layout) against the same reset and layout of the same
# table on a plain QAbstractTableModel over QVector<QStringList>. Its own main: the models need
# a Qt GUI application, the program's QML and a temporary home.
find_package(Qt5 5.15 COMPONENTS Quick Qml Gui)
if(TARGET VantoraViewerLibrary AND TARGET test-fixtures AND TARGET Qt5::Quick)
  vantora_add_bench(bench_log_table SOURCES ${CMAKE_CURRENT_LIST_DIR}/log_table.cpp
                    LIBS VantoraViewerLibrary test-fixtures Qt5::Quick Qt5::Qml Qt5::Gui)
endif()
