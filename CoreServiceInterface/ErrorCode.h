#pragma once

#include <cstdint>
#include <string>

namespace Vantora {

// Result of every service and device operation. Unscoped on purpose: callers compare it
// with stored numbers and write both `NoError` and `ErrorCode::NoError`.
enum ErrorCode : std::int32_t {
    NoError = 0,
    MovedPermanently = 1,
    InvalidRequest = 2,
    NoResponse = 3,
    AuthenticationFailed = 4,
    NetworkError = 5,
    NotSupportedDevice = 6,
    AccountBlocked = 7,
    ManagementDatabaseError = 8,
    LogDatabaseError = 9,
    StrongPasswordRequired = 10,
    UserFull = 11,
    PermissionDenied = 12,
    IncompatibleFile = 13,
    UpdateFail = 14,
    DdnsError = 15,
    CloudConnectFailed = 16,
    CloudP2PInfoFailed = 17,
    CloudAddUserFailed = 18,
    CloudAddDeviceFailed = 19,
    P2PConnectFailed = 20,
    // No operation returns it; it only keeps the numbering of the codes after it.
    UnrecognizedError = 21,
    BackupServiceError = 22,
    RestoreServiceError = 23,
    ResetServiceError = 24,
    DeviceMismatch = 25,
    AlreadyRegistered = 26,
    SystemMenuUsed = 27,
    FwupdateMediaError = 28,
    MutualAuthenticationError = 29,
    FwupdateCanceled = 30,
    IdNotExist = 31,
};

// The fixed English text of a code; 9, 21 and every value outside 0..31 give
// "Unrecognized error". Pure, callable from any thread.
std::string responseErrorText(ErrorCode code);

} // namespace Vantora
