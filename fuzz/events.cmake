# The device's event stream bodies, text and JSON, through the dispatchers.
vantora_fuzz_target(device_events device_events.cpp vxapi_fuzz_objects)
