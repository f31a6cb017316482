#pragma once

#include "BaseCommand.h"
#include "MediaCgi.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The client's own low-resolution stream profile, added at connect to cameras and encoders
// that lack one: the codec capabilities it is sized from and the profile add.
namespace Vantora::Device {

// The name of this client's profile, and that of the maker's older management software.
inline constexpr const char* kLowProfileName = "Revi4ZAZ";
inline constexpr const char* kLegacyLowProfileName = "Low4QZF";
// The profile fits a box of this many pixels on its longer side.
inline constexpr int kLowProfileBox = 640;

// Entries in the order the reply first named them, found by key.
template <typename Value>
class ReplyOrderedMap {
public:
    Value& operator[](const std::string& key) {
        const auto found = m_index.find(key);
        if (found != m_index.end()) {
            return m_entries[found->second].second;
        }
        m_index.emplace(key, m_entries.size());
        m_entries.emplace_back(key, Value{});
        return m_entries.back().second;
    }
    const Value* find(const std::string& key) const {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &m_entries[found->second].second;
    }
    bool empty() const { return m_entries.empty(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<std::pair<std::string, Value>> m_entries;
    std::unordered_map<std::string, std::size_t> m_index;
};

struct CodecResolution {
    int width = 0;
    int height = 0;
};

// resolution key -> size
using ResolutionTable = ReplyOrderedMap<CodecResolution>;
// codec name -> view mode -> resolution key -> size
using CodecResolutions = ReplyOrderedMap<ReplyOrderedMap<ResolutionTable>>;

struct VideoProfileParam {
    std::string name = kLowProfileName;
    std::string encodingType = "H264";
    std::string bitrateControlType = "VBR";
    int width = 0;  // 0: no resolution fits
    int height = 0;
    int frameRate = 15;
    int govLength = 15;
    int bitrate = 512;
};

// True when the channel already has this client's profile or the older software's one.
bool existLowProfile(const std::map<std::int32_t, MediaVideoProfileViewResult::VideoProfileInfo>& profiles);

class MediaVideoCodecInfoView;
// The profile to add to `channel`: the largest offered H.264 size that fits the box at the
// channel's base profile's aspect; width and height 0 when none does.
VideoProfileParam createProfileParam(const std::shared_ptr<MediaVideoProfileView>& profileView,
                                     const std::shared_ptr<MediaVideoCodecInfoView>& codecInfo, int channel);

// media/videocodecinfo/view for one channel.
class MediaVideoCodecInfoView : public BaseCommand, public IniParser {
public:
    MediaVideoCodecInfoView(const std::string& logPrefix, int channel);
    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseIni(const NameValueText& text) override;

    int channel;
    CodecResolutions codecResolutions;
};

// media/videoprofile/add of one profile on one channel; every reply is accepted.
class MediaVideoProfileAdd : public BaseCommand, public IniParser {
public:
    MediaVideoProfileAdd(const std::string& logPrefix, const VideoProfileParam& param, int channel);
    std::string RequestUri() override;
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseIni(const NameValueText&) override { return true; }

    VideoProfileParam param;
    int channel;
};

} // namespace Vantora::Device
