#pragma once

#include "CloudHttps.h"
#include "ThreadPool.h"

#include <boost/asio/strand.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantora::Library {

// The program's own account on the cloud (stored by the service as CLOUD_ID, USERNAME,
// PASSWORD).
struct CloudUser {
    std::string cloudId;   // 36-character UUID, given once and kept through re-creations
    std::string userName;  // 32 lower-case hex digits
    std::string password;  // 32 lower-case hex digits (128 random bits) and the fixed suffix
};

// A recorder to be reached through the cloud.
struct CloudDevice {
    std::string productP2PId;  // six-character prefix followed by the MAC address
    std::string deviceUser;
    std::string devicePassword;
};

// What the tunnel needs to reach one device; all empty on failure.
struct CloudP2PInfo {
    std::string deviceId;
    std::string mqttHost;
    std::string clientId;
    std::string authId;
    std::string authPassword;
    std::string turnUrl;
    std::string turnId;
    std::string turnCredential;
    std::string stunUrl;
};

enum class CloudErrorCode : int {
    Success = 0,
    RequestFailed = 1,
    DeviceRegisterRejected = 2,
    TurnInfoFailed = 3,
    UserCreateFailed = 4,
    DeviceRegisterFailed = 5,
};

// The cloud account service: creates the program's account when missing, obtains a
// device's broker, TURN and STUN credentials, and deletes device registrations. All work
// runs on its own pool; account stages and deletions one at a time on its strand.
// Owned through std::shared_ptr only.
class CloudService : public std::enable_shared_from_this<CloudService> {
public:
    using UserChangedCallback = std::function<void(const CloudUser&)>;
    using P2PInfoCallback = std::function<void(const CloudErrorCode&, const CloudP2PInfo&)>;

    static constexpr std::size_t kThreadCount = 16;
    static constexpr int kCreateUserAttempts = 11;
    static constexpr std::chrono::seconds kDefaultWait{2};
    // Ends every generated password: one lower-case letter, one upper-case letter, one digit
    // and one punctuation character, for the service's password rules.
    static const std::string kPasswordSuffix;
    // Code of a registration that the cloud refuses as unauthorised.
    static constexpr int kRegisterRejectedCode = 401002;

    CloudService();
    ~CloudService();
    CloudService(const CloudService&) = delete;
    CloudService& operator=(const CloudService&) = delete;

    void Start(const std::map<std::string, std::string>& settings, const CloudUser& account,
               const UserChangedCallback& onUserChanged);
    void Stop();
    void AsyncGetP2PInfo(CloudDevice device, const P2PInfoCallback& callback);
    void AsyncDeleteDevice(const std::vector<std::string>& productP2PIds);

    // The wait after a failed account creation and before a device registration (2 s);
    // set before Start.
    void SetWait(std::chrono::milliseconds wait) { m_wait = wait; }

    // The rId of a product P2P id: the letters and digits after its six-character prefix;
    // empty for an id no longer than the prefix.
    static std::string toRID(std::string const& productP2PId);
    static bool getLatestIssuedDeviceId(std::string const& rId, CloudDevicesInfo const& devices,
                                        std::string& deviceId);
    static bool pushTurnInfo(CloudP2PInfo& info, CloudTurnInfo const& turn);
    static std::string createIotHubId(std::string const& userId);
    // A new account name and password; false when the system's random source fails.
    static bool createKey(std::string& userName, std::string& password);

private:
    bool createUser(CloudUser& account);
    void accountStage(CloudDevice const& device, P2PInfoCallback const& callback);
    void asyncGetP2PInfo(CloudUser account, CloudDevice device, P2PInfoCallback callback);
    void p2pWorker(CloudUser const& account, CloudDevice const& device, P2PInfoCallback const& callback);
    void deleteDevices(std::vector<std::string> const& productP2PIds);
    void wait() const;

    ThreadPoolPtr m_pool;
    boost::asio::strand<boost::asio::io_context::executor_type> m_strand;
    UserChangedCallback m_onUserChanged;
    CloudUser m_account;
    CloudHttpConnectionInfo m_connection;
    std::string m_iotHubUrl;
    bool m_useSTUN = true;
    bool m_useTURN = true;
    bool m_useNewCloudAPI = true;
    std::chrono::milliseconds m_wait = kDefaultWait;
};

} // namespace Vantora::Library
