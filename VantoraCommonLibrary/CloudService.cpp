#include "CloudService.h"

#include "Logging.h"
#include "TextCodec.h"

#include <boost/asio/post.hpp>
#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_generators.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <openssl/rand.h>

#include <random>
#include <thread>

namespace Vantora::Library {

const std::string CloudService::kPasswordSuffix = "vQ7-";

namespace {

constexpr const char* kPrefix = "[CLOUD] ";
constexpr std::size_t kProductPrefixLength = 6;

bool isSuccess(int status) { return status == 200 || status == 201; }

} // namespace

// Jobs hold only a weak reference and test it with expired(), never lock(): a strong
// reference taken on a pool thread could become the last one, and the destructor would
// then join the very thread it runs on. While a job runs, the destructor waits in Stop
// for it, so `this` stays valid to its end.

CloudService::CloudService()
    : m_pool(std::make_shared<ThreadPool>(kThreadCount)), m_strand(boost::asio::make_strand(m_pool->ioContext())) {}

CloudService::~CloudService() { Stop(); }

void CloudService::Start(const std::map<std::string, std::string>& settings, const CloudUser& account,
                         const UserChangedCallback& onUserChanged) {
    for (const auto& [key, value] : settings) {
        if (key == "iothuburl") {
            m_iotHubUrl = value;
        } else if (key == "apiurl") {
            m_connection.apiUrl = value;
        } else if (key == "authurl") {
            m_connection.authUrl = value;
        } else if (key == "turnurl") {
            m_connection.turnUrl = value;
        } else if (key == "port") {
            m_connection.port = value;
        } else if (key == "useSTUN") {
            m_useSTUN = EqualsNoCase(value, "true");
        } else if (key == "useTURN") {
            m_useTURN = EqualsNoCase(value, "true");
        } else if (key == "useNewCloudAPI") {
            m_useNewCloudAPI = EqualsNoCase(value, "true");
        }
    }
    m_account = account;
    m_onUserChanged = onUserChanged;
    m_pool->Start();
}

void CloudService::Stop() { m_pool->Stop(); }

void CloudService::wait() const { std::this_thread::sleep_for(m_wait); }

void CloudService::AsyncGetP2PInfo(CloudDevice device, const P2PInfoCallback& callback) {
    if (!callback) {
        VLOG_ERROR(kPrefix, "AsyncGetP2PInfo without a callback");
        return;
    }
    boost::asio::post(m_strand, [weak = weak_from_this(), this, device = std::move(device), callback] {
        if (weak.expired()) {
            return;
        }
        try {
            accountStage(device, callback);
        } catch (const std::exception& e) {
            VLOG_ERROR(kPrefix, "Cloud account stage failed: {}", e.what());
        }
    });
}

void CloudService::AsyncDeleteDevice(const std::vector<std::string>& productP2PIds) {
    boost::asio::post(m_strand, [weak = weak_from_this(), this, ids = productP2PIds] {
        if (weak.expired()) {
            return;
        }
        try {
            deleteDevices(ids);
        } catch (const std::exception& e) {
            VLOG_ERROR(kPrefix, "Cloud deletion job failed: {}", e.what());
        }
    });
}

bool CloudService::createKey(std::string& userName, std::string& password) {
    const boost::uuids::uuid name = boost::uuids::random_generator()();
    // The password is the account's only secret: 128 bits from the system's CSPRNG.
    unsigned char secret[16];
    if (RAND_bytes(secret, sizeof(secret)) != 1) {
        return false;
    }
    userName = HexLower(name.data, name.size());
    password = HexLower(secret, sizeof(secret)) + kPasswordSuffix;
    return true;
}

bool CloudService::createUser(CloudUser& account) {
    for (int count = 1; count <= kCreateUserAttempts; ++count) {
        VLOG_INFO(kPrefix, "Try to create a user. count={}", count);
        CloudUserInfo user;
        if (createKey(user.userName, user.password)) {
            CloudHttps https(m_pool->ioContext(), m_connection);
            if (https.CreateUser(user)) {
                account.userName = user.userName;
                account.password = user.password;
                if (account.cloudId.empty()) {
                    account.cloudId = boost::uuids::to_string(boost::uuids::random_generator()());
                }
                return true;
            }
        }
        wait();
    }
    return false;
}

void CloudService::accountStage(CloudDevice const& device, P2PInfoCallback const& callback) {
    if (!m_account.userName.empty() && !m_account.password.empty()) {
        VLOG_INFO(kPrefix, "Already exists a userName and password.");
        std::string accessToken;
        std::string userId;
        std::string iotHubToken;
        const int status = CloudHttps(m_pool->ioContext(), m_connection)
                               .GetToken({m_account.userName, m_account.password}, accessToken, userId, iotHubToken);
        if (status == 404) {
            if (!createUser(m_account)) {
                callback(CloudErrorCode::UserCreateFailed, CloudP2PInfo{});
                return;
            }
            VLOG_INFO(kPrefix, "Created a user. case1");
            if (m_onUserChanged) {
                m_onUserChanged(m_account);
            }
        } else if (!isSuccess(status)) {
            callback(CloudErrorCode::RequestFailed, CloudP2PInfo{});
            return;
        }
    } else {
        if (!createUser(m_account)) {
            callback(CloudErrorCode::UserCreateFailed, CloudP2PInfo{});
            return;
        }
        VLOG_INFO(kPrefix, "Created a user. case2");
        if (m_onUserChanged) {
            m_onUserChanged(m_account);
        }
    }
    asyncGetP2PInfo(m_account, device, callback);
}

void CloudService::asyncGetP2PInfo(CloudUser account, CloudDevice device, P2PInfoCallback callback) {
    boost::asio::post(m_pool->ioContext(), [weak = weak_from_this(), this, account = std::move(account),
                                            device = std::move(device), callback = std::move(callback)] {
        if (weak.expired()) {
            return;
        }
        try {
            p2pWorker(account, device, callback);
        } catch (const std::exception& e) {
            VLOG_ERROR(kPrefix, "Cloud P2P job failed: {}", e.what());
        }
    });
}

void CloudService::p2pWorker(CloudUser const& account, CloudDevice const& device, P2PInfoCallback const& callback) {
    const auto fail = [&callback](CloudErrorCode code) { callback(code, CloudP2PInfo{}); };

    CloudP2PInfo info;
    const std::string rId = toRID(device.productP2PId);
    if (rId.empty()) {
        VLOG_ERROR(kPrefix, "productP2PId carries no rId. productP2PId = {}", device.productP2PId);
        fail(CloudErrorCode::RequestFailed);
        return;
    }
    info.mqttHost = m_iotHubUrl;

    CloudHttps https(m_pool->ioContext(), m_connection);
    const CloudUserInfo user{account.userName, account.password};
    std::string accessToken;
    std::string userId;
    std::string iotHubToken;
    if (!isSuccess(https.GetToken(user, accessToken, userId, iotHubToken))) {
        fail(CloudErrorCode::RequestFailed);
        return;
    }

    CloudDevicesInfo devices;
    if (!https.GetDevices(accessToken, rId, devices)) {
        fail(CloudErrorCode::RequestFailed);
        return;
    }

    if (!getLatestIssuedDeviceId(rId, devices, info.deviceId)) {
        wait();
        const int result =
            https.RegisterDevice(accessToken, {rId, device.deviceUser, device.devicePassword}, info.deviceId);
        if (!isSuccess(result)) {
            fail(result == kRegisterRejectedCode ? CloudErrorCode::DeviceRegisterRejected
                                                 : CloudErrorCode::DeviceRegisterFailed);
            return;
        }
        accessToken.clear();
        userId.clear();
        iotHubToken.clear();
        if (!isSuccess(https.GetToken(user, accessToken, userId, iotHubToken))) {
            fail(CloudErrorCode::RequestFailed);
            return;
        }
    }

    info.authId = userId;
    info.authPassword = iotHubToken;
    info.clientId = createIotHubId(userId);
    VLOG_TRACE(kPrefix, "New Created IotHubID. iotHubAuthName={}, iotHubId={}", info.authId, info.clientId);

    if (m_useNewCloudAPI) {
        CloudTurnInfo2 turn;
        if (!https.GetTurnConfig2(accessToken, turn)) {
            fail(CloudErrorCode::TurnInfoFailed);
            return;
        }
        info.stunUrl = turn.stunAddress;
        info.turnUrl = turn.turnAddress;
        info.turnId = turn.turnUserName;
        info.turnCredential = turn.turnCredential;
    } else {
        CloudTurnInfo turn;
        if (!https.GetTurnConfig(accessToken, turn) || !pushTurnInfo(info, turn)) {
            fail(CloudErrorCode::TurnInfoFailed);
            return;
        }
    }

    if (!m_useSTUN) {
        info.stunUrl.clear();
        VLOG_DEBUG(kPrefix, "Reset STUN URL.");
    }
    if (!m_useTURN) {
        info.turnUrl.clear();
        info.turnId.clear();
        info.turnCredential.clear();
        VLOG_DEBUG(kPrefix, "Reset TURN URL.");
    }
    callback(CloudErrorCode::Success, info);
}

std::string CloudService::toRID(std::string const& productP2PId) {
    if (productP2PId.size() <= kProductPrefixLength) {
        return {};
    }
    const std::string macAddress = productP2PId.substr(kProductPrefixLength);
    std::string rId;
    for (char c : macAddress) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            rId += c;
        }
    }
    VLOG_INFO(kPrefix, "productId to macAddress. productP2PId = {}, macAddress = {}", productP2PId, macAddress);
    VLOG_TRACE(kPrefix, "Changed productId to rId. productP2PId = {}, rId = {}", productP2PId, rId);
    return rId;
}

