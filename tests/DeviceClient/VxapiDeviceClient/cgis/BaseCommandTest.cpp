#include "BaseCommand.h"
#include "BoundedJson.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace Vantora;
using namespace Vantora::Device;

// A command of each parser kind; the parse entries accept when the reply holds "ok".
class IniCommand : public BaseCommand, public IniParser {
public:
    IniCommand() : BaseCommand(static_cast<IniParser*>(this), "[TEST] ", std::make_shared<ResponseBase>(), false, false) {}
    std::string RequestUri() override { return {}; }
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseIni(const NameValueText& text) override {
        seen = text.getString("State");
        return text.getString("State") == "ok";
    }
    std::string seen;
};

class JsonCommand : public BaseCommand, public JsonParser {
public:
    JsonCommand() : BaseCommand(static_cast<JsonParser*>(this), "[TEST] ", std::make_shared<ResponseBase>(), false, false) {}
    std::string RequestUri() override { return {}; }
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseJson(const rapidjson::Document& document) override {
        return document.HasMember("State") && document["State"] == "ok";
    }
};

class XmlCommand : public BaseCommand, public XmlParser {
public:
    XmlCommand() : BaseCommand(static_cast<XmlParser*>(this), "[TEST] ", std::make_shared<ResponseBase>(), false, false) {}
    std::string RequestUri() override { return {}; }
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseXml(const pugi::xml_document& document) override {
        if (!document.child("ok")) {
            parseErrorCode = NotSupportedDevice;
            return false;
        }
        return true;
    }
};

class JpegCommand : public BaseCommand, public JpegParser {
public:
    JpegCommand() : BaseCommand(static_cast<JpegParser*>(this), "[TEST] ", std::make_shared<ResponseBase>(), false, false) {}
    std::string RequestUri() override { return {}; }
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
    bool parseJpeg(const std::string& body) override { return body.compare(0, 2, "\xff\xd8") == 0; }
};

class PlainCommand : public BaseCommand {
public:
    PlainCommand() : BaseCommand(nullptr, "[TEST] ", std::make_shared<ResponseBase>(), false, false) {}
    std::string RequestUri() override {
        std::ostringstream out;
        writeCgiPath(out, "security", "users", "update");
        writeCgiParameter(out, "UserID", "admin");
        writeCgiParameter(out, "Password", "a&Enable=True b%");
        return out.str();
    }
    std::shared_ptr<ResponseBase> ProcessPost() override { return nullptr; }
};

TEST(BaseCommand, WritesThePathAndEncodesEachValueOnItsOwn) {
    PlainCommand command;
    EXPECT_EQ(command.RequestUri(),
              "/qjx-cgi/security.cgi?msubmenu=users&action=update&UserID=admin&Password=a%26Enable%3dTrue%20b%25");
}

