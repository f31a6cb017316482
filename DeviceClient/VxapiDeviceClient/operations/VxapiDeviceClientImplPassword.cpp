// Device maintenance: changing the password of the device account the client uses.
#include "VxapiDeviceClientImpl.h"

#include "Logging.h"
#include "SecurityCgi.h"
#include "WeakCallback.h"

namespace Vantora::Device {

void VxapiDeviceClientImpl::DeviceChangeUserPassword(const std::shared_ptr<DeviceChangeUserPasswordRequest>& request,
                                                     const Callback& handler) {
    auto command = std::make_shared<SecurityRsa>(logPrefix, request);
    auto onSuccess = weak_callback(weak_from_this(), [this, command, request, handler] {
        getUser(command->publicKey, request, handler);
    });
    asyncRequest(commandSession, command, handler, onSuccess, AsyncRequestType::Get, false, nullptr);
}

void VxapiDeviceClientImpl::getUser(const std::string& publicKey,
                                    const std::shared_ptr<DeviceChangeUserPasswordRequest>& request,
                                    const Callback& handler) {
    auto command = std::make_shared<SecurityUserView>(logPrefix, request, connectInfo.user);
    auto onSuccess = weak_callback(weak_from_this(), [this, command, publicKey, request, handler] {
        const auto found = command->userIndexes.find(connectInfo.user);
        if (found == command->userIndexes.end()) {
            command->response->errorCode = InvalidRequest;
            if (handler) {
                handler(command->response);
            }
            return;
        }
        if (!publicKey.empty()) {
            const std::string cipher = SecurityRsa::EncryptPassword(publicKey, request->password);
            if (!cipher.empty()) {
                updateEncryptedUserPassword(found->second, cipher, request, handler);
                return;
            }
        }
        // No key, or one that cannot encrypt this password: the device takes the plain form.
        updateUserPassword(found->second, request->password, request, handler);
    });
    asyncRequest(commandSession, command, handler, onSuccess, AsyncRequestType::Get, false, nullptr);
}

void VxapiDeviceClientImpl::updateUserPassword(const std::string& index, const std::string& password,
                                               const std::shared_ptr<DeviceChangeUserPasswordRequest>& request,
                                               const Callback& handler) {
    auto command = std::make_shared<SecurityUserUpdate>(logPrefix, request, index, connectInfo.user, false, password);
    asyncRequest(
        commandSession, command, handler, [] {}, AsyncRequestType::Get, false, nullptr);
}

void VxapiDeviceClientImpl::updateEncryptedUserPassword(const std::string& index, const std::string& cipher,
                                                        const std::shared_ptr<DeviceChangeUserPasswordRequest>& request,
                                                        const Callback& handler) {
    auto command = std::make_shared<SecurityUserUpdate>(logPrefix, request, index, connectInfo.user, true, cipher);
    asyncRequest(commandSession, command, handler, [] {}, AsyncRequestType::PostEncodedData, false, nullptr);
}

} // namespace Vantora::Device
