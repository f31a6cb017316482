# CGI replies (name=value text, JSON, XML) read by the connect-time commands, and the
# attributes document with the device record built from it.
vantora_fuzz_target(cgi_reply cgi_reply.cpp vxapi_fuzz_objects)
vantora_fuzz_target(attributes_xml attributes_xml.cpp vxapi_fuzz_objects)
