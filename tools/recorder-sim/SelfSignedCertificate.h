#pragma once

#include <string>

namespace RecorderSim {

// A fresh self-signed certificate for 127.0.0.1, ::1 and localhost (EC P-256 key), in PEM.
struct PemPair {
    std::string certificate;
    std::string privateKey;
};

// Returns false and sets `error` when OpenSSL cannot make one.
bool MakeSelfSignedCertificate(const std::string& commonName, PemPair& out, std::string& error);

} // namespace RecorderSim
