// The manual tab's table and the P2P registration over the real bridge on the scripted
// service: runs by type, range, port and registered host, their refusals, replies, stale
// replies of a replaced run, the highlight rules of this table, and logs without passwords.
#include "DiscoveryTestData.h"

#include "ViewModel/Setup/Device/AutoDiscoveryViewModel.h"
#include "ViewModel/Setup/Device/ManualDiscoveryViewModel.h"

#include "LogCapture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <map>

namespace Vantora::Test::Discovery {
namespace {

using Core::AddDeviceRequest;
using Model = ManualDiscoveryViewModel;

void AnswerAddDevice(std::map<std::string, ErrorCode> codes) {
    ScriptedBridge::Service().Answer("AddDevice", [codes](const std::shared_ptr<RequestBase>& request) {
        auto answer = std::make_shared<ResponseBase>();
        // The code is chosen by the request's host, and hosts not listed succeed, so a test names
        // just the ones that should fail.
        const auto found = codes.find(std::static_pointer_cast<AddDeviceRequest>(request)->connectionInfo.host);
        answer->errorCode = found == codes.end() ? NoError : found->second;
        return std::vector<std::shared_ptr<ResponseBase>>{answer};
    });
}

// The cache is emptied and AddDevice set to succeed before each test; a test that needs registered
// devices or failures replaces these before the run they are meant for. The mark is taken as the
// fixture is built, so calls counts from the start of the test.
class ManualDiscovery : public ::testing::Test {
protected:
    void SetUp() override {
        Registered({});
        AnswerAddDevice({});
    }
    void TearDown() override { ScriptedBridge::Settle(); }

