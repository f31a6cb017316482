#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace RecorderSim {

// Which request a step-bound fault applies to: "*" (every request), "attributes",
// "<cgi>/<submenu>" or "<cgi>/<submenu>/<action>".
struct StepMatch {
    std::string cgi;      // "*" matches every request
    std::string submenu;  // empty: any
    std::string action;   // empty: any

    bool Matches(const std::string& requestCgi, const std::string& requestSubmenu,
                 const std::string& requestAction) const;
};

// The fault switches of the simulator. Rule texts:
//   ng-step=<step>:<code>        "NG" reply with that device error code
//   status-step=<step>:<status>  HTTP error status instead of the reply
//   silent[=<step>]              read the request, never answer
//   drop[=<step>]                close the connection instead of answering
//   hold-step=<step>             a slow device: the answer waits until the replies are released
//   drop-after=<n>               after n requests in all, close every connection that sends one more
//   close-after=<n>              close each connection quietly after it has had n answers
//   wrong-credentials            refuse every Authorization (the device's password differs)
//   redirect-https               answer plain-HTTP requests with 302 to the HTTPS port
//   stale-nonce=<n>              a nonce turns stale after n authorised requests
//   repeat-session-key[=<n>]     hand out n distinct session keys (default 1), then repeat the last
//   not-recorder[=<type>]        report the device type text <type> (default NWC)
//   max-channel=<n>              the attributes reply announces n channels (the rest stays as built)
//   deep-json=<step>:<depth>     a JSON reply of <depth> nested arrays instead of the step's answer
//   attribute-value=<name>:<n>   the attributes reply gives the first attribute <name> the value n (negative too)
//   extra-line=<step>:<line>     the step's text reply ends with one more line
class FaultSet {
public:
    bool Add(const std::string& rule, std::string* error = nullptr);
    void Clear() { *this = FaultSet(); }

    struct StepFault {
        StepMatch match;
        int value = 0;
    };

    std::vector<StepFault> ngSteps;
    std::vector<StepFault> statusSteps;
    std::vector<StepFault> deepJsonSteps;
    std::vector<StepMatch> silentSteps;
    std::vector<StepMatch> dropSteps;
    std::vector<StepMatch> holdSteps;
    long long dropAfter = -1;
    long long closeAfter = -1;
    bool wrongCredentials = false;
    bool redirectHttps = false;
    long long staleNonceUses = -1;
    int repeatSessionKeyAfter = -1;
    std::optional<std::string> deviceTypeOverride;
    std::optional<long long> maxChannelOverride;
    std::vector<std::pair<std::string, long long>> attributeValues;
    struct StepLine {
        StepMatch match;
        std::string line;
    };
    std::vector<StepLine> extraLines;

    std::optional<int> NgCode(const std::string& cgi, const std::string& submenu, const std::string& action) const;
    std::optional<int> DeepJson(const std::string& cgi, const std::string& submenu, const std::string& action) const;
    // The lines the step's text reply ends with, each with its line end.
    std::string ExtraLines(const std::string& cgi, const std::string& submenu, const std::string& action) const;
    std::optional<int> Status(const std::string& cgi, const std::string& submenu, const std::string& action) const;
    bool Silent(const std::string& cgi, const std::string& submenu, const std::string& action) const;
    bool Drop(const std::string& cgi, const std::string& submenu, const std::string& action) const;
    bool Hold(const std::string& cgi, const std::string& submenu, const std::string& action) const;
    // Device-wide silence or drop ("silent" / "drop" without a step): before any answer at all.
    bool SilentEverywhere() const;
    bool DropEverywhere() const;
};

} // namespace RecorderSim
