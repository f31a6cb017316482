// The connect steps: one CGI command per step, in a fixed order, each storing its result
// in the attempt's composer and starting the next; then the completion and the event
// stream.
#include "VxapiDeviceClientImpl.h"

#include "DeviceCertificate.h"
#include "Logging.h"
#include "MaskedText.h"
#include "TextCodec.h"
#include "WeakCallback.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>

namespace Vantora::Device {

namespace asio = boost::asio;

VxapiDeviceClientImpl::Callback VxapiDeviceClientImpl::stepFailure(const Callback& response) {
    return [this, response](const std::shared_ptr<ResponseBase>& record) {
        auto answer = record ? record : std::make_shared<DeviceConnectResponse>();
        // Only the completion answers a connect with success; a step that ends it always
        // carries a failure.
        if (answer->errorCode == NoError) {
            answer->errorCode = InvalidRequest;
        }
        if (response) {
            response(answer);
        }
        isConnecting = false;
    };
}

void VxapiDeviceClientImpl::sendStep(const std::shared_ptr<BaseCommand>& command, const Callback& response,
                                     std::function<void()> onSuccess) {
    chainRequest(commandSession, command, stepFailure(response), std::move(onSuccess), {});
}

// ---- step 1 ----

void VxapiDeviceClientImpl::getSystemDeviceInfo(const std::shared_ptr<DeviceConnectRequest>& request,
                                                const Callback& response, ErrorHook onError) {
    auto command = std::make_shared<SystemDeviceInfoView>(logPrefix, std::make_shared<DeviceConnectResponse>());
    auto onSuccess = [this, request, command, response] {
        auto composer = std::make_shared<DeviceObjectComposer>();
        composer->setSystemDeviceInfoView(command->viewResult);
        // Never on a recorder: its profiles are the installer's, set in its own setup.
        if (request->createLowProfile && !composer->isRecorder()) {
            VLOG_DEBUG(logPrefix.c_str(), "Try to create low video profile");
            createVideoProfile(composer, response);
            return;
        }
        getNetworkInterface(composer, response);
    };
    chainRequest(commandSession, command, stepFailure(response), onSuccess, std::move(onError));
}

// ---- steps 2 to 5 ----

void VxapiDeviceClientImpl::getNetworkInterface(const ComposerPtr& composer, const Callback& response) {
    auto command = std::make_shared<NetworkInterfaceView>(logPrefix);
    sendStep(command, response, [this, composer, command, response] {
        composer->setNetworkInterfaceView(command->viewResult);
        const std::string certMac = Library::ToUpperAscii(commandCertificate.macAddress);
        bool sameMac = false;
        for (const auto& [mac, address] : command->viewResult.interfaceAddresses) {
            std::string plain;
            for (char c : mac) {
                if (c != ':') {
                    plain += c;
                }
            }
            if (Library::ToUpperAscii(plain) == certMac) {
                sameMac = true;
                break;
            }
        }
        composer->setDeviceCertificateResult(sameMac, commandCertificate.result);
        VLOG_DEBUG(kNoTag, "VxapiDeviceClientImpl::getNetworkInterface cert mac:{}/{} result:{}", sameMac,
                   commandCertificate.macAddress, commandCertificate.result);
        if (connectInfo.isSSL && !sameMac && commandCertificate.result == kDeviceCertified) {
            // A maker certificate of another device: no further request carries credentials.
            VLOG_WARN(logPrefix.c_str(), "Device certificate names another MAC address: {}",
                      commandCertificate.macAddress);
            commandSession->Close();
            auto refused = std::make_shared<DeviceConnectResponse>();
            refused->errorCode = DeviceMismatch;
            stepFailure(response)(refused);
            return;
        }
        getSystemDate(composer, response);
    });
}

void VxapiDeviceClientImpl::getSystemDate(const ComposerPtr& composer, const Callback& response) {
    auto command = std::make_shared<SystemDateView>(logPrefix);
    sendStep(command, response, [this, composer, command, response] {
        composer->setSystemDateView(command->viewResult);
        if (connectInfo.connectedType == P2P || connectInfo.connectedType == P2PRelay) {
            // Behind a tunnel the RTSP port is the tunnel's own.
            getAttributes(composer, response);
        } else {
            getNetworkRtspPort(composer, response);
        }
    });
}

void VxapiDeviceClientImpl::getNetworkRtspPort(const ComposerPtr& composer, const Callback& response) {
    auto command = std::make_shared<NetworkRtspView>(logPrefix);
    sendStep(command, response, [this, composer, command, response] {
        connectInfo.rtspPort = command->rtspPort;
        getAttributes(composer, response);
    });
}

void VxapiDeviceClientImpl::getAttributes(const ComposerPtr& composer, const Callback& response) {
    auto command = std::make_shared<AttributesParser>(logPrefix, std::make_shared<DeviceConnectResponse>());
    sendStep(command, response, [this, composer, command, response] {
        composer->setAttributes(command->result);
        applyMediaProtocolRule(composer, response);
    });
}

void VxapiDeviceClientImpl::applyMediaProtocolRule(const ComposerPtr& composer, const Callback& response) {
    if (connectInfo.mediaProtocolType == AUTO) {
        if (connectInfo.connectedType == VantoraDDNS) {
            checkRtspPort(composer, response);
            return;
        }
        connectInfo.mediaProtocolType = RTP_RTSP;
    }
    getMediaVideoSource(composer, response);
}

// ---- steps 6 to 14 ----

void VxapiDeviceClientImpl::getMediaVideoSource(const ComposerPtr& composer, const Callback& response) {
    auto command = std::make_shared<MediaVideoSourceView>(logPrefix);
    sendStep(command, response, [this, composer, command, response] {
        composer->setMediaVideoSourceView(command->viewResult);
        getMediaVideoProfile(composer, response);
    });
}

void VxapiDeviceClientImpl::getMediaVideoProfile(const ComposerPtr& composer, const Callback& response) {
    auto command =
        std::make_shared<MediaVideoProfileView>(logPrefix, std::make_shared<DeviceConnectResponse>(), false, true);
    sendStep(command, response, [this, composer, command, response] {
        composer->setMediaVideoProfileView(command->viewResult);
        getMediaVideoProfilePolicy(composer, response);
    });
}

void VxapiDeviceClientImpl::getMediaVideoProfilePolicy(const ComposerPtr& composer, const Callback& response) {
    auto command = std::make_shared<MediaVideoProfilePolicyView>(logPrefix, std::make_shared<DeviceConnectResponse>(),
                                                                 std::string());
    sendStep(command, response, [this, composer, command, response] {
        composer->setMediaVideoProfilePolicyView(command->viewResult);
        getRecordingStorage(composer, response);
    });
}

void VxapiDeviceClientImpl::getRecordingStorage(const ComposerPtr& composer, const Callback& response) {
    auto command =
        std::make_shared<RecordingStorageView>(logPrefix, std::make_shared<DeviceConnectResponse>(), true, true);
    sendStep(command, response, [this, composer, command, response] {
        composer->setRecordingStorageView(command->viewResult);
        getRecordingGeneral(composer, response);
    });
}

void VxapiDeviceClientImpl::getRecordingGeneral(const ComposerPtr& composer, const Callback& response) {
    auto command =
        std::make_shared<RecordingGeneralView>(logPrefix, std::make_shared<DeviceConnectResponse>(), true, true);
    sendStep(command, response, [this, composer, command, response] {
        composer->setRecordingGeneralView(command->viewResult);
        getMediaAudioOutput(composer, response);
    });
}

void VxapiDeviceClientImpl::getMediaAudioOutput(const ComposerPtr& composer, const Callback& response) {
    auto command =
        std::make_shared<MediaAudioOutputView>(logPrefix, std::make_shared<DeviceConnectResponse>(), true, true);
    sendStep(command, response, [this, composer, command, response] {
        composer->setMediaAudioOutputView(command->viewResult);
        getEventSourcesAlarmInput(composer, response);
    });
}

void VxapiDeviceClientImpl::getEventSourcesAlarmInput(const ComposerPtr& composer, const Callback& response) {
    auto command =
        std::make_shared<EventSourcesAlarmInputView>(logPrefix, std::make_shared<DeviceConnectResponse>(), true, true);
    sendStep(command, response, [this, composer, command, response] {
        composer->setAlarmInputView(command->viewResult);
        getIoAlarmOutput(composer, response);
    });
}

void VxapiDeviceClientImpl::getIoAlarmOutput(const ComposerPtr& composer, const Callback& response) {
    auto command = std::make_shared<IoAlarmOutputView>(logPrefix, std::make_shared<DeviceConnectResponse>(), true, true);
    sendStep(command, response, [this, composer, command, response] {
        composer->setAlarmOutputView(command->viewResult);
        if (composer->attributes().schemaBased) {
            getEventStatusSchema(composer, response);
        } else if (composer->attributes().sessionKey) {
            getMediaSesseionKey(composer, response);
        } else {
            handOverToFinal(composer, response);
        }
    });
}

void VxapiDeviceClientImpl::getEventStatusSchema(const ComposerPtr& composer, const Callback& response) {
    auto command =
        std::make_shared<EventStatusSchemaView>(logPrefix, std::make_shared<DeviceConnectResponse>(), true, true);
    sendStep(command, response, [this, composer, command, response] {
        composer->setEventStatusSchema(command->viewResult);
        if (composer->attributes().sessionKey) {
            getMediaSesseionKey(composer, response);
        } else {
            handOverToFinal(composer, response);
        }
    });
}

// ---- steps 15 to 17 ----

void VxapiDeviceClientImpl::getMediaSesseionKey(const ComposerPtr& composer, const Callback& response, int repeats) {
    auto command = std::make_shared<MediaSessionkeyView>(logPrefix);
    sendStep(command, response, [this, composer, command, response, repeats] {
        const std::size_t before = composer->sessionKeys().size();
        composer->setSessionKey(DevcieSessionKey{command->sessionKey, std::string()});
        const std::size_t held = composer->sessionKeys().size();
        if (held >= static_cast<std::size_t>(kSessionKeyCount)) {
            getMediaCameraRegister(composer, response);
            return;
        }
        int repeated = repeats;
        if (held == before) {
            // A device that keeps handing out keys it gave before would be asked forever:
            // after a few repeats the connect goes on with the keys it has (media then
            // uses none, as with a device that offers fewer than five).
            ++repeated;
            if (repeated >= kMaxRepeatedSessionKeys) {
                VLOG_WARN(logPrefix.c_str(), "The device repeats its session keys, going on with {} of them", held);
                getMediaCameraRegister(composer, response);
                return;
            }
        }
        getMediaSesseionKey(composer, response, repeated);
    });
}

void VxapiDeviceClientImpl::getMediaCameraRegister(const ComposerPtr& composer, const Callback& response) {
    auto command =
        std::make_shared<MediaCameraRegisterView>(logPrefix, std::make_shared<DeviceConnectResponse>(), true, true);
    sendStep(command, response, [this, composer, command, response] {
        composer->setMediaCameraRegisterView(command->viewResult);
        getEventSourcesNetworkAlarmInput(composer, response);
    });
}

void VxapiDeviceClientImpl::getEventSourcesNetworkAlarmInput(const ComposerPtr& composer, const Callback& response) {
    auto command = std::make_shared<EventSourcesNetworkAlarmInputView>(logPrefix,
                                                                       std::make_shared<DeviceConnectResponse>(), true,
                                                                       true);
    sendStep(command, response, [this, composer, command, response] {
        composer->setNetworkAlarmInputView(command->viewResult);
        handOverToFinal(composer, response);
    });
}

void VxapiDeviceClientImpl::handOverToFinal(const ComposerPtr& composer, const Callback& response) {
    asio::post(strand, weak_callback(weak_from_this(), [this, composer, response] {
                   DeviceConnectFinal(composer, response);
               }));
}

// ---- RTSP port check ----

void VxapiDeviceClientImpl::checkRtspPort(const ComposerPtr& composer, const Callback& callback) {
    std::weak_ptr<VxapiDeviceClientImpl> weak = weak_from_this();
    asio::dispatch(strand, [weak, composer, callback] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        VLOG_DEBUG(kNoTag, "checkRtspPort() : Start.");
        const auto& info = self->connectInfo;
        std::string path = "/0/H.264/media.smp";
        if (composer->isRecorder()) {
            path = "/LiveChannel/0/media.smp";
        } else if (composer->attributes().maxChannel >= 2) {
            path = "/H.264/media.smp";
        }
        const std::string url = "rtsp://" + info.ip + ":" + std::to_string(info.rtspPort) + path;
        auto probe = self->rtspProbeFactory(self->deviceIoContext, url, info.user, info.password, 10, info.rtspPort);
        probe->Options([weak, composer, callback, probe](const RtspPortProbe::Result& result) {
            auto client = weak.lock();
            if (!client) {
                return;
            }
            VLOG_DEBUG(kNoTag, "checkRtspPort() : Response of OPTION");
            asio::dispatch(client->strand, [weak, composer, callback, probe, result] {
                auto owner = weak.lock();
                if (!owner) {
                    return;
                }
                VLOG_DEBUG(kNoTag, "checkRtspPort() : response {}", result.message);
                if (result.isSuccess) {
                    owner->connectInfo.mediaProtocolType = RTP_RTSP;
                    VLOG_INFO(kNoTag, "checkRtspPort() : Changed mediProtocolType to RTP_RTSP");
                } else {
                    owner->connectInfo.mediaProtocolType = RTSP_HTTP;
                    VLOG_INFO(kNoTag, "checkRtspPort() : Changed mediProtocolType to RTSP_HTTP");
                }
                probe->Close();
                owner->getMediaVideoSource(composer, callback);
            });
        });
    });
}

