// The connect operation and its routes: by address, URL, DDNS name or product P2P id.
#include "VxapiDeviceClientImpl.h"

#include "Logging.h"
#include "WeakCallback.h"

#include <boost/asio/post.hpp>

namespace Vantora::Device {

namespace asio = boost::asio;

namespace {

ErrorCode cloudErrorToErrorCode(Library::CloudErrorCode code) {
    switch (static_cast<int>(code)) {
    case 0:
        return NoError;
    case 2:
        return AuthenticationFailed;
    case 3:
        return CloudP2PInfoFailed;
    case 4:
        return CloudAddUserFailed;
    case 5:
        return CloudAddDeviceFailed;
    default:
        return CloudConnectFailed;
    }
}

} // namespace

void VxapiDeviceClientImpl::answerConnectFailure(const Callback& callback, ErrorCode code) {
    auto response = std::make_shared<DeviceConnectResponse>();
    response->errorCode = code;
    if (callback) {
        callback(response);
    }
    isConnecting = false;
}

void VxapiDeviceClientImpl::DeviceConnect(const std::shared_ptr<DeviceConnectRequest>& request,
                                          const Callback& callback) {
    asio::post(strand, weak_callback(weak_from_this(), [this, request, callback] { connectStart(request, callback); }));
}

void VxapiDeviceClientImpl::connectStart(const std::shared_ptr<DeviceConnectRequest>& request,
                                         const Callback& callback) {
    const DeviceConnectInfo& info = request->connectInfo;
    VLOG_INFO(logPrefix.c_str(), "DeviceConnect() :: (uuid={} host={}:{} isSSL:{}  mediaProtocolType:{})",
              request->deviceID, info.host, info.port, info.isSSL, static_cast<int>(info.mediaProtocolType));
    if (isConnecting) {
        VLOG_INFO(logPrefix.c_str(),
                  "DeviceConnect() :: (uuid={}, host={}:{} isSSL:{}) Failed because connection is in progress.",
                  request->deviceID, info.host, info.port, info.isSSL);
        auto refusal = std::make_shared<ResponseBase>();
        refusal->errorCode = InvalidRequest;
        if (callback) {
            callback(refusal);
        }
        return;
    }
    isConnecting = true;
    m_isFwupdating = false;
    m_firmwareSettleTimer.cancel();
    if (request->addingDevice) {
        // A registration trusts the certificate the device shows now, not an earlier one.
        request->connectInfo.certificateFingerprint.clear();
    }
    // Back channels of the earlier connection do not survive it.
    closeAllTalkSessions();
    const auto status = objectComposer->status().status;
    if (status == DisconnectedByService || status == Connected) {
        objectComposer->setDisconnected(DisconnectedWithError);
    }
    if (info.connectionType == DdnsOrP2P) {
        if (Linkora::isValidProductP2PID(info.host)) {
            request->connectInfo.connectedType = P2P;
            request->connectInfo.productP2PID = info.host;
        }
        if (info.connectedType == P2P || info.connectedType == P2PRelay) {
            DeviceConnectViaP2P(request, callback, 1);
        } else {
            DeviceConnectViaDDNS(request, callback, 1);
        }
        return;
    }
    DeviceConnectViaURL(request, callback);
}

// ---- address and URL ----

void VxapiDeviceClientImpl::DeviceConnectViaURL(const std::shared_ptr<DeviceConnectRequest>& request,
                                                const Callback& callback) {
    asio::post(strand, weak_callback(weak_from_this(), [this, request, callback] { routeUrl(request, callback); }));
}

void VxapiDeviceClientImpl::routeUrl(const std::shared_ptr<DeviceConnectRequest>& request, const Callback& callback) {
    connectInfo = request->connectInfo;
    if (connectInfo.connectionType == Url) {
        auto ddns = std::make_shared<DynaraDDNS>(deviceIoContext, ddnsDirectory);
        std::string address;
        const bool found = ddns->GetUrlAddress(connectInfo.host, address, connectInfo.isSSL);
        connectInfo.connectedType = HttpUrl;
        if (!found) {
            answerConnectFailure(callback, DdnsError);
            return;
        }
        connectInfo.ip = address;
    } else if (connectInfo.connectionType == StaticIp) {
        connectInfo.ip = connectInfo.host;
        connectInfo.connectedType = StaticIPv4;
    } else {
        VLOG_ERROR(logPrefix.c_str(), "Not supported Connection Type in this function(DeviceConnectViaURL). type={}",
                   static_cast<int>(connectInfo.connectionType));
        answerConnectFailure(callback, DdnsError);
        return;
    }
    setHttpConnection(commandSession, connectInfo, 10);
    getSystemDeviceInfo(request, callback, {});
}

// ---- DDNS ----

void VxapiDeviceClientImpl::DeviceConnectViaDDNS(const std::shared_ptr<DeviceConnectRequest>& request,
                                                 const Callback& callback, int attempt) {
    asio::post(strand, weak_callback(weak_from_this(),
                                     [this, request, callback, attempt] { routeDdns(request, callback, attempt); }));
}

void VxapiDeviceClientImpl::routeDdns(const std::shared_ptr<DeviceConnectRequest>& request, const Callback& callback,
                                      int attempt) {
    VLOG_INFO(logPrefix.c_str(), "VantoraDDNS - Start");
    if (attempt == 1) {
        connectInfo = request->connectInfo;
    }
    auto ddns = std::make_shared<DynaraDDNS>(deviceIoContext, ddnsDirectory);
    std::string productP2PID;
    unsigned int status = 0;
    bool found = false;
    if (connectInfo.connectionType == DdnsOrP2P) {
        // Blocks the strand until the directory exchange ends (bounded by the directory's
        // time-out).
        found = ddns->GetDDNSAddress(connectInfo.host, connectInfo.ip, connectInfo.port, productP2PID, status);
    }
    if (!found) {
        VLOG_ERROR(logPrefix.c_str(), "VantoraDDNS - connectionType isn't VantoraDDNS or can't connect to Vantora DDNS.");
        answerConnectFailure(callback, status == 400 ? IdNotExist : DdnsError);
        return;
    }
    VLOG_INFO(logPrefix.c_str(), "VantoraDDNS - Connection info ip={}, port={}, productP2PID={}", connectInfo.ip,
              connectInfo.port, productP2PID);
    connectInfo.connectedType = VantoraDDNS;
    connectInfo.isSSL = false;
    setHttpConnection(commandSession, connectInfo, 10);
    if (!Linkora::isValidProductP2PID(productP2PID)) {
        VLOG_INFO(logPrefix.c_str(), "VantoraDDNS - Only DDNS Mode");
        getSystemDeviceInfo(request, callback, {});
        return;
    }
    VLOG_INFO(logPrefix.c_str(), "VantoraDDNS - Both DDNS & P2P Mode");
    connectInfo.productP2PID = productP2PID;
    getSystemDeviceInfo(request, callback, [this, request, callback, attempt](ErrorCode& code) {
        VLOG_INFO(logPrefix.c_str(), "VantoraDDNS - Not connected a device via DDNS.");
        if (attempt <= 1 && Linkora::isValidProductP2PID(connectInfo.productP2PID)) {
            VLOG_INFO(logPrefix.c_str(), "VantoraDDNS - Try to connect P2P");
            DeviceConnectViaP2P(request, callback, 2);
            return;
        }
        VLOG_INFO(logPrefix.c_str(), "VantoraDDNS - Failed to connect a device. ");
        answerConnectFailure(callback, code);
    });
}

// ---- P2P ----

void VxapiDeviceClientImpl::DeviceConnectViaP2P(const std::shared_ptr<DeviceConnectRequest>& request,
                                                const Callback& callback, int attempt) {
    asio::post(strand, weak_callback(weak_from_this(),
                                     [this, request, callback, attempt] { routeP2P(request, callback, attempt); }));
}

void VxapiDeviceClientImpl::routeP2P(const std::shared_ptr<DeviceConnectRequest>& request, const Callback& callback,
                                     int attempt) {
    VLOG_INFO(logPrefix.c_str(), "Start VantoraP2P");
    if (attempt == 1) {
        connectInfo = request->connectInfo;
    }
    if (connectInfo.connectionType == DdnsOrP2P && Linkora::isValidProductP2PID(connectInfo.productP2PID)) {
        VLOG_INFO(logPrefix.c_str(), "VantoraP2P - Connection info ip={}, port={}, productP2PID={}", connectInfo.ip,
                  connectInfo.port, connectInfo.productP2PID);
        connectInfo.connectedType = P2P;
        getP2PInfoFromCloud(request, callback, connectInfo.productP2PID, attempt);
        return;
    }
    VLOG_ERROR(logPrefix.c_str(),
               "VantoraDDNS - connectionType isn't VantoraDDNS or can't connect to Vantora DDNS or productP2PID is "
               "invaild.");
    answerConnectFailure(callback, InvalidRequest);
}

void VxapiDeviceClientImpl::getP2PInfoFromCloud(const std::shared_ptr<DeviceConnectRequest>& request,
                                                const Callback& callback, const std::string& productP2PID,
                                                int attempt) {
    Library::CloudDevice device{productP2PID, connectInfo.user, connectInfo.password};
    VLOG_INFO(logPrefix.c_str(), "VantoraP2P - Try to get P2PInfo from Vantora Cloud");
    std::weak_ptr<VxapiDeviceClientImpl> weak = weak_from_this();
    auto onResult = [weak, request, callback, productP2PID, attempt](const Library::CloudErrorCode& code,
                                                                     const Library::CloudP2PInfo& info) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        asio::post(self->strand, [weak, request, callback, productP2PID, attempt, code, info] {
            if (auto client = weak.lock()) {
                client->onCloudResult(request, callback, productP2PID, attempt, code, info);
            }
        });
    };
    if (!cloudService) {
        // No cloud service: the same outcome as a cloud that cannot be reached.
        asio::post(deviceIoContext, [onResult] { onResult(Library::CloudErrorCode::RequestFailed, {}); });
        return;
    }
    cloudService->AsyncGetP2PInfo(device, onResult);
}