    CallMark calls;
    Model model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

struct RunCase {
    const char* type;
    const char* host;
    const char* end;
    const char* port;
    const char* hosts;     // the Ip column
    const char* portCells; // the Port column
    Device::ConnectionType connectionType;
    bool ssl;
    int sslPort;
};

TEST_F(ManualDiscovery, EveryTypeOfRunFillsItsTableAndSendsItsDevices) {
    // A range counts both ends: 10 to 12 gives three rows, equal ends give one, and an end below
    // the start gives an empty table and no request. With SSL the port also becomes sslPort,
    // otherwise that stays 443. A product ID run leaves the Port cell empty but still sends port
    // 80. The unknown type Other is treated as a URL.
    const RunCase cases[] = {
        {"IP", "192.168.0.5", "192.168.0.5", "80", "192.168.0.5", "80", Device::StaticIp, false, 443},
        {"IP", "192.168.0.10", "192.168.0.12", "8000", "192.168.0.10,192.168.0.11,192.168.0.12", "8000,8000,8000",
         Device::StaticIp, false, 443},
        {"IP", "192.168.0.5", "192.168.0.4", "80", "", "", Device::StaticIp, false, 443},
        {"IP+SSL", " 192.168.0.7 ", "192.168.0.7", "8443", "192.168.0.7", "8443", Device::StaticIp, true, 8443},
        {"URL", " cam.example.test ", "", "8080", "cam.example.test", "8080", Device::Url, false, 443},
        {"URL+SSL", "cam.example.test", "", "8443", "cam.example.test", "8443", Device::Url, true, 8443},
        {"DDNS/P2P", " PIVRA_0001 ", "", "80", "PIVRA_0001", "", Device::DdnsOrP2P, false, 443},
        {"Other", "host.test", "", "81", "host.test", "81", Device::Url, false, 443},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.host << " " << c.end);
        CallMark run;
        // The ID and password are given with outer spaces, and the requests below must carry them
        // trimmed, as with the hosts in the table.
        model.startRegister(c.type, " admin ", "Secret#1 ", c.host, c.end, c.port);
        EXPECT_EQ(Column(model, Model::ManualRegisterIp), c.hosts);
        EXPECT_EQ(Column(model, Model::ManualRegisterPort), c.portCells);
        const auto requests = run.Requests<AddDeviceRequest>("AddDevice");
        // Requests and rows must match one to one, since the loop below pairs request i with view
        // row i. The assertion stops the test here if they don't, before a wrong row is read.
        ASSERT_EQ(static_cast<int>(requests.size()), model.rowCount());
        for (std::size_t i = 0; i < requests.size(); ++i) {
            const auto& info = requests[i]->connectionInfo;
            EXPECT_EQ(QString::fromStdString(info.host), model.data(model.index(int(i), 0)).toString());
            EXPECT_EQ(info.connectionType, c.connectionType);
            EXPECT_EQ(info.port, QString(c.port).toInt());
            EXPECT_EQ(info.isSSL, c.ssl);
            EXPECT_EQ(info.sslPort, c.sslPort);
            EXPECT_EQ(info.user, "admin");
            EXPECT_EQ(info.password, "Secret#1");
            EXPECT_EQ(info.rtspPort, 554);
            EXPECT_FALSE(requests[i]->registerIfUnauthorized);
            EXPECT_EQ(requests[i]->deviceID.size(), 36u);
        }
        ScriptedBridge::Settle();
        QStringList success;
        for (int row = 0; row < model.rowCount(); ++row) {
            success << "Success";
        }
        EXPECT_EQ(Column(model, Model::ManualRegisterStatus), success.join(','));
    }
}

TEST_F(ManualDiscovery, RunsThatCannotBeRightAreRefusedAndSendNothing) {
    struct Case {
        const char* type;
        const char* id;
        const char* password;
        const char* host;
        const char* end;
        const char* port;
        const char* message;
    };
    const Case cases[] = {
        {"IP", "", "pw", "192.168.0.5", "192.168.0.5", "80", "Please check Id and Password."},
        {"IP", "admin", " ", "192.168.0.5", "192.168.0.5", "80", "Please check Id and Password."},
        {"DDNS/P2P", "admin", "pw", " ", "", "80", "Please check product ID."},
        {"IP", "admin", "pw", "192.168.0.5", "192.168.0.5", "", "Please check port."},
        {"IP", "admin", "pw", "192.168.0.5", "192.168.0.5", "0", "Please check port."},
        {"DDNS/P2P", "admin", "pw", "PIVRA_1", "", "0", "Please check port."},
        {"IP", "admin", "pw", "192.168.0.5", "192.168.1.9", "80", "Please check IP address."},
        {"IP", "admin", "pw", "192.168.0.5", "10.0.0.9", "80", "Please check IP address."},
        {"IP+SSL", "admin", "pw", "192.168.0", "192.168.0.9", "80", "Please check IP address."},
        {"IP", "admin", "pw", "192.168.0.5", "", "80", "Please check IP address."},
        {"URL", "admin", "pw", "", "", "80", "Please check address."},
        {"URL+SSL", "admin", "pw", " ", "", "443", "Please check address."},
    };
    // A good run first gives the table a row, so the check at the end can see that refused runs
    // leave it alone. The mark is set after it, so its request is not counted.
    model.startRegister("IP", "admin", "pw", "192.168.0.1", "192.168.0.1", "80");
    ScriptedBridge::Settle();
    QSignalSpy refused(&model, &Model::registerRefused);
    CallMark after;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.host << " " << c.end << " " << c.port);
        // The question and the start must agree: registerRefusal returns the text without starting
        // anything, and startRegister emits that same text once.
        EXPECT_EQ(model.registerRefusal(c.type, c.id, c.password, c.host, c.end, c.port), c.message);
        refused.clear();
        model.startRegister(c.type, c.id, c.password, c.host, c.end, c.port);
        ASSERT_EQ(refused.size(), 1);
        EXPECT_EQ(refused[0][0].toString(), c.message);
    }
    EXPECT_EQ(after.Of("AddDevice").size(), 0u);
    EXPECT_EQ(Column(model, Model::ManualRegisterIp), "192.168.0.1"); // the last run's table stays
    EXPECT_EQ(model.p2pRegisterRefusal("PIVRA_1", "", "pw"), "Please check Id and Password.");
    EXPECT_EQ(model.p2pRegisterRefusal(" ", "admin", "pw"), "Please check product ID.");
    EXPECT_EQ(model.p2pRegisterRefusal("PIVRA_1", "admin", "pw"), "");
}

TEST_F(ManualDiscovery, RegisteredAddressesAreNotSentAgainAndRepliesWriteTheirRows) {
    Registered({{"", "192.168.0.11", 80}, {"", "cam.example.test", 80}});
    AnswerAddDevice({{"192.168.0.12", NetworkError}});
    model.startRegister("IP", "admin", "pw", "192.168.0.10", "192.168.0.12", "80");
    EXPECT_EQ(Column(model, Model::ManualRegisterStatus), "Registering,Already Registered,Registering");
    ScriptedBridge::Settle();
    // The second request belongs to the third row, because the middle one was skipped. Its failure
    // has to land in row 2, so a reply must keep its row and not be counted off by request order.
    EXPECT_EQ(Column(model, Model::ManualRegisterStatus), "Success,Already Registered,Network error");
    const auto requests = calls.Requests<AddDeviceRequest>("AddDevice");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]->connectionInfo.host, "192.168.0.10");
    EXPECT_EQ(requests[1]->connectionInfo.host, "192.168.0.12");
    // Another port is another device; a URL is never checked against the registered ones.
    model.startRegister("IP", "admin", "pw", "192.168.0.11", "192.168.0.11", "8080");
    model.startRegister("URL", "admin", "pw", "cam.example.test", "", "80");
    EXPECT_EQ(calls.Of("AddDevice").size(), 4u);
    ScriptedBridge::Settle();
    // The URL run replaced the table of the port run, so one row is left.
    EXPECT_EQ(Column(model, Model::ManualRegisterStatus), "Success");
    EXPECT_EQ(model.translate(QStringLiteral("Already Registered")), "Already Registered");
}

