#include "CoreServiceConfig.h"

#include "Logging.h"
#include "OwnerOnly.h"
#include "TextCodec.h"
#include "database/SecretCipher.h"

#include <QDir>

#include <toml.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace Vantora::Core {
namespace {

constexpr const char* kPrefix = "[SERVICE] ";

// The pass phrase all installations shared before each had a key of its own (24
// characters): kept only so that values stored under it still read.
constexpr const char* kDefaultFormerManagementDatabaseKey = "Vn7#qT2!xR9$mK4@wL6^pZ3&";
constexpr const char* kFormerManagementDatabaseKeyVariable = "VANTORA_FORMER_MANAGEMENT_DB_KEY";
constexpr const char* kManagementDatabaseKeyVariable = "VANTORA_MANAGEMENT_DB_KEY";

constexpr const char* kDefaultIotHubUrl = "iothub.prod.vantoracloud.example:5000";
constexpr const char* kDefaultApiUrl = "api.prod.vantoracloud.example";
constexpr const char* kDefaultAuthUrl = "auth.prod.vantoracloud.example";
constexpr const char* kDefaultTurnUrl = "turn.prod.vantoracloud.example";

constexpr std::int32_t kDefaultLogLevel = 0;
constexpr std::int64_t kDefaultKeepAliveTime = 10;
constexpr bool kDefaultAllowRelay = false;

// [cloud] keys in the order they are read, with their defaults.
const std::pair<const char*, const char*> kCloudDefaults[] = {
    {"iothuburl", kDefaultIotHubUrl}, {"apiurl", kDefaultApiUrl}, {"authurl", kDefaultAuthUrl},
    {"turnurl", kDefaultTurnUrl},     {"port", "443"},            {"useSTUN", "true"},
    {"useTURN", "true"},              {"useNewCloudAPI", "true"},
};

// Exactly the lines of the file written when none exists.
std::string defaultFileText() {
    return fmt::format(
        "\n"
        "# a connection information of a Vantora Cloud \n"
        "# domain by environment: (develop: dev, QA: qa, Real: prod, Hofix: hf)\n"
        "# if useSTUN is true, you can use a P2P connection.\n"
        "# if useTURN is true, you can user a RELAY connection.   \n"
        "[cloud]\n"
        "iothuburl = \"{}\"\n"
        "apiurl = \"{}\"\n"
        "authurl = \"{}\"\n"
        "turnurl = \"{}\"\n"
        "port = \"443\"\n"
        "useSTUN = \"true\"\n"
        "useTURN = \"true\"\n"
        "useNewCloudAPI = \"true\"\n"
        "\n"
        "# loglevel: None = 0,App = 1,Fatal = 2, Error = 4, Debug = 8, Warn = 16, Info = 32,\n"
        "#           Print = 64, Cmd = 128, Sdk = 256, Profile= 512, eAll = 0xffff\n"
        "[linkora]\n"
        "loglevel=0\n"
        "\n"
        "[vxapideviceclient]\n"
        "keepalivetime=10\n"
        "allowRelay=false\n"
        "\n",
        kDefaultIotHubUrl, kDefaultApiUrl, kDefaultAuthUrl, kDefaultTurnUrl);
}

// The named table; null when the name is missing. A name holding something other than a
// table reads like an empty table.
const toml::value* findSection(const toml::value& root, const char* name, bool& present) {
    present = root.is_table() && root.contains(name);
    if (!present) {
        return nullptr;
    }
    const toml::value& section = root.at(name);
    return section.is_table() ? &section : nullptr;
}

const toml::value* findKey(const toml::value* section, const char* key) {
    if (section == nullptr || !section->contains(key)) {
        return nullptr;
    }
    return &section->at(key);
}

// [cloud] values are strings; a truth value or number written without quotes keeps its
// meaning instead of silently turning into the default.
std::optional<std::string> cloudText(const toml::value* section, const char* key) {
    const toml::value* v = findKey(section, key);
    if (v == nullptr) {
        return std::nullopt;
    }
    if (v->is_string()) {
        return v->as_string().str;
    }
    if (v->is_boolean()) {
        return std::string(v->as_boolean() ? "true" : "false");
    }
    if (v->is_integer()) {
        return std::to_string(v->as_integer());
    }
    return std::nullopt;
}

std::optional<std::int32_t> integer32(const toml::value* section, const char* key) {
    const toml::value* v = findKey(section, key);
    if (v == nullptr || !v->is_integer()) {
        return std::nullopt;
    }
    const auto value = v->as_integer();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<bool> boolean(const toml::value* section, const char* key) {
    const toml::value* v = findKey(section, key);
    if (v == nullptr) {
        return std::nullopt;
    }
    if (v->is_boolean()) {
        return v->as_boolean();
    }
    if (v->is_string()) {
        const QString text = QString::fromStdString(v->as_string().str).trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
            return true;
        }
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            return false;
        }
    }
    return std::nullopt;
}

std::string missingSection(const char* name) { return fmt::format("table [{}] not found", name); }

} // namespace

const QString CoreServiceConfig::CONFIG_NAME = QStringLiteral("coreservice_settings.conf");

const QString CoreServiceConfig::KEY_FILE_NAME = QStringLiteral("management.key");

QString CoreServiceConfig::ManagementDatabaseKey() {
    const QString configured = qEnvironmentVariable(kManagementDatabaseKeyVariable);
    return configured.isEmpty() ? FormerManagementDatabaseKey() : configured;
}