bool CloudService::getLatestIssuedDeviceId(std::string const& rId, CloudDevicesInfo const& devices,
                                           std::string& deviceId) {
    for (const auto& entry : devices.devices) {
        if (entry.latestIssuedDeviceId && EqualsNoCase(entry.rId, rId)) {
            deviceId = entry.deviceId;
            VLOG_INFO(kPrefix, "Successfully found DeviceID. id={}", deviceId);
            return true;
        }
    }
    VLOG_ERROR(kPrefix, "Not found a deviceID. rId={}", rId);
    return false;
}

bool CloudService::pushTurnInfo(CloudP2PInfo& info, CloudTurnInfo const& turn) {
    for (const auto& server : turn.iceServers) {
        for (const auto& url : server.urls) {
            if (const auto at = url.find("turn:"); at != std::string::npos) {
                info.turnUrl = url.substr(at);
                info.turnId = server.username;
                info.turnCredential = server.credential;
                break;
            }
            if (const auto at = url.find("stun:"); at != std::string::npos) {
                info.stunUrl = url.substr(at);
                break;
            }
        }
    }
    if (info.turnUrl.empty()) {
        VLOG_ERROR(kPrefix, "Turn URL is empty.");
        return false;
    }
    if (info.turnId.empty()) {
        VLOG_ERROR(kPrefix, "Turn ID is empty.");
        return false;
    }
    if (info.turnCredential.empty()) {
        VLOG_ERROR(kPrefix, "Turn Credential is empty.");
        return false;
    }
    if (info.stunUrl.empty()) {
        VLOG_ERROR(kPrefix, "Stun URL is empty.");
        return false;
    }
    return true;
}

