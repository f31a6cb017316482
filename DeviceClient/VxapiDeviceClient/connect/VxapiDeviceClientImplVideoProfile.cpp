// The low-resolution stream profile added at connect: a detour of the connect sequence that
// never fails it. Every reply, good or bad, leads on to the next step.
#include "VxapiDeviceClientImpl.h"

#include "Logging.h"
#include "VideoProfileCgi.h"

#include <list>

namespace Vantora::Device {

namespace {

// Shared by the job's pending continuations, freed with the last of them.
struct CreateProfileJob {
    std::list<int> channels; // add replies still outstanding, ascending
};

} // namespace

void VxapiDeviceClientImpl::createVideoProfile(const ComposerPtr& composer, const Callback& response) {
    auto view = std::make_shared<MediaVideoProfileView>(logPrefix, std::make_shared<DeviceConnectResponse>(), true,
                                                        true);
    auto afterView = [this, composer, response, view] {
        auto job = std::make_shared<CreateProfileJob>();
        for (const auto& [channel, profiles] : view->viewResult.channels) {
            if (existLowProfile(profiles)) {
                VLOG_INFO(logPrefix.c_str(), "Revi4ZAZ or Low4QZF already exist, skip channel={}", channel);
            } else {
                job->channels.push_back(channel);
            }
        }
        if (job->channels.empty()) {
            VLOG_INFO(logPrefix.c_str(), "Can not create video profile");
            createVideoProfileFinal(composer, response);
            return;
        }
        auto afterAdd = [this, composer, response, job](int channel) {
            job->channels.remove(channel);
            if (job->channels.empty()) {
                createVideoProfileFinal(composer, response);
            }
        };
        for (const int channel : job->channels) {
            auto codecInfo = std::make_shared<MediaVideoCodecInfoView>(logPrefix, channel);
            auto afterCodecInfo = [this, view, codecInfo, channel, afterAdd] {
                const VideoProfileParam param = createProfileParam(view, codecInfo, channel);
                if (param.width == 0 || param.height == 0) {
                    // A profile of no size would only be refused by the device.
                    VLOG_INFO(logPrefix.c_str(), "No resolution fits, no video profile for channel={}", channel);
                    afterAdd(channel);
                    return;
                }
                auto add = std::make_shared<MediaVideoProfileAdd>(logPrefix, param, channel);
                VLOG_INFO(logPrefix.c_str(), "create video profile, resolution={}x{}", param.width, param.height);
                runProfileStep(add, [afterAdd, channel] { afterAdd(channel); });
            };
            runProfileStep(codecInfo, afterCodecInfo);
        }
    };
    runProfileStep(view, afterView);
}

void VxapiDeviceClientImpl::runProfileStep(const std::shared_ptr<BaseCommand>& command, std::function<void()> next) {
    // The commands read every reply and answer none, so `next` comes through onSuccess; the
    // handler takes it on too, should a reply ever end there, so that the connect goes on.
    auto once = std::make_shared<std::function<void()>>(std::move(next));
    auto proceed = [once] {
        if (*once) {
            auto step = std::move(*once);
            *once = nullptr;
            step();
        }
    };
    asyncRequest(commandSession, command, [proceed](const std::shared_ptr<ResponseBase>&) { proceed(); }, proceed,
                 AsyncRequestType::Get, true, {});
}

void VxapiDeviceClientImpl::createVideoProfileFinal(const ComposerPtr& composer, const Callback& response) {
    // The network-interface step still runs: it gives the device record its addresses and
    // checks the device certificate against them.
    getNetworkInterface(composer, response);
}

} // namespace Vantora::Device