QString CoreServiceConfig::FormerManagementDatabaseKey() {
    const QString configured = qEnvironmentVariable(kFormerManagementDatabaseKeyVariable);
    return configured.isEmpty() ? QString::fromLatin1(kDefaultFormerManagementDatabaseKey) : configured;
}

QString CoreServiceConfig::InstallationKey(const QString& dataFolder) {
    const QString configured = qEnvironmentVariable(kManagementDatabaseKeyVariable);
    if (!configured.isEmpty()) {
        return configured;
    }
    if (dataFolder.isEmpty()) {
        return {};
    }
    return LoadOrCreateKeyFile(dataFolder + "/" + KEY_FILE_NAME);
}

void CoreServiceConfig::setDefaultCloudSection() {
    cloudSettings.clear();
    for (const auto& [key, value] : kCloudDefaults) {
        cloudSettings.emplace(key, value);
    }
}

void CoreServiceConfig::setDefaultLinkoraSection() { linkoraLogLevel = kDefaultLogLevel; }

void CoreServiceConfig::setDefaultVxapiDeviceClientSection() {
    keepAliveTime = kDefaultKeepAliveTime;
    allowRelay = kDefaultAllowRelay;
}

void CoreServiceConfig::setDefaultValue() {
    setDefaultCloudSection();
    linkoraLogLevel = kDefaultLogLevel;
}

bool CoreServiceConfig::writeDefaultValue(const std::string& path) {
    setDefaultCloudSection();
    linkoraLogLevel = kDefaultLogLevel;
    // Owner-only like every file of the data folder, whatever the umask.
    const int fd = Library::OpenOwnerOnly(path, O_WRONLY | O_TRUNC);
    if (fd < 0) {
        VLOG_ERROR(kPrefix, "Failed to write a defult config file. Path={}", path);
        return false;
    }
    const std::string text = defaultFileText();
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return written == text.size();
}

bool CoreServiceConfig::Read(const QString& folder) {
    const std::string path =
        QDir::toNativeSeparators(folder + QDir::separator() + CONFIG_NAME).toLocal8Bit().toStdString();
    VLOG_INFO(kPrefix, "CoreService Configuration Path={}", path);

    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in.is_open()) {
        std::error_code ec;
        const bool exists = std::filesystem::exists(path, ec) || ec;
        if (exists) {
            // Never replace a file that is there but unreadable: it may hold the operator's settings.
            VLOG_ERROR(kPrefix, "Failed to read a coreservice_settings.conf. Path={}, Exception={}", path,
                       "the file cannot be opened");
            setDefaultValue();
            return false;
        }
        if (writeDefaultValue(path)) {
            VLOG_INFO(kPrefix, "Writed a defult config.");
            return true;
        }
        VLOG_WARN(kPrefix, "Read a config in a memroy.");
        return false;
    }

    // Written 0644 by older versions.
    Library::MakeOwnerOnlyFile(path);
    // A TOML document is UTF-8 by definition; toml11 reads out of bounds on some malformed
    // sequences inside literal strings, so such a file is refused before it parses.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!Library::IsValidUtf8(text)) {
        VLOG_ERROR(kPrefix, "Failed to read a coreservice_settings.conf. Path={}, Exception={}", path,
                   "the file is not valid UTF-8");
        setDefaultValue();
        return false;
    }
    std::istringstream document(text);
    toml::value root;
    try {
        root = toml::parse(document, path);
    } catch (const std::exception& e) {
        VLOG_ERROR(kPrefix, "Failed to read a coreservice_settings.conf. Path={}, Exception={}", path, e.what());
        setDefaultValue();
        return false;
    }

    // Each table is read on its own: one missing table keeps its defaults and does not
    // stop the others from being read.
    bool complete = true;
    bool present = false;

    const toml::value* cloud = findSection(root, "cloud", present);
    if (!present) {
        VLOG_ERROR(kPrefix, "Failed to read a cloud section in a coreservice_settings.conf. Path={}, Exception={}",
                   path, missingSection("cloud"));
        setDefaultCloudSection();
        complete = false;
    } else {
        for (const auto& [key, fallback] : kCloudDefaults) {
            cloudSettings.emplace(key, cloudText(cloud, key).value_or(fallback));
        }
    }

    const toml::value* linkora = findSection(root, "linkora", present);
    if (!present) {
        VLOG_ERROR(kPrefix, "Failed to read a linkora section in a coreservice_settings.conf. Path={}, Exception={}",
                   path, missingSection("linkora"));
        complete = false;
    }
    linkoraLogLevel = integer32(linkora, "loglevel").value_or(kDefaultLogLevel);

    const toml::value* device = findSection(root, "vxapideviceclient", present);
    if (!present) {
        VLOG_ERROR(kPrefix,
                   "Failed to read a vxapideviceclient section in a coreservice_settings.conf. Path={}, Exception={}",
                   path, missingSection("vxapideviceclient"));
        complete = false;
    }
    keepAliveTime = integer32(device, "keepalivetime").value_or(static_cast<std::int32_t>(kDefaultKeepAliveTime));
    allowRelay = boolean(device, "allowRelay").value_or(kDefaultAllowRelay);

    if (!complete) {
        return false;
    }
    VLOG_INFO(kPrefix, "Successfully read a coreservice configuration.");
    return true;
}

} // namespace Vantora::Core
