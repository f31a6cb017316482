# The service's own inputs from outside: LAN discovery datagrams and the key reply, the
# settings file and .zrk backups.
vantora_fuzz_target(discovery_datagram discovery_datagram.cpp core_fuzz_objects)
vantora_fuzz_target(settings_file settings_file.cpp core_fuzz_objects)
vantora_fuzz_target(zrk_backup zrk_backup.cpp core_fuzz_objects)
