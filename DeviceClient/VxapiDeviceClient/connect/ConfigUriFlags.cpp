#include "ConfigUriFlags.h"

namespace Vantora::Device {

namespace {
// A change of sources or of the users' rights can change every channel: all is read again.
constexpr std::uint32_t kWholeDevice = CONFIG_URI_CHANGED_ATTRIBUTE | CONFIG_URI_CHANGED_RECORDING_GENERAL |
                                       CONFIG_URI_CHANGED_MEDIA_VIDEOPROFILEPOLICY |
                                       CONFIG_URI_CHANGED_MEDIA_VIDEOSOURCE | CONFIG_URI_CHANGED_MEDIA_VIDEOPROFILE;
} // namespace

const std::map<std::string, std::uint32_t> g_configUriMap = {
    {"media.cgi?msubmenu=videoprofile", CONFIG_URI_CHANGED_MEDIA_VIDEOPROFILE},
    {"media.cgi?msubmenu=videosource", kWholeDevice},
    {"media.cgi?msubmenu=videoprofilepolicy", CONFIG_URI_CHANGED_MEDIA_VIDEOPROFILEPOLICY},
    {"recording.cgi?msubmenu=manualrecording", CONFIG_URI_CHANGED_RECORDING_GENERAL},
    {"security.cgi?msubmenu=usergroups", kWholeDevice},
    {"security.cgi?msubmenu=users", kWholeDevice},
    {"security.cgi?msubmenu=authority", kWholeDevice},
    {"recording.cgi?msubmenu=storage", CONFIG_URI_CHANGED_RECORDING_STORAGE},
    {"network.cgi?msubmenu=rtsp", CONFIG_URI_NETWORK_RTSP},
};

} // namespace Vantora::Device
