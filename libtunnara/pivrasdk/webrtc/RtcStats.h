#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace pivrartc {

// One statistics object of a report ("transport", "candidate-pair", "local-candidate", ...).
class RtcStats {
public:
    using Value = std::variant<std::string, int64_t, double, bool>;

    RtcStats(std::string id, std::string type, int64_t timestampUs)
        : id_(std::move(id)), type_(std::move(type)), timestamp_us_(timestampUs) {}

    const std::string& id() const { return id_; }
    const std::string& type() const { return type_; }
    int64_t timestamp_us() const { return timestamp_us_; }

    void Set(const std::string& name, Value value) { members_[name] = std::move(value); }
    bool Has(const std::string& name) const { return members_.count(name) != 0; }
    // The member as text (numbers in decimal); empty when it is not defined.
    std::string GetString(const std::string& name) const;
    const std::map<std::string, Value>& members() const { return members_; }
    std::string ToJson() const;

private:
    std::string id_;
    std::string type_;
    int64_t timestamp_us_;
    std::map<std::string, Value> members_;
};

class RtcStatsReport {
public:
    void Add(RtcStats stats);
    const RtcStats* Get(const std::string& id) const;
    size_t size() const { return stats_.size(); }
    const std::map<std::string, RtcStats>& all() const { return stats_; }

private:
    std::map<std::string, RtcStats> stats_;
};

} // namespace pivrartc
