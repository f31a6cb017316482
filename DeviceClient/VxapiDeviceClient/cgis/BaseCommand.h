#pragma once

#include "ErrorCode.h"
#include "NameValueText.h"
#include "ServiceRecords.h"

#include <pugixml.hpp>
#include <rapidjson/document.h>

#include <memory>
#include <ostream>
#include <string>

namespace Vantora::Device {

enum ParserType : int {
    Ini = 1,
    Json = 2,
    Xml = 3,
    Jpeg = 4,
};

// Base of the four reply parsers a command may be.
class BaseParser {
public:
    explicit BaseParser(ParserType kind) : kind(kind) {}
    virtual ~BaseParser() = default;

    ParserType kind;
};

class IniParser : public BaseParser {
public:
    IniParser() : BaseParser(Ini) {}
    virtual bool parseIni(const NameValueText& text) = 0;
};

class JsonParser : public BaseParser {
public:
    JsonParser() : BaseParser(Json) {}
    virtual bool parseJson(const rapidjson::Document& document) = 0;
};

class XmlParser : public BaseParser {
public:
    XmlParser() : BaseParser(Xml) {}
    virtual bool parseXml(const pugi::xml_document& document) = 0;
};

class JpegParser : public BaseParser {
public:
    JpegParser() : BaseParser(Jpeg) {}
    virtual bool parseJpeg(const std::string& body) = 0;
};

// What ParseContent made of one reply.
struct CgiParseResult {
    bool isSuccess = true;
    int code = 0;         // error number of a device "NG" reply
    std::string details;  // the device's error details, or a fixed text for a local failure
    ErrorCode errorCode = NoError;
};

// Writes "/qjx-cgi/<cgi>.cgi?msubmenu=<submenu>&action=<action>" into `out`.
std::ostream& writeCgiPath(std::ostream& out, const std::string& cgi, const std::string& submenu,
                           const std::string& action);
// Appends "&<key>=<value>" with the value percent-encoded on its own, so that no value can
// add a parameter or replace one.
std::ostream& writeCgiParameter(std::ostream& out, const std::string& key, const std::string& value);

// One request to a device's CGI interface: its path, its parser and its response record.
class BaseCommand {
public:
    BaseCommand(BaseParser* parser, const std::string& logPrefix, std::shared_ptr<ResponseBase> response,
                bool parseOnHttpError, bool acceptParseFailure);
    virtual ~BaseCommand() = default;
    BaseCommand(const BaseCommand&) = delete;
    BaseCommand& operator=(const BaseCommand&) = delete;

    virtual std::string RequestUri() = 0;
    virtual std::string PostData() { return {}; }
    virtual std::string FilePath() { return {}; }
    virtual void RenewResponse() {}
    virtual void SetContinue(bool) {}
    virtual std::shared_ptr<ResponseBase> ProcessPost() = 0;

    // Reads one reply into the command by its content type; device error replies become
    // failures with their error code.
    CgiParseResult ParseContent(const std::string& contentType, const std::string& body);

    rapidjson::Document jsonDocument;
    NameValueText nameValueText{0};
    pugi::xml_document xmlDocument;
    BaseParser* parser;
    std::string logPrefix;
    std::shared_ptr<ResponseBase> response;
    bool parseOnHttpError;
    bool acceptParseFailure;
    ErrorCode parseErrorCode = NoError;
    // Set while the request is written when it names no channel: the command is then
    // answered InvalidRequest and never sent.
    bool invalidChannel = false;
    // Set by a parser that met a count or number beyond its limit: the reply is refused
    // even by a command that otherwise goes on after a reply it cannot read.
    bool invalidValue = false;
    // "&Channel=<0-based channel>" for a channel id "1".."N"; any other id marks the command.
    void writeCgiChannel(std::ostream& out, const std::string& channelID);

private:
    ErrorCode parseFailureCode() const { return parseErrorCode != NoError ? parseErrorCode : InvalidRequest; }
    void parseJsonReply(const std::string& body, CgiParseResult& result);
    void parseXmlReply(const std::string& body, CgiParseResult& result);
    void parseTextReply(const std::string& body, CgiParseResult& result);
};

} // namespace Vantora::Device
