# Decoding and scaling of the media framework against ffmpeg's own decode (same clip, same
# thread count), plain libswscale, and memcpy.
if(TARGET VantoraMediaFramework AND TARGET test-media-feeder)
  vantora_add_bench(bench_media_decode SOURCES ${CMAKE_CURRENT_LIST_DIR}/media_decode.cpp
    LIBS VantoraMediaFramework test-media-feeder)
endif()
