#include "BoundedJson.h"

#include <rapidjson/error/en.h>

namespace Vantora::Library {

JsonBound CheckJsonBounds(std::string_view text, std::size_t maxSize, unsigned maxDepth) {
    if (text.size() > maxSize) {
        return JsonBound::TooLarge;
    }
    unsigned depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) {
                return JsonBound::TooDeep;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return JsonBound::Fits;
}

bool ParseBoundedJson(rapidjson::Document& document, std::string_view text, std::string* error) {
    document = rapidjson::Document();
    switch (CheckJsonBounds(text)) {
    case JsonBound::TooLarge:
        if (error != nullptr) {
            *error = "document too large (" + std::to_string(text.size()) + " bytes)";
        }
        return false;
    case JsonBound::TooDeep:
        if (error != nullptr) {
            *error = "document nested too deep";
        }
        return false;
    case JsonBound::Fits:
        break;
    }
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        if (error != nullptr) {
            *error = "ErrorOffset=" + std::to_string(document.GetErrorOffset()) +
                     ", ErrorMessage=" + rapidjson::GetParseError_En(document.GetParseError());
        }
        return false;
    }
    return true;
}

} // namespace Vantora::Library