// ---- completion and event stream ----

void VxapiDeviceClientImpl::DeviceConnectFinal(const ComposerPtr& composer, const Callback& callback) {
    VLOG_DEBUG(logPrefix.c_str(), "DeviceConnectFinal()");
    objectComposer = composer;
    // The certificate the device was trusted with travels with its record into storage.
    connectInfo.certificateFingerprint = commandCertificate.fingerprint;
    objectComposer->rebuildDevice(deviceId, connectInfo);
    auto response = std::make_shared<DeviceConnectResponse>();
    response->device = objectComposer->device();
    response->deviceStatus = objectComposer->status();
    response->deviceProfileInfo = objectComposer->profileInfo();
    if (!objectComposer->isRecorder()) {
        // Only recorders complete a connection, whether or not anybody waits for the answer.
        response->errorCode = NotSupportedDevice;
        commandSession->Close();
        isConnecting = false;
        if (callback) {
            callback(response);
        }
        return;
    }
    if (callback) {
        callback(response);
    }
    if (allowRelay || connectInfo.connectedType != P2PRelay) {
        commandSession->Close();
        setHttpConnection(ptzSession, connectInfo, 10);
        setHttpConnection(transferSession, connectInfo, 60);
        startEventSession();
        // In the same handler as the start: every part of the stream finds the gate open.
        m_isConnectionCompleted = true;
    } else {
        asio::post(strand, weak_callback(weak_from_this(), [this] {
                       VLOG_INFO(kNoTag, "Disconnect by RELAY MODE in adding device.");
                       disconnect(DisconnectedWithRestriction);
                       relayStartTime = 0;
                   }));
    }
    isConnecting = false;
    wasConnected = true;
}

