// The audio talk back channel: one RTSP session with the ONVIF back-channel requirement per
// talking channel, over the channel's live URL of profile 1.
#include "VxapiDeviceClientImpl.h"

#include "Logging.h"
#include "MediaSourceFrame.h"
#include "MediaStreamRules.h"
#include "RtspClient.h"
#include "WeakCallback.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>

#include <limits>

namespace Vantora::Device {

namespace asio = boost::asio;

namespace {

// The audio held during one set-up: the set-up's 10 s time-out of 16-bit 48 kHz PCM, more
// than any talk codec sends in that time.
constexpr std::size_t kMaxHeldTalkBytes = 10 * 48000 * 2;

void answerAll(const std::vector<ResponseHandler>& callbacks, ErrorCode code) {
    auto response = std::make_shared<ResponseBase>();
    response->errorCode = code;
    for (const auto& callback : callbacks) {
        if (callback) {
            callback(response);
        }
    }
}

MediaRequestInfo talkRequestInfo() {
    MediaRequestInfo info;
    info.streamType = LiveHigh;
    info.profileId = "1";
    info.startTime = 0;
    info.endTime = 0;
    info.trackId = -1;
    info.speed = 1.0f;
    return info;
}

} // namespace

void VxapiDeviceClientImpl::DeviceTalk(const std::shared_ptr<DeviceTalkRequest>& request, const Callback& response) {
    asio::post(strand, weak_callback(weak_from_this(), [this, request, response] { talk(request, response); }));
}

void VxapiDeviceClientImpl::talk(const std::shared_ptr<DeviceTalkRequest>& request, const Callback& response) {
    if (!request) {
        answerAll({response}, InvalidRequest);
        return;
    }
    const std::string key = request->channelID;
    if (!request->talkStart) {
        const auto found = talkClients.find(key);
        if (found != talkClients.end()) {
            const auto client = found->second;
            talkClients.erase(found);
            forgetHeldTalk(key);
            client->Close();
            // A closed RTSP client answers nothing: starts still waiting learn it here.
            const auto waiting = talkSetups.find(key);
            if (waiting != talkSetups.end()) {
                const auto callbacks = std::move(waiting->second);
                talkSetups.erase(waiting);
                answerAll(callbacks, NetworkError);
            }
        }
        answerAll({response}, NoError);
        return;
    }
    if (talkClients.count(key) != 0) {
        const auto waiting = talkSetups.find(key);
        if (waiting != talkSetups.end()) {
            // The set-up is still running: this start shares its outcome.
            waiting->second.push_back(response);
        } else {
            answerAll({response}, NoError);
        }
        return;
    }

    auto client = std::make_shared<Rtsp::RtspClient>(streamIoContext());
    talkClients[key] = client;
    talkSetups[key] = {response};
    std::string channelID = key;
    std::string url;
    const DeviceType deviceType = objectComposer->device().deviceType;
    if (deviceType == Camera) {
        url = getCameraRtspUrl(talkRequestInfo(), Rtsp::TransportMethod::TcpInterleaved, channelID);
    } else if (deviceType == Recorder) {
        url = getNvrRtspUrl(talkRequestInfo(), Rtsp::TransportMethod::TcpInterleaved, channelID);
    }
    client->Initialize(Rtsp::BackChannel, url, Rtsp::TransportMethod::TcpInterleaved, connectInfo.user,
                       connectInfo.password, 10, "");
    std::weak_ptr<VxapiDeviceClientImpl> weak = weak_from_this();
    std::weak_ptr<Rtsp::RtspClient> weakClient = client;
    // Nothing the back channel receives reaches the system; only its drop is noticed, so
    // that a dead channel does not keep answering starts with success.
    client->SetIntermediateCallback(
        [weak, weakClient, key](const std::shared_ptr<Rtsp::RtspEvent>& event) {
            auto self = weak.lock();
            if (!self || (event && event->eventType != 0)) {
                return;
            }
            asio::post(self->strand, weak_callback(weak, [self = self.get(), weakClient, key] {
                           if (auto dropped = weakClient.lock()) {
                               self->dropTalkClient(key, dropped);
                           }
                       }));
        },
        [](const std::shared_ptr<Media::MediaSourceFrameBase>&) {});
    // An ONVIF back channel carries audio only once PLAY has started the session; the start
    // is answered with the outcome of the SETUP, or of the PLAY after it. The client keeps
    // these callbacks among its own requests, so they hold it weakly: a strong hold would keep
    // a client whose last request never finished alive for ever, with its connection.
    client->SetupBackChannel([weak, weakClient, key](const std::shared_ptr<Rtsp::RtspResponse>& setup) {
        auto self = weak.lock();
        auto client = weakClient.lock();
        if (!self || !client) {
            return;
        }
        auto report = [weak, weakClient, key](const std::shared_ptr<Rtsp::RtspResponse>& outcome) {
            auto owner = weak.lock();
            auto reported = weakClient.lock();
            if (!owner || !reported) {
                return;
            }
            asio::post(owner->strand, weak_callback(weak, [owner = owner.get(), reported, key, outcome] {
                           owner->onTalkSetup(key, reported, outcome);
                       }));
            ++owner->m_talkOutcomesPosted;
        };
        if (!setup || !setup->isSuccess) {
            report(setup);
            return;
        }
        client->Play(std::nullopt, report);
    });
}

void VxapiDeviceClientImpl::onTalkSetup(const std::string& key, const std::shared_ptr<Rtsp::RtspClient>& client,
                                        const std::shared_ptr<Rtsp::RtspResponse>& setup) {
    const bool success = setup && setup->isSuccess;
    const ErrorCode code = success ? NoError : convertRtspStatusToErrorcode(setup ? setup->statusCode : 0);
    const auto found = talkClients.find(key);
    // A stop, a drop or a reconnect may have replaced this client meanwhile: its late
    // outcome concerns only itself.
    if (found == talkClients.end() || found->second != client) {
        client->Close();
        return;
    }
    std::vector<Callback> callbacks;
    const auto waiting = talkSetups.find(key);
    if (waiting != talkSetups.end()) {
        callbacks = std::move(waiting->second);
        talkSetups.erase(waiting);
    }
    if (!success) {
        VLOG_INFO(logPrefix.c_str(), "DeviceTalk() Setup failed");
        client->Close();
        talkClients.erase(found);
    } else {
        // The back channel takes audio from now on: what came during the set-up goes first.
        const auto held = talkHeld.find(key);
        if (held != talkHeld.end()) {
            for (const auto& chunk : held->second) {
                client->SendBackChannelData(chunk.data(), static_cast<unsigned>(chunk.size()));
            }
        }
    }
    forgetHeldTalk(key);
    answerAll(callbacks, code);
}

void VxapiDeviceClientImpl::dropTalkClient(const std::string& key, const std::shared_ptr<Rtsp::RtspClient>& client) {
    const auto found = talkClients.find(key);
    if (found == talkClients.end() || found->second != client) {
        return;
    }
    VLOG_INFO(logPrefix.c_str(), "DeviceTalk() back channel dropped, channelID={}", key);
    talkClients.erase(found);
    forgetHeldTalk(key);
    client->Close();
    const auto waiting = talkSetups.find(key);
    if (waiting != talkSetups.end()) {
        const auto callbacks = std::move(waiting->second);
        talkSetups.erase(waiting);
        answerAll(callbacks, NetworkError);
    }
}

void VxapiDeviceClientImpl::closeAllTalkSessions() {
    asio::dispatch(strand, weak_callback(weak_from_this(), [this] {
                       auto clients = std::move(talkClients);
                       talkClients.clear();
                       auto setups = std::move(talkSetups);
                       talkSetups.clear();
                       talkHeld.clear();
                       talkHeldBytes.clear();
                       for (const auto& entry : clients) {
                           entry.second->Close();
                       }
                       for (const auto& entry : setups) {
                           answerAll(entry.second, NetworkError);
                       }
                   }));
}

void VxapiDeviceClientImpl::DeviceSendTalkData(const std::shared_ptr<DeviceSendTalkDataRequest>& request) {
    asio::post(strand, weak_callback(weak_from_this(), [this, request] {
                   if (!request || !request->talkData) {
                       return;
                   }
                   const auto found = talkClients.find(request->channelID);
                   if (found == talkClients.end()) {
                       return;
                   }
                   const auto& frame = *request->talkData;
                   if (frame.data == nullptr || frame.dataSize == 0 ||
                       frame.dataSize > std::numeric_limits<std::uint32_t>::max()) {
                       return;
                   }
                   if (talkSetups.count(request->channelID) != 0) {
                       holdTalk(request->channelID, frame.data, frame.dataSize);
                       return;
                   }
                   found->second->SendBackChannelData(frame.data, static_cast<unsigned>(frame.dataSize));
               }));
}

void VxapiDeviceClientImpl::holdTalk(const std::string& key, const std::uint8_t* data, std::size_t size) {
    auto& bytes = talkHeldBytes[key];
    if (bytes + size > kMaxHeldTalkBytes) {
        if (bytes <= kMaxHeldTalkBytes) {
            VLOG_WARN(logPrefix.c_str(), "DeviceTalk() set-up still running, later audio dropped, channelID={}", key);
            bytes = kMaxHeldTalkBytes + 1;
        }
        return;
    }
    bytes += size;
    talkHeld[key].emplace_back(data, data + size);
}

void VxapiDeviceClientImpl::forgetHeldTalk(const std::string& key) {
    talkHeld.erase(key);
    talkHeldBytes.erase(key);
}

} // namespace Vantora::Device
