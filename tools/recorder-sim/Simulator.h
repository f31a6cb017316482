#pragma once

#include "EventFormatter.h"
#include "operations/DeviceOperations.h"
#include "operations/FirmwareOperations.h"
#include "operations/MaintenanceOperations.h"
#include "operations/ProfileOperations.h"
#include "operations/SecurityOperations.h"
#include "RequestLog.h"
#include "SimConfig.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace RecorderSim {

class RecorderRtspServer;

// The simulated recorder: an HTTP/1.1 (and optionally HTTPS) server on one I/O thread that
// answers the device's CGI interface with digest authentication, holds multipart event
// streams open and pushes events into them on demand, and plays the configured faults.
// Every public operation may be called from any thread.
class Simulator {
public:
    explicit Simulator(SimConfig config = {});
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Binds the ports and starts serving; false (with `error`) when the configuration is
    // invalid or a port cannot be bound. A simulator starts once.
    bool Start(std::string* error = nullptr);
    // Closes every connection and stops serving. Safe to call more than once.
    void Stop();

    bool running() const;
    unsigned short port() const;
    unsigned short tlsPort() const;  // 0 without TLS
    const SimConfig& config() const;
    std::string certificatePem() const;  // the certificate the HTTPS port presents

    // The request log.
    std::vector<RequestRecord> requests() const;
    std::vector<std::string> requestLines() const;
    std::vector<std::string> wireSequence() const;  // RequestRecord::Wire of each request
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    void clearRequestLog();

    // Faults (rule texts of FaultSet::Add); they apply to requests read from now on.
    bool setFault(const std::string& rule, std::string* error = nullptr);
    void clearFaults();

    // Event streams.
    std::size_t eventStreamCount() const;
    bool waitForEventStreams(std::size_t count, std::chrono::milliseconds timeout) const;  // at least `count`
    bool waitForNoEventStreams(std::chrono::milliseconds timeout) const;
    // Sends one part carrying the events to every open stream, in the stream's format.
    // Returns the number of streams it was queued on.
    std::size_t pushEvents(const std::vector<SimEvent>& events);
    std::size_t pushEvent(const SimEvent& event) { return pushEvents({event}); }
    // Sends several such parts to every open stream in one write, as a device does that
    // has more to say than one read takes.
    std::size_t pushEventParts(const std::vector<std::vector<SimEvent>>& parts);
    // Sends one part with this content as it is to every open stream.
    std::size_t pushPart(const std::string& contentType, const std::string& content);
    // Ends every stream with the closing delimiter and closes its connection.
    void endEventStreams();
    // Resets every stream's connection without a closing delimiter.
    void dropEventStreams();

    // Answers every reply that a "hold-step" fault keeps back, in arrival order; returns how
    // many were released.
    std::size_t releaseHeldReplies();
    std::size_t heldReplyCount() const;

    // The media session keys handed out so far, in order.
    std::vector<std::string> issuedSessionKeys() const;

    // The device's feature operations (image, PTZ, presets, auto-tracking, recording
    // searches, alarm-output control, snapshots) with their state and recording store.
    DeviceOperations& operations();
    // The configuration backup and restore side.
    MaintenanceOperations& maintenance();
    // The account security side: RSA key, users and password updates.
    SecurityOperations& security();
    // The firmware update: its outcome, the slow-read mode and the images taken.
    FirmwareOperations& firmware();
    // The stream profiles, the codec capabilities and the profile adds.
    ProfileOperations& profiles();
    // The RTSP server; null unless SimConfig::rtsp.enabled (and started).
    RecorderRtspServer* rtsp() const;
    unsigned short rtspPort() const;  // the port network/rtsp reports

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace RecorderSim
