/*
 * Parses textual fault rules into lists and settings, and answers whether a fault applies to a
 * given request step. Add fills the members; the const queries read them through
 * StepMatch::Matches. Step rules accumulate in the order they were added, while single-valued
 * settings are overwritten by a later rule. A refused rule changes no setting.
 */
#include "FaultSet.h"

#include <cerrno>
#include <cstdlib>

namespace RecorderSim {

namespace {

bool ParseNumber(const std::string& text, long long min, long long max, long long& out) {
    // A sign only where the range has negative numbers.
    const std::size_t digits = min < 0 && !text.empty() && text[0] == '-' ? 1 : 0;
    // Refuses an empty text and a lone "-". The limit of 18 characters keeps any accepted number
    // within long long.
    if (text.size() <= digits || text.size() > 18) {
        return false;
    }
    for (char c : text.substr(digits)) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno != 0 || value < min || value > max) {
        return false;
    }
    out = value;
    return true;
}

// Splits "cgi/submenu/action", where the last one or two parts may be left out. "a/b" sets cgi and
// submenu, whereas "a//c" and "a/b/c/d" are refused. `out` is written only on success.
bool ParseStep(const std::string& text, StepMatch& out) {
    if (text.empty()) {
        return false;
    }
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto slash = text.find('/', start);
        parts.push_back(text.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    if (parts.size() > 3) {
        return false;
    }
    for (const auto& p : parts) {
        if (p.empty()) {
            return false;
        }
    }
    out = StepMatch{};
    out.cgi = parts[0];
    if (parts.size() > 1) {
        out.submenu = parts[1];
    }
    if (parts.size() > 2) {
        out.action = parts[2];
    }
    return true;
}

// Returns false in every case, so a caller can report and leave in one statement; `error` may be
// null.
bool Fail(std::string* error, const std::string& text) {
    if (error) {
        *error = text;
    }
    return false;
}

} // namespace

// A cgi of "*" matches every request, whatever the other two fields hold. Otherwise an empty
// submenu or action places no condition on that part.
bool StepMatch::Matches(const std::string& requestCgi, const std::string& requestSubmenu,
                        const std::string& requestAction) const {
    if (cgi == "*") {
        return true;
    }
    if (cgi != requestCgi) {
        return false;
    }
    if (!submenu.empty() && submenu != requestSubmenu) {
        return false;
    }
    return action.empty() || action == requestAction;
}

bool FaultSet::Add(const std::string& rule, std::string* error) {
    // Splits at the first '=', so a value may itself contain '='. A bare name and a name followed
    // by '=' differ through `hasValue`.
    const auto eq = rule.find('=');
    const std::string name = rule.substr(0, eq);
    const bool hasValue = eq != std::string::npos;
    const std::string value = hasValue ? rule.substr(eq + 1) : std::string();

    // Splits at the last colon: "x/y:503" gives step x/y and number 503. The ranges passed in all
    // fit an int, which the cast below relies on.
    auto stepWithNumber = [&](std::vector<StepFault>& list, long long min, long long max) {
        const auto colon = value.rfind(':');
        StepFault fault;
        long long number = 0;
        if (colon == std::string::npos || !ParseStep(value.substr(0, colon), fault.match) ||
            !ParseNumber(value.substr(colon + 1), min, max, number)) {
            return Fail(error, "fault '" + rule + "' wants <step>:<number>");
        }
        fault.value = static_cast<int>(number);
        list.push_back(fault);
        return true;
    };
    // Without a value the rule covers all steps through "*". An '=' with nothing after it is an
    // error, not a wildcard.
    auto optionalStep = [&](std::vector<StepMatch>& list) {
        StepMatch match;
        match.cgi = "*";
        if (hasValue && !ParseStep(value, match)) {
            return Fail(error, "fault '" + rule + "' names no step");
        }
        list.push_back(match);
        return true;
    };
    auto number = [&](long long min, long long max, long long& out) {
        if (!hasValue || !ParseNumber(value, min, max, out)) {
            return Fail(error, "fault '" + rule + "' wants a number");
        }
        return true;
    };
    auto noValue = [&](bool& flag) {
        if (hasValue) {
            return Fail(error, "fault '" + name + "' takes no value");
        }
        flag = true;
        return true;
    };

    if (name == "ng-step") {
        return stepWithNumber(ngSteps, 0, 99999);
    }
    if (name == "status-step") {
        return stepWithNumber(statusSteps, 300, 999);
    }
    if (name == "deep-json") {
        return stepWithNumber(deepJsonSteps, 1, 8 * 1024 * 1024);
    }
    if (name == "max-channel") {
        long long n = 0;
        if (!number(0, 2147483647LL, n)) {
            return false;
        }
        maxChannelOverride = n;
        return true;
    }
    if (name == "attribute-value" || name == "extra-line") {
        // Splits at the first colon, unlike the step:number rules, so that an extra line may
        // contain colons: "a/b:k=1:2" adds the line "k=1:2" to step a/b.
        const auto colon = value.find(':');
        const std::string head = colon == std::string::npos ? std::string() : value.substr(0, colon);
        const std::string tail = colon == std::string::npos ? std::string() : value.substr(colon + 1);
        // The length 3 is needed to get the NUL into the search set; without it the literal would
        // end before that character. A line break here would let one value become several lines.
        if (tail.empty() || tail.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) {
            return Fail(error, "fault '" + rule + "' wants <name>:<one-line value>");
        }
        if (name == "extra-line") {
            StepLine extra;
            if (!ParseStep(head, extra.match)) {
                return Fail(error, "fault '" + rule + "' names no step");
            }
            extra.line = tail;
            extraLines.push_back(extra);
            return true;
        }
        long long n = 0;
        // The number must fit a signed 32-bit integer and may be negative, as in "x:-5".
        if (head.empty() || head.find('"') != std::string::npos || !ParseNumber(tail, -2147483648LL, 2147483647LL, n)) {
            return Fail(error, "fault '" + rule + "' wants <attribute>:<number>");
        }
        attributeValues.emplace_back(head, n);
        return true;
    }
    if (name == "silent") {
        return optionalStep(silentSteps);
    }
    if (name == "drop") {
        return optionalStep(dropSteps);
    }
    if (name == "hold-step") {
        // Checked first because optionalStep would turn a missing value into "*"; holding every
        // step has to be asked for with an explicit "*".
        if (!hasValue) {
            return Fail(error, "fault '" + rule + "' names no step");
        }
        return optionalStep(holdSteps);
    }
    if (name == "drop-after") {
        return number(0, 1000000000, dropAfter);
    }
    if (name == "close-after") {
        return number(1, 1000000000, closeAfter);
    }
    if (name == "stale-nonce") {
        return number(1, 1000000000, staleNonceUses);
    }
    if (name == "wrong-credentials") {
        return noValue(wrongCredentials);
    }
    if (name == "redirect-https") {
        return noValue(redirectHttps);
    }
    if (name == "repeat-session-key") {
        // Without a value the count is 1.
        long long n = 1;
        if (hasValue && !ParseNumber(value, 1, 1000, n)) {
            return Fail(error, "fault '" + rule + "' wants a number from 1");
        }
        repeatSessionKeyAfter = static_cast<int>(n);
        return true;
    }
    if (name == "not-recorder") {
        const std::string type = hasValue ? value : std::string("NWC");
        for (char c : type) {
            if (c == '\r' || c == '\n' || c == '\0') {
                return Fail(error, "fault '" + name + "' wants a one-line type");
            }
        }
        deviceTypeOverride = type;
        return true;
    }
    return Fail(error, "unknown fault '" + rule + "'");
}

namespace {
// The first matching rule wins, so a narrow rule must be added before a broad one: after "*:500",
// a later "x:400" is never reached. The pointer refers into the list, and the callers copy the
// value out at once.
template <typename List>
const FaultSet::StepFault* FindStep(const List& list, const std::string& cgi, const std::string& submenu,
                                    const std::string& action) {
    for (const auto& fault : list) {
        if (fault.match.Matches(cgi, submenu, action)) {
            return &fault;
        }
    }
    return nullptr;
}
} // namespace

std::optional<int> FaultSet::NgCode(const std::string& cgi, const std::string& submenu,
                                    const std::string& action) const {
    if (const auto* f = FindStep(ngSteps, cgi, submenu, action)) {
        return f->value;
    }
    return std::nullopt;
}

std::optional<int> FaultSet::DeepJson(const std::string& cgi, const std::string& submenu,
                                      const std::string& action) const {
    if (const auto* f = FindStep(deepJsonSteps, cgi, submenu, action)) {
        return f->value;
    }
    return std::nullopt;
}

// Unlike the number faults, all matching rules contribute here, in the order they were added. The
// result is empty if none match.
std::string FaultSet::ExtraLines(const std::string& cgi, const std::string& submenu,
                                 const std::string& action) const {
    std::string out;
    for (const auto& extra : extraLines) {
        if (extra.match.Matches(cgi, submenu, action)) {
            out += extra.line + "\r\n";
        }
    }
    return out;
}

std::optional<int> FaultSet::Status(const std::string& cgi, const std::string& submenu,
                                    const std::string& action) const {
    if (const auto* f = FindStep(statusSteps, cgi, submenu, action)) {
        return f->value;
    }
    return std::nullopt;
}

// One matching rule is enough; the order of rules has no effect.
bool FaultSet::Silent(const std::string& cgi, const std::string& submenu, const std::string& action) const {
    for (const auto& m : silentSteps) {
        if (m.Matches(cgi, submenu, action)) {
            return true;
        }
    }
    return false;
}

bool FaultSet::Drop(const std::string& cgi, const std::string& submenu, const std::string& action) const {
    for (const auto& m : dropSteps) {
        if (m.Matches(cgi, submenu, action)) {
            return true;
        }
    }
    return false;
}

bool FaultSet::Hold(const std::string& cgi, const std::string& submenu, const std::string& action) const {
    for (const auto& m : holdSteps) {
        if (m.Matches(cgi, submenu, action)) {
            return true;
        }
    }
    return false;
}

// Answers without a request step at hand, so only rules whose cgi is "*" count. A rule for a
// particular cgi does not make this true.
bool FaultSet::SilentEverywhere() const {
    for (const auto& m : silentSteps) {
        if (m.cgi == "*") {
            return true;
        }
    }
    return false;
}

// The same test for the drop rules: "drop" without a value makes it true, "drop=x" does not.
bool FaultSet::DropEverywhere() const {
    for (const auto& m : dropSteps) {
        if (m.cgi == "*") {
            return true;
        }
    }
    return false;
}

} // namespace RecorderSim
