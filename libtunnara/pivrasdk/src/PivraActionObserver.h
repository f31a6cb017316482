#pragma once

namespace pivrasdk {

// Told the fate of one asynchronous action (the offer of an open).
class PivraActionObserver {
public:
    virtual ~PivraActionObserver() = default;
    virtual void OnSuccess() = 0;
    virtual void OnFailure() = 0;
};

} // namespace pivrasdk