TEST(BaseCommand, ParsesRepliesByContentType) {
    const std::string ng702 = "NG\r\nError Code: 702\r\nError Details\r\nMenu in use\r\n";
    struct Case {
        const char* name;
        std::shared_ptr<BaseCommand> command;
        const char* contentType;
        std::string body;
        bool isSuccess;
        int code;
        const char* details;
        ErrorCode errorCode;
    } const cases[] = {
        {"ini accepted", std::make_shared<IniCommand>(), "text/plain", "State=ok\r\n", true, 0, "", NoError},
        {"ini refused", std::make_shared<IniCommand>(), "", "State=bad\r\n", false, 0, "", InvalidRequest},
        {"ng 702", std::make_shared<IniCommand>(), "text/plain", ng702, false, 702, "Menu in use", SystemMenuUsed},
        {"ng 600", std::make_shared<PlainCommand>(), "text/plain", "NG\nError Code: 600\nError Details\nBad\n", false,
         600, "Bad", InvalidRequest},
        // A refusal without an error code is still a failure.
        {"ng without code", std::make_shared<PlainCommand>(), "text/plain", "NG\r\nError Code: 600\r\n", false, 0, "",
         InvalidRequest},
        {"ng unreadable code", std::make_shared<PlainCommand>(), "text/plain", "NG\r\nError Code: x\r\nError Details\r\nD\r\n",
         false, 0, "D", InvalidRequest},
        {"three bytes NG is text", std::make_shared<IniCommand>(), "text/plain", "NG\n", false, 0, "", InvalidRequest},
        {"plain text to a plain command", std::make_shared<PlainCommand>(), "text/html", "whatever", true, 0, "", NoError},
        {"json with charset", std::make_shared<JsonCommand>(), "application/json; charset=utf-8", R"({"State":"ok"})",
         true, 0, "", NoError},
        {"json parse error", std::make_shared<JsonCommand>(), "application/json", "{", false, 0, "json parse error..",
         InvalidRequest},
        {"json empty", std::make_shared<PlainCommand>(), "application/json", "", false, 0, "json parse error..",
         InvalidRequest},
        {"json fail 702", std::make_shared<PlainCommand>(), "application/json",
         R"({"Response":"Fail","Error":{"Code":702,"Details":"In use"}})", false, 702, "In use", SystemMenuUsed},
        {"json fail without code", std::make_shared<JsonCommand>(), "application/json",
         R"({"Response":"Fail","Error":{"Details":7}})", false, 0, "", InvalidRequest},
        {"json fail with odd types", std::make_shared<JsonCommand>(), "application/json",
         R"({"Response":"Fail","Error":"Code"})", false, 0, "", InvalidRequest},
        {"json other response runs the parser", std::make_shared<JsonCommand>(), "application/json",
         R"({"Response":"Success","State":"ok"})", true, 0, "", NoError},
        {"json array root", std::make_shared<JsonCommand>(), "application/json", "[1,2]", false, 0, "", InvalidRequest},
        {"xml", std::make_shared<XmlCommand>(), "text/xml; charset=utf-8", "<ok/>", true, 0, "", NoError},
        {"application/xml is xml", std::make_shared<XmlCommand>(), "application/xml", "<ok/>", true, 0, "", NoError},
        {"xml refused with the parser's code", std::make_shared<XmlCommand>(), "text/xml", "<other/>", false, 0, "",
         NotSupportedDevice},
        {"xml that does not load", std::make_shared<XmlCommand>(), "text/xml", "<ok>", false, 0,
         "Can not load xml response", InvalidRequest},
        // An xml or json command reads its reply by content, whatever the label.
        {"xml labelled text/plain", std::make_shared<XmlCommand>(), "text/plain", "<ok/>", true, 0, "", NoError},
        {"no xml to an xml command", std::make_shared<XmlCommand>(), "text/plain", "State=ok\r\n", false, 0,
         "Can not load xml response", InvalidRequest},
        {"refusal to an xml command", std::make_shared<XmlCommand>(), "text/plain", ng702, false, 702, "Menu in use",
         SystemMenuUsed},
        {"json labelled text/html", std::make_shared<JsonCommand>(), "text/html", R"({"State":"ok"})", true, 0, "",
         NoError},
        {"no json to a json command", std::make_shared<JsonCommand>(), "", "State=ok", false, 0, "json parse error..",
         InvalidRequest},
        // Past the size and depth bounds a reply is a parse error, never a crash.
        {"json nested too deep", std::make_shared<JsonCommand>(), "application/json",
         std::string(200000, '[') + std::string(200000, ']'), false, 0, "json parse error..", InvalidRequest},
        {"json too large", std::make_shared<JsonCommand>(), "application/json",
         R"({"State":"ok"})" + std::string(Library::kMaxJsonSize, ' '), false, 0, "json parse error..", InvalidRequest},
        {"xml too large", std::make_shared<XmlCommand>(), "text/xml", "<ok/>" + std::string(Library::kMaxXmlSize, ' '),
         false, 0, "Can not load xml response", InvalidRequest},
        {"octet stream", std::make_shared<IniCommand>(), "application/octet-stream", "NG\r\n\r\n", true, 0, "", NoError},
        {"jpeg", std::make_shared<JpegCommand>(), "image/jpeg", "\xff\xd8\xff", true, 0, "", NoError},
        {"not a jpeg", std::make_shared<JpegCommand>(), "image/jpeg", "GIF8", false, 0, "", InvalidRequest},
        {"jpeg without a jpeg parser", std::make_shared<IniCommand>(), "image/jpeg", "x", true, 0, "", NoError},
    };
    for (const auto& c : cases) {
        const auto result = c.command->ParseContent(c.contentType, c.body);
        EXPECT_EQ(result.isSuccess, c.isSuccess) << c.name;
        EXPECT_EQ(result.code, c.code) << c.name;
        EXPECT_EQ(result.details, c.details) << c.name;
        EXPECT_EQ(result.errorCode, c.errorCode) << c.name;
    }
}

TEST(BaseCommand, EachParseSeesOnlyItsOwnReply) {
    IniCommand command;
    EXPECT_TRUE(command.ParseContent("text/plain", "State=ok\r\nExtra=1\r\n").isSuccess);
    EXPECT_FALSE(command.ParseContent("text/plain", "Other=1\r\n").isSuccess);
    EXPECT_EQ(command.seen, "");
    EXPECT_FALSE(command.nameValueText.getStringValue("Extra").has_value());
    EXPECT_EQ(command.nameValueText.getString("Other"), "1");
}

} // namespace
