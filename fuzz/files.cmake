# The files the program hands back to itself: the viewer's settings with their key file, the
# log settings and .vzm recordings. Each target compiles the few sources of its reader.
vantora_fuzz_target(viewer_settings viewer_settings.cpp common_fuzz_objects Qt5::Core OpenSSL::Crypto)
target_sources(viewer_settings PRIVATE
  ${PROJECT_SOURCE_DIR}/QCoreServiceManager/QLocalSettings.cpp
  ${PROJECT_SOURCE_DIR}/QCoreServiceManager/SealedSecret.cpp
  ${PROJECT_SOURCE_DIR}/QCoreServiceManager/LocalSettingsFile.cpp)
target_include_directories(viewer_settings PRIVATE ${PROJECT_SOURCE_DIR}/QCoreServiceManager)
set_target_properties(viewer_settings PROPERTIES AUTOMOC ON)

vantora_fuzz_target(log_settings log_settings.cpp common_fuzz_objects toml11::toml11 Qt5::Core)
target_sources(log_settings PRIVATE ${PROJECT_SOURCE_DIR}/VantoraViewer/LogSettings.cpp)
target_include_directories(log_settings PRIVATE ${PROJECT_SOURCE_DIR}/VantoraViewer)

vantora_fuzz_target(vzm_reader vzm_reader.cpp common_fuzz_objects mediaframe_fuzz_objects Qt5::Core OpenSSL::Crypto)
target_sources(vzm_reader PRIVATE
  ${PROJECT_SOURCE_DIR}/VantoraMediaFramework/MediaSource/VzmFile.cpp
  ${PROJECT_SOURCE_DIR}/VantoraMediaFramework/Base/VzmFormat.cpp)
target_include_directories(vzm_reader PRIVATE ${PROJECT_SOURCE_DIR}/VantoraMediaFramework)
