# What the device sessions read from HTTP: the reply's status, Content-Type and multipart
# boundary (Beast's parser), the multipart event stream, and the digest challenge.
vantora_fuzz_target(http_reply http_reply.cpp vxapi_fuzz_objects)
vantora_fuzz_target(multipart_stream multipart_stream.cpp vxapi_fuzz_objects)
vantora_fuzz_target(digest_challenge digest_challenge.cpp common_fuzz_objects)
