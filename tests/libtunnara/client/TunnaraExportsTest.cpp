// What the shared library offers its embedder: exactly the flat API and the type identity
// of the exception that crosses it.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

namespace {

std::set<std::string> ExportedNames(const std::string& library, std::string& error) {
    std::set<std::string> names;
    const std::string command = "nm -D --defined-only -C '" + library + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        error = "cannot run nm";
        return names;
    }
    char line[4096];
    while (std::fgets(line, sizeof(line), pipe)) {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
            text.pop_back();
        }
        // "<address> <type> <name>"; a C++ name keeps its scope but not its parameters.
        const size_t first = text.find(' ');
        const size_t second = first == std::string::npos ? first : text.find(' ', first + 1);
        if (second == std::string::npos) {
            error += text + "\n";
            continue;
        }
        std::string name = text.substr(second + 1);
        if (name.compare(0, 8, "typeinfo") != 0) {
            name = name.substr(0, name.find('('));
        }
        names.insert(name);
    }
    if (::pclose(pipe) != 0) {
        error += "nm failed";
    }
    return names;
}

TEST(TunnaraExports, SharedLibraryExportsExactlyTheFlatApi) {
    const std::set<std::string> expected = {
        // the client program's API
        "TUNNARA_SetLogLevel", "TUNNARA_Open", "TUNNARA_Close", "TUNNARA_GetDeviceInfo", "TUNNARA_GetConnectionType",
        "TUNNARA_StartServer", "TUNNARA_StopServer", "TUNNARA_IsAlive", "TUNNARA_Reconnect",
        // the session API
        "Vesko_OpenHandle", "Vesko_OpenHandle_C", "Vesko_CloseHandle", "Vesko_OpenConnection",
        "Vesko_OpenConnectionEx", "Vesko_CloseConnection", "Vesko_GetDeviceInfo", "Vesko_Write", "Vesko_Read",
        "Vesko_Select", "Vesko_GetConnectionType", "Vesko_IsAlive", "Vesko_IsBusy", "Vesko_GetSessionIDs",
        "Vesko_GetTurnServerAddress", "Vesko_StopForcibly", "Vesko_ToMac", "Vesko_ToUid", "Vesko_ToUid2",
        "Vesko_ToMac_C", "Vesko_ToUid_C", "Vesko_GetAvailableLocalIP", "Vesko_GetAvailableLocalIP_C",
        // the logger
        "VeskoLogger_LogSetLevel",
        // the peer SDK: handle and IoT hub, device connector and channels
        "PIVRA_Initialize", "PIVRA_Finalize", "PIVRA_ConnectIotHub", "PIVRA_DisconnectIotHub",
        "PIVRA_IsIotHubConnected", "PIVRA_Subscribe", "PIVRA_Unsubscribe", "PIVRA_Publish", "PIVRA_ConnectDevice",
        "PIVRA_DisconnectDevice", "PIVRA_StartDevice", "PIVRA_StopDevice", "PIVRA_GetConnectionType",
        "PIVRA_OpenChannel", "PIVRA_CloseChannel", "PIVRA_SetRecvMessageCB", "PIVRA_SetDataChannelStateCB",
        "PIVRA_WriteChannel", "PIVRA_GetChannelState", "PIVRA_IsBusy",
        // the exception the embedder catches by type
        "typeinfo for tavosip::Exception_t", "typeinfo name for tavosip::Exception_t",
        // the SDK's send-buffer bounds
        "pivrasdk::MAX_SEND_BUFFER_SIZE_", "pivrasdk::BUSY_SEND_BUFFER_SIZE_",
    };
    std::string error;
    const std::set<std::string> exported = ExportedNames(TUNNARA_SHARED_LIBRARY, error);
    ASSERT_TRUE(error.empty()) << error;
    for (const auto& name : expected) {
        EXPECT_TRUE(exported.count(name)) << "not exported: " << name;
    }
    for (const auto& name : exported) {
        EXPECT_TRUE(expected.count(name)) << "exported beyond the API: " << name;
    }
}

TEST(TunnaraExports, SendBufferBoundsCarryTheirValues) {
    struct Case {
        const char* mangled;
        uint64_t value;
    };
    const Case cases[] = {
        {"_ZN8pivrasdk21MAX_SEND_BUFFER_SIZE_E", 0xC00000},
        {"_ZN8pivrasdk22BUSY_SEND_BUFFER_SIZE_E", 0x200000},
    };
    // Kept loaded to the end of the run: unloading would strand what its static objects hold.
    void* library = ::dlopen(TUNNARA_SHARED_LIBRARY, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    ASSERT_NE(library, nullptr) << ::dlerror();
    for (const auto& c : cases) {
        const auto* symbol = static_cast<const uint64_t*>(::dlsym(library, c.mangled));
        ASSERT_NE(symbol, nullptr) << c.mangled;
        EXPECT_EQ(*symbol, c.value) << c.mangled;
    }
}

} // namespace