std::string CloudService::createIotHubId(std::string const& userId) {
    static const char alphabet[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device device("/dev/urandom");
    std::mt19937 generator(device());
    std::uniform_int_distribution<int> pick(0, 35);
    std::string id = userId + "-t-";
    for (int i = 0; i < 8; ++i) {
        id += alphabet[pick(generator)];
    }
    return id;
}

void CloudService::deleteDevices(std::vector<std::string> const& productP2PIds) {
    if (m_account.userName.empty()) {
        VLOG_ERROR(kPrefix, "Failed to delete devices in Vantora Cloud : Vantora Cloud UserName not exists.");
        return;
    }
    if (productP2PIds.empty()) {
        VLOG_DEBUG(kPrefix, "No exists productP2PID");
        return;
    }
    std::vector<std::string> rIds;
    for (const auto& id : productP2PIds) {
        if (std::string rId = toRID(id); !rId.empty()) {
            rIds.push_back(std::move(rId));
        }
    }

    CloudHttps https(m_pool->ioContext(), m_connection);
    std::string accessToken;
    std::string userId;
    std::string iotHubToken;
    if (!isSuccess(https.GetToken({m_account.userName, m_account.password}, accessToken, userId, iotHubToken))) {
        VLOG_ERROR(kPrefix, "Failed to delete devices in Vantora Cloud : Failed to get a token in Vantora Cloud.");
        return;
    }
    CloudDevicesInfo devices;
    if (!https.GetDevices(accessToken, {}, devices)) {
        VLOG_ERROR(kPrefix, "Failed to delete devices in Vantora Cloud : Failed to get devices in Vantora Cloud.");
        return;
    }

    CloudDeleteDevicesInfo request;
    for (const auto& entry : devices.devices) {
        if (!entry.latestIssuedDeviceId) {
            VLOG_INFO(kPrefix, "Delete Device (latestIssuedDeviceId is false.) rId={}, deviceID={}", entry.rId,
                      entry.deviceId);
            request.deviceIds.push_back(entry.deviceId);
            continue;
        }
        for (const auto& rId : rIds) {
            if (EqualsNoCase(entry.rId, rId)) {
                VLOG_INFO(kPrefix, "Delete Device rId={}, deviceID={}", entry.rId, entry.deviceId);
                request.deviceIds.push_back(entry.deviceId);
                break;
            }
        }
    }
    if (request.deviceIds.empty()) {
        VLOG_ERROR(kPrefix, "Failed to delete devices in Vantora Cloud : No exists deviceIds in Vantora Cloud.");
        return;
    }
    if (!https.DeleteDevices(accessToken, request)) {
        VLOG_ERROR(kPrefix, "Failed to delete devices in Vantora Cloud : Failed to delete devices in Vantora Cloud.");
    }
}

} // namespace Vantora::Library
