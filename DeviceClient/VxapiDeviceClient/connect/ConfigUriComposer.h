#pragma once

#include "AttributesCgi.h"
#include "MediaCgi.h"
#include "RecordingCgi.h"
#include "SystemCgi.h"

#include <cstdint>
#include <optional>

namespace Vantora::Device {

// The views one configuration-change batch read again; an absent member was not read (or
// its reload failed). Held only by the batch's pending callbacks.
struct ConfigUriComposer {
    std::optional<SystemDateViewResult> systemDateView;
    std::optional<MediaVideoSourceViewResult> videoSourceView;
    std::optional<MediaVideoProfileViewResult> videoProfileView;
    std::optional<MediaVideoProfilePolicyViewResult> videoProfilePolicyView;
    std::optional<RecordingStorageViewResult> recordingStorageView;
    std::optional<RecordingGeneralViewResult> recordingGeneralView;
    std::optional<AttributesResult> attributes;
    // The RTSP port the device reports; its presence alone makes the batch reconnect.
    std::optional<std::uint16_t> rtspPort;
    // Some view other than the RTSP settings was read.
    bool updated = false;
};

} // namespace Vantora::Device
