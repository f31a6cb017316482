#pragma once

#include "BaseCommand.h"
#include "DeviceRequests.h"

#include <memory>
#include <string>
#include <unordered_map>

// Commands of the device's "security" CGI used to change the password of the account the
// client is connected with: the device's RSA key, its user list and the account update.
namespace Vantora::Device {

class SecurityRsa : public BaseCommand, public JsonParser {
public:
    SecurityRsa(const std::string& logPrefix, std::shared_ptr<DeviceChangeUserPasswordRequest> request);

    std::string RequestUri() override;
    bool parseJson(const rapidjson::Document& document) override;
    // No response: whatever the reply, the chain goes on with whatever `publicKey` holds.
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }

    // The password encrypted (PKCS#1 v1.5) with a PEM RSA public key (RSAPublicKey or
    // SubjectPublicKeyInfo); empty on any failure.
    static std::string EncryptPassword(std::string publicKey, std::string password);

    std::string publicKey;

private:
    std::shared_ptr<DeviceChangeUserPasswordRequest> m_request;
};

class SecurityUserView : public BaseCommand, public IniParser {
public:
    SecurityUserView(const std::string& logPrefix, std::shared_ptr<DeviceChangeUserPasswordRequest> request,
                     std::string userID);

    std::string RequestUri() override;
    bool parseIni(const NameValueText& text) override;
    std::shared_ptr<ResponseBase> ProcessPost() override;

    std::string userID;
    std::unordered_map<std::string, std::string> userIndexes;

private:
    std::shared_ptr<DeviceChangeUserPasswordRequest> m_request;
};

// The account update: encrypted with the device's key, the cipher bytes travel as the POST
// body (Base64, percent-encoded); plain, the password is the query's "Password" (a GET).
class SecurityUserUpdate : public BaseCommand {
public:
    SecurityUserUpdate(const std::string& logPrefix, std::shared_ptr<DeviceChangeUserPasswordRequest> request,
                       std::string index, std::string userID, bool isPasswordEncrypted, std::string password);

    std::string RequestUri() override;
    // The body of the encrypted form.
    std::string PostData() override { return isPasswordEncrypted ? password : std::string(); }
    std::shared_ptr<ResponseBase> ProcessPost() override;

    std::string index;
    std::string userID;
    bool isPasswordEncrypted;
    std::string password;

private:
    std::shared_ptr<DeviceChangeUserPasswordRequest> m_request;
};

} // namespace Vantora::Device