void VxapiDeviceClientImpl::onCloudResult(const std::shared_ptr<DeviceConnectRequest>& request,
                                          const Callback& callback, const std::string& productP2PID, int attempt,
                                          Library::CloudErrorCode code, const Library::CloudP2PInfo& info) {
    if (code != Library::CloudErrorCode::Success) {
        VLOG_INFO(logPrefix.c_str(), "VantoraP2P - Issued a error in Vantora Cloude. errorCode = {}",
                  static_cast<int>(code));
        if (attempt <= 1) {
            VLOG_INFO(logPrefix.c_str(), "VantoraP2P - Try to connect a device vis Vantora DDNS.");
            DeviceConnectViaDDNS(request, callback, 2);
        } else {
            VLOG_INFO(logPrefix.c_str(), "VantoraP2P - Failed to connect a device.");
            answerConnectFailure(callback, cloudErrorToErrorCode(code));
        }
        return;
    }
    VLOG_INFO(logPrefix.c_str(), "VantoraP2P - Started to connect a device via P2P");
    connectInfo.productP2PID = productP2PID;
    // Blocks the strand while the tunnel opens.
    const bool opened = linkora.GetIpAndPort(connectInfo, info);
    if (opened && (allowRelay || request->addingDevice || connectInfo.connectedType != P2PRelay)) {
        setHttpConnection(commandSession, connectInfo, 10);
        std::weak_ptr<VxapiDeviceClientImpl> weak = weak_from_this();
        getSystemDeviceInfo(request, callback, [weak, request, callback, attempt](ErrorCode& failure) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            if (attempt > 1 || Linkora::isValidProductP2PID(self->connectInfo.host)) {
                VLOG_INFO(self->logPrefix.c_str(), "VantoraP2P - Failed to connect a device.");
                self->answerConnectFailure(callback, failure);
                return;
            }
            VLOG_INFO(self->logPrefix.c_str(), "VantoraP2P - Try to connect a device vis Vantora DDNS.");
            self->DeviceConnectViaDDNS(request, callback, 2);
        });
        return;
    }
    linkora.StopP2PService();
    if (attempt > 1 || Linkora::isValidProductP2PID(connectInfo.host)) {
        answerConnectFailure(callback, P2PConnectFailed);
        return;
    }
    DeviceConnectViaDDNS(request, callback, 2);
}

} // namespace Vantora::Device
