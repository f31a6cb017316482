#pragma once

#include "DeviceOperations.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

typedef struct evp_pkey_st EVP_PKEY;

namespace RecorderSim {

// The device's account security: its RSA key pair (PKCS#1 public key handed out as JSON),
// its user list and the account update, which takes the new password either encrypted with
// the device's key in the POST body ("IsPasswordEncrypted=True") or plain as the query's
// "Password" (a GET).
class SecurityOperations {
public:
    explicit SecurityOperations(std::string user);
    ~SecurityOperations();
    SecurityOperations(const SecurityOperations&) = delete;
    SecurityOperations& operator=(const SecurityOperations&) = delete;

    std::optional<OperationReply> Handle(const CgiRequest& request, const std::string& body);

    // The password an update set, once; the caller switches the digest password to it.
    std::optional<std::string> TakeNewPassword();

    // A device without RSA refuses the key view with "NG".
    void SetRsaSupported(bool supported);
    // Replaces the key text handed out (a broken key, another PEM form).
    void SetPublicKeyText(std::string text);
    std::string PublicKeyText() const;
    // The device's public key in the X.509 SubjectPublicKeyInfo PEM form.
    std::string SubjectPublicKeyInfoText() const;
    // The JSON the key view answers instead of its key; none: the key.
    void SetRsaReply(std::optional<std::string> json);
    // How the last accepted update carried its password: "encrypted" or "plain".
    std::string LastUpdateForm() const;

private:
    OperationReply Update(const CgiRequest& request, const std::string& body);

    mutable std::mutex m_mutex;
    std::string m_user;
    EVP_PKEY* m_key = nullptr;
    std::string m_publicKeyText;
    std::optional<std::string> m_rsaReply;
    bool m_rsa = true;
    std::optional<std::string> m_newPassword;
    std::string m_lastForm;
};

} // namespace RecorderSim
