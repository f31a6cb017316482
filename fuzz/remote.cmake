# What comes from beyond the LAN: DDNS directory replies, the device's TLS certificate
# and the cloud REST service's replies.
vantora_fuzz_target(ddns_reply ddns_reply.cpp vxapi_fuzz_objects)
vantora_fuzz_target(device_certificate device_certificate.cpp vxapi_fuzz_objects)
vantora_fuzz_target(cloud_reply cloud_reply.cpp common_fuzz_objects)