TEST_F(ManualDiscovery, RepliesOfAReplacedRunAreDropped) {
    AnswerAddDevice({{"192.168.0.5", NetworkError}});
    // Holding the answers lets the second run start while the first is still open, so both runs
    // have a reply due for row 0.
    ScriptedBridge::Service().Hold("AddDevice");
    model.startRegister("IP", "admin", "pw", "192.168.0.5", "192.168.0.5", "80");
    model.startRegister("IP", "admin", "pw", "192.168.0.6", "192.168.0.7", "80");
    QStringList shown; // the status column after every change
    QObject context;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &context,
                     [&] { shown << Column(model, Model::ManualRegisterStatus); });
    ScriptedBridge::Service().ReleaseHeld("AddDevice");
    ScriptedBridge::Settle();
    // The first run's failure for its row 0 never reaches the second run's row 0.
    EXPECT_EQ(Column(model, Model::ManualRegisterIp), "192.168.0.6,192.168.0.7");
    EXPECT_EQ(shown.join(" / "), "Success,Registering / Success,Success");

    ScriptedBridge::Service().Hold("AddDevice");
    model.startRegister("IP", "admin", "pw", "192.168.0.5", "192.168.0.5", "80");
    // After reset there is no row 0 for the held reply to write to, so it has to be dropped and
    // the table must stay empty.
    model.reset();
    ScriptedBridge::Service().ReleaseHeld("AddDevice");
    ScriptedBridge::Settle();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(ManualDiscovery, HighlightAnnouncesOnlyItsRowAndThreeColumnsAndNothingHovers) {
    model.startRegister("IP", "admin", "pw", "192.168.0.9", "192.168.0.11", "80");
    ScriptedBridge::Settle();
    Announced announced(model);
    struct Step {
        int row;
        int modifiers;
        const char* announced;
    };
    // Shift extends from row 0 to row 2 and announces all three; Control changes row 1 alone. Row
    // -1 clears the highlight and announces rows 0 to 2, and a second clear changes nothing and
    // stays silent. The 256 is Qt::UserRole.
    const Step steps[] = {
        {0, 0, "row data 0,0-0,2 r256"},
        {2, Qt::ShiftModifier, "row data 0,0-2,2 r256"},
        {1, Qt::ControlModifier, "row data 1,0-1,2 r256"},
        {-1, 0, "row data 0,0-2,2 r256"},
        {-1, 0, ""},
    };
    for (const Step& step : steps) {
        model.setHighlightRow(step.row, step.modifiers);
        EXPECT_EQ(announced.take(), step.announced) << step.row;
    }
    model.setHoveredRow(1, true);
    EXPECT_EQ(announced.take(), "");
    EXPECT_FALSE(model.data(model.index(1, 0), SetupTableModel::HoveredRole).isValid());
    model.setCheckState(0, false);
    model.setAllCheckState(true);
    // The check calls leave the selection at zero: rows of this table can't be ticked.
    EXPECT_EQ(model.selectedRowCount(), 0);
    EXPECT_EQ(Column(model, Model::ManualRegisterIp), "192.168.0.9,192.168.0.10,192.168.0.11");

    // Every column sorts as text, and the highlight goes with its row.
    model.setHighlightRow(2, 0); // 192.168.0.11
    model.sort(Model::ManualRegisterIp, Qt::AscendingOrder);
    EXPECT_EQ(Column(model, Model::ManualRegisterIp), "192.168.0.10,192.168.0.11,192.168.0.9");
    EXPECT_EQ(model.highlightRow(), 1);
    EXPECT_TRUE(model.data(model.index(1, 0), SetupTableModel::HighlightRole).toBool());

    // An empty cell shows as empty text, not as nothing.
    model.startRegister("DDNS/P2P", "admin", "pw", "PIVRA_1", "", "80");
    const QVariant port = model.data(model.index(0, Model::ManualRegisterPort));
    EXPECT_TRUE(port.isValid());
    EXPECT_EQ(port.toString(), "");
    EXPECT_EQ(GetLastOctet("10.1.2.34"), 34);
    EXPECT_EQ(GetLastOctet("10.1.2"), -1);
}

