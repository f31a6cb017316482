#include "LinkoraClient.h"

#include "ClientAgent.h"
#include "ConnectionId.h"
#include "DebugLog.h"
#include "LinkoraPivraClient.h"
#include "Vesko.h"

#include <mutex>
#include <utility>

namespace {

const std::string CONFIG_MQTT_HOST = "MQTT_HOST";
const std::string CONFIG_MQTT_CLIENT_ID = "MQTT_CLIENT_ID";
const std::string CONFIG_MQTT_AUTH_ID = "MQTT_AUTH_ID";
const std::string CONFIG_MQTT_AUTH_PW = "MQTT_AUTH_PW";
const std::string CONFIG_MQTT_DEVICE_ID = "MQTT_DEVICE_ID";
const std::string CONFIG_MQTT_KEEPALIVE = "MQTT_KEEPALIVE";
const std::string CONFIG_STUN_URL = "STUN_URL";
const std::string CONFIG_TURN_URL = "TURN_URL";
const std::string CONFIG_TURN_ID = "TURN_ID";
const std::string CONFIG_TURN_CREDENTIAL = "TURN_CREDENTIAL";
const std::string CONFIG_USE_SSL = "USE_SSL";
const std::string CONFIG_TRUST_STORE_FILE = "TRUST_STORE_FILE";

std::unique_ptr<tavosip::LinkoraSdkClient> DefaultBackend(const LinkoraClient::Config& config);

std::mutex& factoryLock() {
    static std::mutex* lock = new std::mutex;
    return *lock;
}

LinkoraClient::BackendFactory& factory() {
    static auto* current = new LinkoraClient::BackendFactory(&DefaultBackend);
    return *current;
}

} // namespace

LinkoraClient::BackendFactory LinkoraClient::SetBackendFactory(BackendFactory replacement) {
    std::lock_guard<std::mutex> lock(factoryLock());
    BackendFactory previous = std::move(factory());
    factory() = replacement ? std::move(replacement) : BackendFactory(&DefaultBackend);
    return previous;
}

LinkoraClient::LinkoraClient(tavosip::LinkoraSdkClient::SipType_t type, Config config) {
    if (type != tavosip::LinkoraSdkClient::SIP_TYPE_PIVRA) {
        VKLOG_FAT("Not support Linkora Client Type:%d", static_cast<int>(type));
        throw -1;
    }
    build(std::move(config));
}

LinkoraClient::LinkoraClient(tavosip::LinkoraSdkClient::SipType_t type, const VeskoConfig* config) {
    if (type != tavosip::LinkoraSdkClient::SIP_TYPE_PIVRA) {
        VKLOG_FAT("Not support Linkora Client Type:%d", static_cast<int>(type));
        throw -100;
    }
    if (!config) {
        throw -100;
    }
    build(ToConfig(*config));
}

void LinkoraClient::build(Config config) {
    BackendFactory make;
    {
        std::lock_guard<std::mutex> lock(factoryLock());
        make = factory();
    }
    std::unique_ptr<tavosip::LinkoraSdkClient> client = make(config);
    if (!client) {
        throw tavosip::EXC_SESSION_OPEN_FAIL;
    }
    // The agent's constructor connects the signalling system and starts its thread.
    m_agent = new tavosip::ClientAgentCB(*client);
    m_client = client.release();
}

LinkoraClient::~LinkoraClient() {
    // No peer close may reach the agent's devices while they go.
    if (auto* pivra = dynamic_cast<tavosip::LinkoraPivraClient*>(m_client)) {
        pivra->stopPeerCloseReports();
    }
    delete m_agent;
    delete m_client;
}

LinkoraClient::Config LinkoraClient::ToConfig(const VeskoConfig& config) {
    Config out;
    const std::pair<const std::string*, const char*> fields[] = {
        {&CONFIG_MQTT_HOST, config.mqttHost},
        {&CONFIG_MQTT_CLIENT_ID, config.mqttClientId},
        {&CONFIG_MQTT_AUTH_ID, config.mqttAuthId},
        {&CONFIG_MQTT_AUTH_PW, config.mqttAuthPw},
        {&CONFIG_MQTT_DEVICE_ID, config.mqttDeviceId},
        {&CONFIG_MQTT_KEEPALIVE, config.mqttKeepAlive},
        {&CONFIG_STUN_URL, config.stunUrl},
        {&CONFIG_TURN_URL, config.turnUrl},
        {&CONFIG_TURN_ID, config.turnId},
        {&CONFIG_TURN_CREDENTIAL, config.turnCredential},
        {&CONFIG_USE_SSL, config.useSsl},
        {&CONFIG_TRUST_STORE_FILE, config.trustStoreFile},
    };
    for (const auto& field : fields) {
        if (field.second && *field.second) {
            out[*field.first] = field.second;
        }
    }
    return out;
}

int LinkoraClient::open(std::string uid, std::string subID, int port, bool isTCP, bool isBlockMode) {
    return m_agent->open(uid, subID, port, isTCP, isBlockMode);
}

void LinkoraClient::close(int id) {
    m_agent->close(id);
}

std::string LinkoraClient::getDeviceItem(int id, std::string item, std::string subID) {
    std::string text;
    getDeviceItem(id, std::move(item), std::move(subID), text);
    return text;
}

bool LinkoraClient::getDeviceItem(int id, std::string item, std::string subID, std::string& out) {
    std::string text;
    const bool ok = m_agent->getDeviceItem(id, std::move(item), std::move(subID), text);
    out = ok ? text : std::string();
    return ok;
}

int LinkoraClient::write(int id, const char* data, int len) {
    return m_agent->write(id, data, len);
}

int LinkoraClient::read(int id, char* buf, int len) {
    return m_agent->read(id, buf, len);
}

int LinkoraClient::select(std::set<int>& readIds, std::set<int>& writeIds, int timeoutSec) {
    return m_agent->select(readIds, writeIds, timeoutSec);
}

int LinkoraClient::getConnectionType(int id) {
    return m_client->connectionType(tavosip::sessionOfConnection(id));
}

bool LinkoraClient::getTurnServerAddress(std::string&) {
    return false;
}

bool LinkoraClient::isAlive(int id) {
    return m_client->isAlive(id);
}

bool LinkoraClient::isBusy(int id) {
    return m_client->isBusy(id);
}

std::map<std::string, std::vector<int>> LinkoraClient::getSessionIDs() {
    if (auto* pivra = dynamic_cast<tavosip::LinkoraPivraClient*>(m_client)) {
        return pivra->getSessionIDs();
    }
    return {};
}

namespace {

std::unique_ptr<tavosip::LinkoraSdkClient> DefaultBackend(const LinkoraClient::Config& config) {
    return std::make_unique<tavosip::LinkoraPivraClient>(config);
}

} // namespace