void VxapiDeviceClientImpl::startEventSession() {
    eventSessionEnabled = true;
    eventSessionAlive = true;
    // Changes made while no stream reported them are unknown: the cache starts over.
    alarmOutputStates.clear();
    setHttpConnection(eventSession, connectInfo, 10);
    const bool schemaBased = objectComposer->attributes().schemaBased;
    auto dispatcher = dispatcherFactory(schemaBased, logPrefix);
    // The handlers hold the client weakly: the stream's handler holds the dispatcher, and
    // the client holds the stream, so owning handlers would keep a dropped client alive.
    std::weak_ptr<VxapiDeviceClientImpl> weak = weak_from_this();
    dispatcher->SetEventHandlers(
        [weak](const std::shared_ptr<DeviceEventBase>& event) {
            if (auto self = weak.lock()) {
                self->streamEventHandler(event);
            }
        },
        [weak](const std::string& uri) {
            if (auto self = weak.lock()) {
                self->changeConfigUri(uri);
            }
        },
        [weak](const std::string& id, bool on) {
            if (auto self = weak.lock()) {
                self->changeAlarmOuputStatus(id, on);
            }
        });
    dispatcher->SetDeviceObjectComposer(objectComposer);
    const std::uint64_t streamId = ++eventStreamId;
    eventSession->HttpMonitorRequest(
        schemaBased, true,
        [weak, dispatcher, streamId](const std::shared_ptr<HttpResponse>& part) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            asio::post(self->strand, [weak, dispatcher, streamId, part] {
                auto client = weak.lock();
                if (!client || streamId != client->eventStreamId) {
                    // A part of a stream that a newer one replaced.
                    return;
                }
                client->onEventPart(dispatcher, part);
            });
        },
        10);
}

void VxapiDeviceClientImpl::onEventPart(const std::shared_ptr<IEventStatusDispatcher>& dispatcher,
                                        const std::shared_ptr<HttpResponse>& part) {
    if (part->failed) {
        if (part->error == asio::error::operation_aborted) {
            VLOG_DEBUG(logPrefix.c_str(), "HttpMonitorRequest operation aborted..");
        } else {
            VLOG_INFO(logPrefix.c_str(), "Failed to connect event session of VxapiDeviceClient :: error={}, status={}",
                      part->error.message(), part->status);
        }
        eventSessionAlive = false;
        return;
    }
    VLOG_TRACE(logPrefix.c_str(), "Successfully received VXAPI events :: body={}{}", "\n", masked(part->body));
    lastReplyTime = steadyNow();
    dispatcher->ParseNewEvent(part->body);
    if (!part->intermediate) {
        // The device ended the stream; device events and configuration notices arrive
        // only through it, so it counts as dropped and the keep-alive opens it again.
        VLOG_INFO(logPrefix.c_str(), "The event session of VxapiDeviceClient ended");
        eventSessionAlive = false;
    }
}

} // namespace Vantora::Device