TEST_F(ManualDiscovery, P2pRegistrationMakesNoRowAndReportsOnlyFailures) {
    QSignalSpy failed(&model, &Model::connectFailDevice);
    model.startP2pRegister(" PIVRA_0042 ", " admin ", " Secret#1 ");
    ScriptedBridge::Settle();
    // Success is silent: no signal and no row, so the recorded request is what shows that the
    // registration was sent.
    EXPECT_EQ(failed.size(), 0);
    AnswerAddDevice({{"PIVRA_0043", CloudP2PInfoFailed}});
    model.startP2pRegister("PIVRA_0043", "admin", "Secret#1");
    ScriptedBridge::Settle();
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0][0].toString(), QString::fromStdString(responseErrorText(CloudP2PInfoFailed)));
    EXPECT_EQ(model.rowCount(), 0);
    const auto requests = calls.Requests<AddDeviceRequest>("AddDevice");
    ASSERT_EQ(requests.size(), 2u);
    const auto& info = requests[0]->connectionInfo;
    EXPECT_EQ(info.connectionType, Device::DdnsOrP2P);
    EXPECT_EQ(info.host, "PIVRA_0042");
    EXPECT_EQ(info.user, "admin");
    EXPECT_EQ(info.password, "Secret#1");
    // The P2P call takes no port or SSL choice; the request carries port 80 and no SSL.
    EXPECT_EQ(info.port, 80);
    EXPECT_FALSE(info.isSSL);
}

// Every registration flow of both tables with one password, which no log line may hold.
TEST(DiscoveryLogs, NoFlowLogsItsPassword) {
    const std::string password = "Pw-7f3e-never-logged";
    const QString qPassword = QString::fromStdString(password);
    Registered({});
    AnswerAddDevice({{"10.0.0.2", NetworkError}});
    LogCapture log;
    {
        // Declared before the table, so it is destroyed after it: the delay function handed over
        // below points back into this object.
        HeldDelays delays;
        AutoDiscoveryViewModel table;
        table.setDelay(delays.delay());
        DiscoveryDeviceInfo a = Recorder("00:00:00:00:00:0a", "10.0.0.1");
        a.supportPasswordEncryption = true;
        a.nonce = "n1";
        ScriptScans({{{a, Recorder("00:00:00:00:00:0b", "10.0.0.2")}}, {{a}}});
        table.startDiscovery();
        ScriptedBridge::Settle();
        table.setAllCheckState(true);
        table.startRegister("admin", qPassword);
        table.startInitPasswordSetting(qPassword);
        table.startIpSetting(false, "admin", qPassword, "80", "10.0.0.20", "255.255.255.0", "10.0.0.254");
        // Each round works off answers and then lets one 500 ms pause run, which may lead to
        // further requests. The result is ignored because a round may find no pause waiting.
        for (int i = 0; i < 8; ++i) {
            ScriptedBridge::Settle();
            delays.runFirst(500);
        }
        ScriptedBridge::Settle();
        ScriptScans({{{Recorder("00:00:00:00:00:0c", "10.0.0.3")}}});
        table.startDiscoveryAndRegister("Nvr", "admin", qPassword);
        ScriptedBridge::Settle();
        // Waits up to ten seconds for work on the global pool, so that the Settle after it comes
        // when that work is over.
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
        ScriptedBridge::Settle();
    }
    {
        Model manual;
        manual.startRegister("IP+SSL", "admin", qPassword, "10.0.0.1", "10.0.0.2", "443");
        manual.startRegister("URL", "admin", qPassword, "cam.example.test", "", "80");
        manual.startP2pRegister("PIVRA_1", "admin", qPassword);
        ScriptedBridge::Settle();
    }
    // These come first because an empty log would also hold no password: the lines prove that the
    // flows ran and were captured.
    ASSERT_TRUE(log.Contains("startIpSetting"));
    ASSERT_TRUE(log.Contains("onDeviceDiscoveryRegister() ip:10.0.0.3"));
    ASSERT_TRUE(log.Contains("startP2pRegister productId:PIVRA_1 id:admin"));
    EXPECT_FALSE(log.Contains(password)) << log.Text();
}

} // namespace
} // namespace Vantora::Test::Discovery
