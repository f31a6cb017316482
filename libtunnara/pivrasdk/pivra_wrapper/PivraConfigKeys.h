#pragma once

// Keys of the configuration map given to PIVRA_Initialize.
inline constexpr const char* CONFIG_MQTT_HOST = "MQTT_HOST";
inline constexpr const char* CONFIG_MQTT_CLIENT_ID = "MQTT_CLIENT_ID";
inline constexpr const char* CONFIG_MQTT_AUTH_ID = "MQTT_AUTH_ID";
inline constexpr const char* CONFIG_MQTT_AUTH_PW = "MQTT_AUTH_PW";
inline constexpr const char* CONFIG_MQTT_DEVICE_ID = "MQTT_DEVICE_ID";
inline constexpr const char* CONFIG_MQTT_KEEPALIVE = "MQTT_KEEPALIVE";
inline constexpr const char* CONFIG_STUN_URL = "STUN_URL";
inline constexpr const char* CONFIG_TURN_URL = "TURN_URL";
inline constexpr const char* CONFIG_TURN_ID = "TURN_ID";
inline constexpr const char* CONFIG_TURN_CREDENTIAL = "TURN_CREDENTIAL";
inline constexpr const char* CONFIG_USE_SSL = "USE_SSL";
inline constexpr const char* CONFIG_TRUST_STORE_FILE = "TRUST_STORE_FILE";
