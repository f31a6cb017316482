# Connect of a simulated 64-channel recorder on loopback against the same number of
# sequential kept-alive requests from a plain Beast client to the same simulator.
vantora_add_bench(bench_device_connect SOURCES ${CMAKE_CURRENT_LIST_DIR}/device_connect.cpp
                  LIBS VxapiDeviceClient recorder-sim-core Boost::headers)
