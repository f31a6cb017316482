#pragma once

#include "ErrorCode.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vantora {

// Root of every request. Records are made with std::make_shared of the concrete type and
// travel as `const std::shared_ptr<RequestBase>&`; the receiver checks the concrete type
// (hence the virtual destructor) and refuses a record of another type.
struct RequestBase {
    // Login id of the user on whose behalf the request is made (stamped by the UI bridge);
    // a login request carries the id being logged in here.
    std::string userID;

    RequestBase() = default;
    RequestBase(const RequestBase&) = default;
    RequestBase(RequestBase&&) = default;
    RequestBase& operator=(const RequestBase&) = default;
    RequestBase& operator=(RequestBase&&) = default;
    virtual ~RequestBase() = default;
};

// Root of every answer. Typed answers derive from it and add their fields after these two.
struct ResponseBase {
    ErrorCode errorCode = NoError;
    // Set on every partial answer of an operation that answers more than once.
    bool isContinue = false;

    bool isSuccess() const { return errorCode == NoError; }
    bool isFailed() const { return errorCode != NoError; }
};

// Root of every event. Events are made with std::make_shared of their concrete type, whose
// control block destroys the concrete record; the destructor is protected so that nobody
// deletes one through this base.
class EventBase {
public:
    std::string serviceID;
    std::int64_t serviceUtcTimeMsec = 0;

    virtual std::string EventTypeName() const = 0;
    virtual int EventTypeId() const = 0;
    // 0 for service events, 1 for device events.
    virtual int EventOrigin() const { return 0; }

protected:
    EventBase() = default;
    EventBase(const EventBase&) = default;
    EventBase& operator=(const EventBase&) = default;
    ~EventBase() = default;
};

// The completion of every operation; it may be called on any service thread.
using ResponseHandler = std::function<void(const std::shared_ptr<ResponseBase>&)>;
// The receiver of service and device events.
using EventHandler = std::function<void(const std::shared_ptr<EventBase>&)>;

namespace Device {

// Base of every device request: the service routes it by `deviceID` to that device's client.
struct DeviceRequestBase : RequestBase {
    std::string deviceID;
};

} // namespace Device
} // namespace Vantora
