#include "BaseCommand.h"

#include "BoundedJson.h"
#include "Logging.h"
#include "MaskedText.h"
#include "CgiValue.h"
#include "TextCodec.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace Vantora::Device {
namespace {

ErrorCode deviceErrorCode(int code) { return code == 702 ? SystemMenuUsed : InvalidRequest; }

std::vector<std::string> splitDroppingEmpty(const std::string& text, const char* separators) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find_first_of(separators, start);
        const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return pieces;
}

// The decimal number at the start of `text` (optional sign), when there is one.
bool leadingInt(const std::string& text, int& value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long parsed = std::strtol(begin, &end, 10);
    if (end == begin || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// "NG" and its error lines: a device's refusal in plain text, whatever the command reads.
bool isRefusalText(const std::string& body) {
    return body.size() >= 4 && (Library::StartsWith(body, "NG\n") || Library::StartsWith(body, "NG\r\n"));
}

} // namespace

std::ostream& writeCgiPath(std::ostream& out, const std::string& cgi, const std::string& submenu,
                           const std::string& action) {
    out << "/qjx-cgi/" << cgi << ".cgi?msubmenu=" << submenu << "&action=" << action;
    return out;
}

std::ostream& writeCgiParameter(std::ostream& out, const std::string& key, const std::string& value) {
    out << '&' << key << '=' << Library::PercentEncodeValue(value);
    return out;
}

void BaseCommand::writeCgiChannel(std::ostream& out, const std::string& channelID) {
    int channel = 0;
    if (!readCgiChannel(channelID, channel)) {
        invalidChannel = true;
    }
    writeCgiField(out, "Channel", channel);
}

BaseCommand::BaseCommand(BaseParser* parser, const std::string& logPrefix, std::shared_ptr<ResponseBase> response,
                         bool parseOnHttpError, bool acceptParseFailure)
    : parser(parser),
      logPrefix(logPrefix),
      response(std::move(response)),
      parseOnHttpError(parseOnHttpError),
      acceptParseFailure(acceptParseFailure) {}

CgiParseResult BaseCommand::ParseContent(const std::string& contentType, const std::string& body) {
    CgiParseResult result;
    invalidValue = false;
    nameValueText.Clear();
    xmlDocument.reset();
    jsonDocument = rapidjson::Document();
    VLOG_DEBUG(logPrefix.c_str(), "BaseCommand::ParseContent() content type={}", contentType);

    if (contains(contentType, "application/json")) {
        parseJsonReply(body, result);
    } else if (contains(contentType, "text/xml") || contains(contentType, "application/xml")) {
        // Devices label the same XML documents with either type.
        parseXmlReply(body, result);
    } else if (contains(contentType, "application/octet-stream")) {
        // A download is already on disk.
    } else if (contains(contentType, "image/jpeg")) {
        if (parser != nullptr && parser->kind == Jpeg) {
            result.isSuccess = static_cast<JpegParser*>(parser)->parseJpeg(body);
            if (!result.isSuccess) {
                result.errorCode = parseFailureCode();
            }
        } else {
            VLOG_INFO(logPrefix.c_str(), "Dosen't have a jpeg parser instance.");
        }
    } else if (parser != nullptr && parser->kind == Xml && !isRefusalText(body)) {
        // Some devices label XML "text/plain": the command's own parser decides by content,
        // and what it cannot read is a failure.
        parseXmlReply(body, result);
    } else if (parser != nullptr && parser->kind == Json && !isRefusalText(body)) {
        parseJsonReply(body, result);
    } else {
        parseTextReply(body, result);
    }
    return result;
}

void BaseCommand::parseJsonReply(const std::string& body, CgiParseResult& result) {
    // The text ends at its first NUL, as the device's own readers take it.
    std::string error;
    if (!Library::ParseBoundedJson(jsonDocument, std::string_view(body.c_str()), &error)) {
        VLOG_WARN(logPrefix.c_str(), "json parse error.. {}", error);
        result.details = "json parse error..";
        result.errorCode = InvalidRequest;
        result.isSuccess = false;
        return;
    }
    if (jsonDocument.IsObject()) {
        const auto responseMember = jsonDocument.FindMember("Response");
        if (responseMember != jsonDocument.MemberEnd() && responseMember->value.IsString() &&
            std::string(responseMember->value.GetString()) == "Fail") {
            // A refusal is a failure also when the device names no error code.
            result.errorCode = InvalidRequest;
            const auto error = jsonDocument.FindMember("Error");
            if (error != jsonDocument.MemberEnd() && error->value.IsObject()) {
                const auto code = error->value.FindMember("Code");
                if (code != error->value.MemberEnd() && code->value.IsInt()) {
                    result.code = code->value.GetInt();
                    result.errorCode = deviceErrorCode(result.code);
                }
                const auto details = error->value.FindMember("Details");
                if (details != error->value.MemberEnd() && details->value.IsString()) {
                    result.details = details->value.GetString();
                }
            }
            VLOG_WARN(logPrefix.c_str(), "NG response(Json) : code={}, details={}", result.code,
                      masked(result.details));
            result.isSuccess = false;
            return;
        }
    }
    result.isSuccess = true;
    if (parser != nullptr && parser->kind == Json) {
        // The parse entries read members: a reply whose root is no object is not theirs.
        result.isSuccess = jsonDocument.IsObject() && static_cast<JsonParser*>(parser)->parseJson(jsonDocument);
        if (!result.isSuccess) {
            result.errorCode = parseFailureCode();
        }
    }
}

void BaseCommand::parseXmlReply(const std::string& body, CgiParseResult& result) {
    if (body.size() > Library::kMaxXmlSize) {
        VLOG_ERROR(logPrefix.c_str(), "Can not load xml response size={} limit={}", body.size(), Library::kMaxXmlSize);
        result.details = "Can not load xml response";
        result.errorCode = parseFailureCode();
        result.isSuccess = false;
        return;
    }
    const pugi::xml_parse_result loaded = xmlDocument.load_string(body.c_str());
    if (!loaded) {
        VLOG_ERROR(logPrefix.c_str(), "Can not load xml response result={}", loaded.description());
        result.details = "Can not load xml response";
        result.errorCode = parseFailureCode();
        result.isSuccess = false;
        return;
    }
    if (parser != nullptr && parser->kind == Xml) {
        result.isSuccess = static_cast<XmlParser*>(parser)->parseXml(xmlDocument);
        if (!result.isSuccess) {
            result.errorCode = parseFailureCode();
        }
    }
}

void BaseCommand::parseTextReply(const std::string& body, CgiParseResult& result) {
    const bool ng = isRefusalText(body);
    if (ng) {
        // A refusal is a failure also when its error code cannot be read.
        result.errorCode = InvalidRequest;
        const auto lines = splitDroppingEmpty(body, "\r\n");
        if (lines.size() == 4) {
            const auto parts = splitDroppingEmpty(lines[1], ":");
            if (parts.size() == 2) {
                int code = 0;
                if (Library::Trim(parts[0]) == "Error Code" && leadingInt(std::string(Library::Trim(parts[1])), code)) {
                    result.code = code;
                    result.errorCode = deviceErrorCode(code);
                }
            }
            if (Library::StartsWith(lines[2], "Error Details")) {
                result.details = lines[3];
            }
        }
        VLOG_WARN(logPrefix.c_str(), "NG response : code={},details={}", result.code, masked(result.details));
        result.isSuccess = false;
        return;
    }
    if (parser == nullptr || parser->kind != Ini) {
        return;
    }
    nameValueText.Read(body);
    result.isSuccess = static_cast<IniParser*>(parser)->parseIni(nameValueText);
    if (!result.isSuccess) {
        VLOG_WARN(logPrefix.c_str(), "ini read isSuccess fail={} errorCode={} detail={}", result.isSuccess, result.code,
                  masked(result.details));
        result.errorCode = parseFailureCode();
    }
}

} // namespace Vantora::Device
