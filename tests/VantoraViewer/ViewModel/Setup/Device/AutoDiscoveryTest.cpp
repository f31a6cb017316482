// The automatic tab's table over the real bridge on the scripted service: scan batches to
// rows, conflicts and counts, cancelled scans, the highlight, hover, check and sort rules,
// registration, first passwords and the paced IP change on held pauses.
#include "DiscoveryTestData.h"

#include "ViewModel/Setup/Device/AutoDiscoveryViewModel.h"
#include "ViewModel/Setup/Device/DiscoveryAddress.h"

#include "LogCapture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

namespace Vantora::Test::Discovery {
namespace {

using Core::AddDeviceRequest;
using Core::InitDevicePasswordRequest;
using Core::IpSettingDeviceRequest;
using Model = AutoDiscoveryViewModel;

// Held as plain ints because the step table stores modifiers as ints, where 0 means none.
constexpr int kShift = Qt::ShiftModifier;
constexpr int kControl = Qt::ControlModifier;

// Answers the operation with the code given for the request's device (by host or MAC).
void AnswerByDevice(const std::string& operation, std::map<std::string, ErrorCode> codes) {
    // The handler runs later, when a request arrives, so it keeps its own copies of the operation
    // and the codes.
    ScriptedBridge::Service().Answer(operation, [operation, codes](const std::shared_ptr<RequestBase>& request) {
        std::string key;
        if (operation == "AddDevice") {
            // An AddDevice request from this model leaves its MAC address empty, so the host is
            // the key here; the other two operations are told apart by MAC.
            key = std::static_pointer_cast<AddDeviceRequest>(request)->connectionInfo.host;
        } else if (operation == "InitDevicePassword") {
            key = std::static_pointer_cast<InitDevicePasswordRequest>(request)->macAddress;
        } else {
            key = std::static_pointer_cast<IpSettingDeviceRequest>(request)->macAddress;
        }
        std::shared_ptr<ResponseBase> answer = operation == "IpSettingDevice"
                                                   ? std::make_shared<Core::IpSettingDeviceResponse>()
                                                   : std::make_shared<ResponseBase>();
        const auto found = codes.find(key);
        // A device missing from the map gets NoError, so an empty map makes the operation succeed
        // for every device.
        answer->errorCode = found == codes.end() ? NoError : found->second;
        return std::vector<std::shared_ptr<ResponseBase>>{answer};
    });
}

// Gives the highlighted rows as text such as "3,4,5", or an empty string when there are none.
QString Highlighted(const SetupTableModel& model) {
    QStringList rows;
    for (int row : model.getHighlightRows()) {
        rows << QString::number(row);
    }
    return rows.join(',');
}

// Runs one model against the shared scripted service with its pauses held, so no case waits for
// real time. The model is declared after the delays it uses and before the tester that watches it;
// destruction in reverse order then keeps each alive as long as it is needed.
class AutoDiscovery : public ::testing::Test {
protected:
    void SetUp() override {
        // The scripted service is reached through static calls and outlives a case, so the
        // registered devices and the answers are put back to a known state first: nothing
        // registered, everything succeeding.
        Registered({});
        AnswerByDevice("AddDevice", {});
        AnswerByDevice("InitDevicePassword", {});
        AnswerByDevice("IpSettingDevice", {});
        model.setDelay(delays.delay());
    }
    void TearDown() override {
        // Answers still queued for a model of this test are dropped with it.
        ScriptedBridge::Settle();
    }
    // One clearing scan of these batches, run to its end.
    void Scan(std::vector<std::vector<DiscoveryDeviceInfo>> batches) {
        // The nesting is scans, then batches, then devices; this scripts a single scan.
        ScriptScans({std::move(batches)});
        model.startDiscovery();
        ScriptedBridge::Settle();
    }
    void CheckRows(std::initializer_list<int> viewRows) {
        for (int row : viewRows) {
            // The second argument is the state the box shows when clicked, so false checks the
            // row. A row that is already checked stays checked.
            model.setCheckState(row, false);
        }
    }

    CallMark calls;
    HeldDelays delays;
    Model model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// The first batch gives one row: the camera is no recorder and 0f is already registered. The
// second repeats MAC 0a with another address, which is ignored, and adds four rows. The last,
// empty batch ends the scan, and only then are conflicts judged.
TEST_F(AutoDiscovery, BatchesListUnregisteredRecordersOnceAndTheFinalAnswerMarksConflictsAndCounts) {
    Registered({{"00:00:00:00:00:0f", "10.0.0.15", 80}});
    DiscoveryDeviceInfo a = Recorder("00:00:00:00:00:0a", "10.0.0.5");
    a.passwordReset = true;
    DiscoveryDeviceInfo moved = a;
    moved.ipAddress = "10.0.0.99";
    DiscoveryDeviceInfo e = Recorder("00:00:00:00:00:0e", "10.0.0.7");
    // With https its port is 443, so it does not clash with the two recorders on port 80 of the
    // same address. A conflict needs both address and port to match.
    e.isHttps = true;
    ScriptScans({{{a, Camera("00:00:00:00:00:0c", "10.0.0.9"), Recorder("00:00:00:00:00:0f", "10.0.0.15")},
                  {moved, Recorder("00:00:00:00:00:0b", "10.0.0.7"), Recorder("00:00:00:00:00:0d", "10.0.0.7"), e,
                   Recorder("00:00:00:00:00:01", "10.0.0.5")},
                  {}}});
    QSignalSpy scanning(&model, &Model::scanningStatusChanged);
    QSignalSpy devices(&model, &Model::deviceCountChanged);
    QSignalSpy conflicts(&model, &Model::conflictIpCountChanged);
    QSignalSpy needPassword(&model, &Model::needPasswordCountChanged);

    model.startDiscovery();
    EXPECT_TRUE(model.scanningStatus());
    ScriptedBridge::Settle();

    ASSERT_EQ(model.rowCount(), 5);
    ASSERT_EQ(model.columnCount(), 7);
    EXPECT_EQ(Column(model, Model::AutoDiscoveryMac),
              "00:00:00:00:00:0a,00:00:00:00:00:0b,00:00:00:00:00:0d,00:00:00:00:00:0e,00:00:00:00:00:01");
    EXPECT_EQ(Column(model, Model::AutoDiscoveryIp), "10.0.0.5,10.0.0.7,10.0.0.7,10.0.0.7,10.0.0.5");
    EXPECT_EQ(Column(model, Model::AutoDiscoveryPort), "80,80,80,443,80");
    EXPECT_EQ(Column(model, Model::AutoDiscoveryIsHttps), "false,false,false,true,false");
    EXPECT_EQ(Column(model, Model::AutoDiscoveryCheck), "false,false,false,false,false");
    EXPECT_EQ(Column(model, Model::AutoDiscoveryModel), "NVR-0a,NVR-0b,NVR-0d,NVR-0e,NVR-01");
    // The device needing its first password keeps that status inside its conflict.
    EXPECT_EQ(Column(model, Model::AutoDiscoveryStatus), "InitDevicePassword,IpConflict,IpConflict,,IpConflict");
    EXPECT_EQ(model.conflictIpCount(), 4);
    EXPECT_EQ(model.needPasswordCount(), 1);
    EXPECT_EQ(model.deviceCount(), 5);
    EXPECT_FALSE(model.scanningStatus());
    // One announcement for each batch that added rows, with the running total; the empty batch
    // adds none.
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[0][0].toInt(), 1);
    EXPECT_EQ(devices[1][0].toInt(), 5);
    ASSERT_EQ(scanning.size(), 2);
    EXPECT_TRUE(scanning[0][0].toBool());
    EXPECT_FALSE(scanning[1][0].toBool());
    EXPECT_EQ(conflicts.size(), 1);
    EXPECT_EQ(needPassword.size(), 1);

    // A scan without clearing adds only new MAC addresses and judges every row again.
    ScriptScans({{{Recorder("00:00:00:00:00:0b", "10.0.0.70"), Recorder("00:00:00:00:00:02", "10.0.0.7", 8080)}}});
    model.startDiscovery(false);
    ScriptedBridge::Settle();
    EXPECT_EQ(Column(model, Model::AutoDiscoveryIp), "10.0.0.5,10.0.0.7,10.0.0.7,10.0.0.7,10.0.0.5,10.0.0.7");
    EXPECT_EQ(Column(model, Model::AutoDiscoveryStatus), "InitDevicePassword,IpConflict,IpConflict,,IpConflict,");
    EXPECT_EQ(conflicts.size(), 2); // announced at every scan's end, changed or not
    EXPECT_EQ(model.deviceCount(), 6);

    // A clearing scan empties the table and the counts.
    Scan({{}});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.conflictIpCount(), 0);
    EXPECT_EQ(model.needPasswordCount(), 0);
}

// Three scans are scripted and three are started, so each start uses up one of them. The address
// in the table then tells which scan's answer got through.
TEST_F(AutoDiscovery, AnswersOfACancelledOrReplacedScanChangeNothing) {
    ScriptScans({{{Recorder("00:00:00:00:00:0a", "10.0.0.1")}},
                 {{Recorder("00:00:00:00:00:0b", "10.0.0.2")}},
                 {{Recorder("00:00:00:00:00:0c", "10.0.0.3")}}});
    QSignalSpy scanning(&model, &Model::scanningStatusChanged);
    // Holding the answers puts the cancel between the request and its reply, the moment at which a
    // late answer could still fill the table.
    ScriptedBridge::Service().Hold("DiscoverDevices");
    model.startDiscovery();
    model.cancelDiscovery();
    EXPECT_FALSE(model.scanningStatus());
    EXPECT_EQ(scanning.size(), 1); // cancelling is silent
    ScriptedBridge::Service().ReleaseHeld("DiscoverDevices");
    ScriptedBridge::Settle();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.conflictIpCount(), 0);

    // A scan cancelled and replaced: only the new scan's answers count.
    ScriptedBridge::Service().Hold("DiscoverDevices");
    model.startDiscovery();
    model.cancelDiscovery();
    model.startDiscovery();
    ScriptedBridge::Service().ReleaseHeld("DiscoverDevices");
    ScriptedBridge::Settle();
    EXPECT_EQ(Column(model, Model::AutoDiscoveryIp), "10.0.0.3");

    // reset also ends the scan it interrupts.
    ScriptScans({{{Recorder("00:00:00:00:00:0d", "10.0.0.4")}}});
    ScriptedBridge::Service().Hold("DiscoverDevices");
    model.startDiscovery();
    model.reset();
    ScriptedBridge::Service().ReleaseHeld("DiscoverDevices");
    ScriptedBridge::Settle();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.deviceCount(), 0);
}

// The steps run in order on eight rows; each names the highlight after it, the highlight
// row and what it announced.
TEST_F(AutoDiscovery, ClicksWithShiftAndControlSetTheHighlightWithItsSignalsAndSpans) {
    std::vector<DiscoveryDeviceInfo> eight;
    for (int i = 0; i < 8; ++i) {
        eight.push_back(Recorder("00:00:00:00:01:0" + std::to_string(i), "10.0.1." + std::to_string(i + 1)));
    }
    Scan({eight});
    ASSERT_EQ(model.rowCount(), 8);
    // Row -1 clears the highlight and -2 highlights everything. A null announced text means that
    // no signal at all may come.
    struct Step {
        int row;
        int modifiers;
        const char* highlighted;
        int highlightRow;
        const char* announced;
    };
    // Put in front of each step's data span to form the full expected text; the trailing space
    // separates the two.
    const char* signals3 = "row count checked ";
    // "data 3,0-7,6 r256" means rows 3 to 7, columns 0 to 6, role 256. A plain click announces one
    // span over the old and the new highlight: going from 4 and 6 to 1 gives 1 to 6. Shift from
    // anchor 3 to row 7 covers 3 to 7. Control toggles a row and announces only that row. When it
    // takes row 2 out, the highlight row falls back to 4 but no anchor is left, so Shift on 6 adds
    // just that row.
    const Step steps[] = {
        {3, 0, "3", 3, "data 3,0-3,6 r256"},
        {7, kShift, "3,4,5,6,7", 7, "data 3,0-7,6 r256"},
        {5, kShift, "5", 5, "data 3,0-7,6 r256"}, // Shift on a highlighted row: a plain click
        {5, 0, "", -1, "data 5,0-5,6 r256"},
        {-1, 0, "", -1, nullptr}, // nothing to clear: nothing at all
        {2, kControl, "2", 2, "data 2,0-2,6 r256"},
        {4, kControl, "2,4", 4, "data 4,0-4,6 r256"},
        {2, kControl, "4", 4, "data 2,0-2,6 r256"},
        {6, kShift, "4,6", 6, "data 6,0-6,6 r256"}, // the Control-click left no anchor
        {1, 0, "1", 1, "data 1,0-6,6 r256"},
        {-2, 0, "0,1,2,3,4,5,6,7", 7, "data 0,0-7,6 r256"},
        {2, 0, "2", 2, "data 0,0-7,6 r256"},
        {2, 0, "", -1, "data 2,0-2,6 r256"},
    };
    Announced announced(model);
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "row " << step.row << " modifiers " << step.modifiers);
        model.setHighlightRow(step.row, step.modifiers);
        EXPECT_EQ(Highlighted(model), step.highlighted);
        EXPECT_EQ(model.highlightRow(), step.highlightRow);
        // The text has one comma fewer than it has rows, and the empty text needs its own branch
        // because it would otherwise count as one.
        EXPECT_EQ(model.highlightRowCount(), Highlighted(model).isEmpty() ? 0 : Highlighted(model).count(',') + 1);
        EXPECT_EQ(announced.take(), step.announced ? QString(signals3) + step.announced : QString());
        for (int row = 0; row < 8; ++row) {
            // Read on a column other than the first, so the role must answer beyond column 0.
            EXPECT_EQ(model.data(model.index(row, 4), SetupTableModel::HighlightRole).toBool(),
                      model.getHighlightRows().contains(row));
        }
    }

    Model empty;
    Announced quiet(empty);
    // Highlighting everything in an empty table still announces the three counters but no data
    // span, since there is no row to name, and the highlight row stays -1.
    empty.setHighlightRow(-2, 0);
    EXPECT_EQ(quiet.take(), "row count checked");
    EXPECT_EQ(empty.highlightRow(), -1);
}

TEST_F(AutoDiscovery, HoverAndCheckCellsAnnounceTheirRowsAndTheCheckedCount) {
    Scan({{Recorder("00:00:00:00:00:0a", "10.0.0.1"), Recorder("00:00:00:00:00:0b", "10.0.0.2"),
           Recorder("00:00:00:00:00:0c", "10.0.0.3"), Recorder("00:00:00:00:00:0d", "10.0.0.4")}});
    // Made after the scan, so the scan's own signals are not in the first step's text.
    Announced announced(model);
    struct Step {
        std::function<void()> act;
        const char* announced;
    };
    // Moving the hover from row 1 to row 3 announces 1 to 3, which covers the row left and the row
    // entered. The leave for row 1 comes after that and is ignored, or it would wipe the hover
    // from row 3. Check changes touch column 1 only. A write to row 4 of a four-row table is
    // refused without a signal.
    const Step steps[] = {
        {[&] { model.setHoveredRow(1, true); }, "data 1,0-1,6 r257"},
        {[&] { model.setHoveredRow(3, true); }, "data 1,0-3,6 r257"},
        {[&] { model.setHoveredRow(1, false); }, ""},
        {[&] { model.setHoveredRow(3, false); }, "data 3,0-3,6 r257"},
        {[&] { model.setCheckState(2, false); }, "data 2,1-2,1"},
        {[&] { model.setCheckState(1, true); }, "data 1,1-1,1"},
        {[&] { model.setAllCheckState(true); }, "data 0,1-3,1"},
        {[&] { EXPECT_FALSE(model.setCellValue(4, 6, "x")); }, ""},
        {[&] { EXPECT_TRUE(model.setCellValue(0, 6, "x")); }, "data 0,6-0,6 r0"},
    };
    // One count per step above. Step 5 checks row 2; step 6 passes true for row 1, which leaves it
    // unchecked, so the count stays 1 until all four are checked.
    const int checkedAfter[] = {0, 0, 0, 0, 1, 1, 4, 4, 4};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        steps[i].act();
        EXPECT_EQ(announced.take(), steps[i].announced);
        EXPECT_EQ(model.selectedRowCount(), checkedAfter[i]);
    }
    // The check box passes what it shows: the same call twice leaves the same state.
    model.setCheckState(0, true);
    model.setCheckState(0, true);
    EXPECT_EQ(Column(model, Model::AutoDiscoveryCheck), "false,true,true,true");
    // Columns run from 0 to 6, so 7 is outside the table and gives an invalid value.
    EXPECT_FALSE(model.data(model.index(0, 7)).isValid());
    // The cells answer for display but give nothing for editing.
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::EditRole).isValid());
    EXPECT_EQ(model.roleNames().value(256), "highlightRole");
    EXPECT_EQ(model.roleNames().value(257), "hoveredRole");
}

TEST_F(AutoDiscovery, AddressesSortAsNumbersHigherFirstAndTheHighlightFollowsItsRows) {
    DiscoveryDeviceInfo bogus = Recorder("00:00:00:00:00:0c", "not-an-address", 8080);
    DiscoveryDeviceInfo secure = Recorder("00:00:00:00:00:0b", "10.0.0.10");
    secure.isHttps = true;
    // Before sorting the rows are .9, .10, the bogus one and .2; the row numbers used next refer
    // to this order.
    Scan({{Recorder("00:00:00:00:00:0a", "10.0.0.9"), secure, bogus, Recorder("00:00:00:00:00:0d", "10.0.0.2", 80)}});
    model.setHighlightRow(1, 0); // 10.0.0.10
    model.setHighlightRow(3, kControl); // 10.0.0.2
    model.setHoveredRow(2, true); // not-an-address
    model.setCheckState(1, false);

    Announced announced(model);
    model.sort(Model::AutoDiscoveryIp, Qt::AscendingOrder);
    EXPECT_EQ(Column(model, Model::AutoDiscoveryIp), "10.0.0.10,10.0.0.9,10.0.0.2,not-an-address");
    // Sorting resets the model instead of announcing data spans, so highlight, hover and check
    // marks have to be carried over by device and not by row number.
    EXPECT_EQ(announced.take(), "reset row count checked");
    // The highlighted addresses .10 and .2 move from rows 1 and 3 to rows 0 and 2.
    EXPECT_EQ(Highlighted(model), "0,2");
    EXPECT_EQ(model.highlightRow(), 2);
    EXPECT_TRUE(model.data(model.index(3, 0), SetupTableModel::HoveredRole).toBool());
    EXPECT_EQ(Column(model, Model::AutoDiscoveryCheck), "true,false,false,false");
    // The anchor moved too: Shift from it covers the rows between in the new order.
    model.setHighlightRow(1, kShift);
    // The anchor is .2, set by the Control-click that added it and now at row 2. Shift on row 1
    // covers 1 to 2, and row 0 keeps its earlier highlight.
    EXPECT_EQ(Highlighted(model), "0,1,2");

    model.sort(Model::AutoDiscoveryIp, Qt::DescendingOrder);
    EXPECT_EQ(Column(model, Model::AutoDiscoveryIp), "not-an-address,10.0.0.2,10.0.0.9,10.0.0.10");
    // Reversing four rows turns row n into 3 - n, so 0, 1, 2 become 3, 2, 1.
    EXPECT_EQ(Highlighted(model), "1,2,3");
    // Other columns compare as text, ignoring case: 443 before 80.
    model.sort(Model::AutoDiscoveryPort, Qt::AscendingOrder);
    EXPECT_EQ(Column(model, Model::AutoDiscoveryPort), "443,80,80,8080");
    model.sort(Model::AutoDiscoveryPort, Qt::DescendingOrder);
    EXPECT_EQ(Column(model, Model::AutoDiscoveryPort), "8080,80,80,443");
    EXPECT_EQ(model.getFirstItemIp(), "10.0.0.10");
}

TEST_F(AutoDiscovery, RegisterSendsOneAddDevicePerCheckedRowAndRepliesWriteTheStatus) {
    // Has both a plain and an https port of its own, so the request can be checked for carrying
    // each in its own field.
    DiscoveryDeviceInfo secure = Recorder("00:00:00:00:00:0b", "10.0.0.2", 8000);
    secure.isHttps = true;
    secure.httpsPort = 8443;
    Scan({{Recorder("00:00:00:00:00:0a", "10.0.0.1"), secure, Recorder("00:00:00:00:00:0c", "10.0.0.3"),
           Recorder("00:00:00:00:00:0d", "10.0.0.4")}});
    AnswerByDevice("AddDevice", {{"10.0.0.2", AuthenticationFailed}});
    CheckRows({0, 1, 2});
    // Registered meanwhile by another window.
    Registered({{"00:00:00:00:00:0c", "10.0.0.3", 80}});
    // Ascending puts the higher address first, so the view now runs .4, .3, .2, .1, while the
    // requests below are expected as .1 and then .2.
    model.sort(Model::AutoDiscoveryIp, Qt::AscendingOrder); // requests still go in data order

    // Held so that the interim status can be read and the table sorted again before any reply
    // arrives.
    ScriptedBridge::Service().Hold("AddDevice");
    model.startRegister("admin", "Secret#1");
    // Turns the view round while the replies are outstanding. A reply that wrote to the view row
    // it was sent from would now mark the wrong device.
    model.sort(Model::AutoDiscoveryMac, Qt::AscendingOrder);
    // 0c was checked but has been registered since, so it is marked at once and gets no request.
    // 0d was not checked and stays empty.
    EXPECT_EQ(Column(model, Model::AutoDiscoveryStatus), "Registering,Registering,Registered,");
    ScriptedBridge::Service().ReleaseHeld("AddDevice");
    ScriptedBridge::Settle();
    EXPECT_EQ(Column(model, Model::AutoDiscoveryStatus), "Success,Authentication failed,Registered,");

    const auto requests = calls.Requests<AddDeviceRequest>("AddDevice");
    // Three rows were checked, but only two requests go out. This is an ASSERT because the loop
    // below indexes both.
    ASSERT_EQ(requests.size(), 2u);
    struct Expected {
        const char* host;
        int port;
        bool ssl;
        int sslPort;
    };
    // The plain port is sent even when SSL is on, and a device without https still carries 443 as
    // its SSL port.
    const Expected expected[] = {{"10.0.0.1", 80, false, 443}, {"10.0.0.2", 8000, true, 8443}};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& r = *requests[i];
        SCOPED_TRACE(expected[i].host);
        EXPECT_EQ(r.connectionInfo.host, expected[i].host);
        EXPECT_EQ(r.connectionInfo.port, expected[i].port);
        EXPECT_EQ(r.connectionInfo.isSSL, expected[i].ssl);
        EXPECT_EQ(r.connectionInfo.sslPort, expected[i].sslPort);
        EXPECT_EQ(r.connectionInfo.connectionType, Device::StaticIp);
        EXPECT_EQ(r.connectionInfo.user, "admin");
        EXPECT_EQ(r.connectionInfo.password, "Secret#1");
        EXPECT_EQ(r.connectionInfo.rtspPort, 554);
        EXPECT_TRUE(r.connectionInfo.use);
        EXPECT_FALSE(r.registerIfUnauthorized);
        // The scan knows the MAC address and the model, but the request leaves both empty.
        EXPECT_TRUE(r.macAddress.empty());
        EXPECT_TRUE(r.modelName.empty());
        EXPECT_EQ(r.deviceType, 0);
        // 36 characters is the length of a hyphenated UUID without braces.
        EXPECT_EQ(r.deviceID.size(), 36u);
    }
    EXPECT_NE(requests[0]->deviceID, requests[1]->deviceID);
}

TEST_F(AutoDiscovery, RepliesForRowsAClearingScanReplacedChangeNothing) {
    Scan({{Recorder("00:00:00:00:00:0a", "10.0.0.1")}});
    AnswerByDevice("AddDevice", {{"10.0.0.1", NetworkError}});
    CheckRows({0});
    // Only AddDevice is held, so the clearing scan that follows can run to its end while the reply
    // is still outstanding.
    ScriptedBridge::Service().Hold("AddDevice");
    model.startRegister("admin", "Secret#1");
    Scan({{Recorder("00:00:00:00:00:0b", "10.0.0.2")}});
    ScriptedBridge::Service().ReleaseHeld("AddDevice");
    ScriptedBridge::Settle();
    // Row 0 is another device now: the old row's failure is not its status.
    EXPECT_EQ(Column(model, Model::AutoDiscoveryIp), "10.0.0.2");
    EXPECT_EQ(Column(model, Model::AutoDiscoveryStatus), "");
}

// Sends go strictly one by one: a pause of 500 ms, the request, its answer, then the next pause.
// One device's failure must not stop those after it.
TEST_F(AutoDiscovery, FirstPasswordsAreSentOneAfterTheOthersAnswerWithThePause) {
    DiscoveryDeviceInfo a = Recorder("00:00:00:00:00:0a", "10.0.0.1");
    a.passwordReset = true;
    Scan({{a, Recorder("00:00:00:00:00:0b", "10.0.0.2"), Recorder("00:00:00:00:00:0c", "10.0.0.3")}});
    AnswerByDevice("InitDevicePassword", {{"00:00:00:00:00:0b", NetworkError}});
    CheckRows({1});
    EXPECT_FALSE(model.checkInitDeviceSelect()); // none of the checked rows needs one
    CheckRows({0, 2});
    // One checked row that needs a first password is enough; the other two do not need one.
    EXPECT_TRUE(model.checkInitDeviceSelect());
    EXPECT_EQ(model.initialPasswordRefusal("", ""), "Please check password.");
    EXPECT_EQ(model.initialPasswordRefusal("Secret#1", "Secret#2"), "Please check password.");
    EXPECT_EQ(model.initialPasswordRefusal("Secret#1", "Secret#1"), "");

    model.startInitPasswordSetting("Secret#1");
    // All checked rows change status at once, before the first request has gone out.
    EXPECT_EQ(Column(model, Model::AutoDiscoveryStatus),
              "InitDevicePasswordChanging,InitDevicePasswordChanging,InitDevicePasswordChanging");
    QStringList sent;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // At the start of pass i exactly one pause is waiting and i requests have been sent.
        // Running the pause sends the next request, and settling delivers its answer, which starts
        // the pause for the pass after.
        EXPECT_EQ(delays.lengths(), "500");
        EXPECT_EQ(calls.Of("InitDevicePassword").size(), static_cast<std::size_t>(i));
        ASSERT_TRUE(delays.runFirst(500));
        ScriptedBridge::Settle();
        const auto requests = calls.Requests<InitDevicePasswordRequest>("InitDevicePassword");
        ASSERT_EQ(requests.size(), static_cast<std::size_t>(i + 1));
        sent << QString::fromStdString(requests.back()->macAddress);
        EXPECT_EQ(requests.back()->password, "Secret#1");
    }
    EXPECT_EQ(sent.join(','), "00:00:00:00:00:0a,00:00:00:00:00:0b,00:00:00:00:00:0c");
    EXPECT_EQ(delays.lengths(), "");
    // The second device failed and the third was still served.
    EXPECT_EQ(Column(model, Model::AutoDiscoveryStatus), "Success,Network error,Success");
}

// Devices with password encryption need a fresh nonce before the change, so a discovery scan runs
// first to collect them. The requests then follow one by one, each after the previous answer and a
// pause of 500 ms.
TEST_F(AutoDiscovery, IpChangeRefreshesNoncesThenSendsEachRequestAfterThePreviousAnswerAndThePause) {
    DiscoveryDeviceInfo a = Recorder("00:00:00:00:00:0a", "10.0.0.1");
    a.supportPasswordEncryption = true;
    a.nonce = "n1";
    DiscoveryDeviceInfo c = Recorder("00:00:00:00:00:0c", "10.0.0.3");
    c.supportPasswordEncryption = true;
    c.nonce = "n3";
    Scan({{a, Recorder("00:00:00:00:00:0b", "10.0.0.2"), c}});
    CheckRows({0, 1, 2});
    // Only this device is registered, so only its change of address may be announced at the end.
    Registered({{"00:00:00:00:00:0b", "10.0.0.2", 80}});
    DiscoveryDeviceInfo a2 = a;
    a2.nonce = "n1b";
    // New nonces replace n1 and n3. Finding the old ones in a request would mean the refresh was
    // not used.
    DiscoveryDeviceInfo c2 = c;
    c2.nonce = "n3b";
    // The refresh's devices answer in two batches.
    ScriptScans({{{a2}, {Recorder("00:00:00:00:00:0e", "10.0.0.9"), c2}, {}}});
    QSignalSpy scanning(&model, &Model::scanningStatusChanged);
    QSignalSpy ipChange(&model, &Model::deviceIpChangeNeed);

    model.startIpSetting(false, "admin", "Secret#1", "8080", "192.168.0.254", "255.255.0.0", "192.168.0.1");
    // Nothing waits on the GUI thread: the call returned with the refresh under way.
    EXPECT_TRUE(model.scanningStatus());
    EXPECT_EQ(calls.Of("IpSettingDevice").size(), 0u);
    ScriptedBridge::Settle();
    // Both awaited devices have answered, one in each batch, so the refresh ends without its
    // time-out.
    EXPECT_FALSE(model.scanningStatus());
    ASSERT_EQ(scanning.size(), 2);
    EXPECT_EQ(model.rowCount(), 3); // the refresh adds no rows
    // The 5000 ms time-out of the refresh is still pending beside the first pause. It is not
    // withdrawn, so running it late must do no harm, which the end of this test checks.
    EXPECT_EQ(delays.lengths(), "5000,500");

    struct Expected {
        const char* mac;
        const char* ip;
        bool encrypted;
        const char* nonce;
    };
    // The second device does not support encryption, so its request carries no nonce. The
    // addresses count up in row order.
    const Expected expected[] = {{"00:00:00:00:00:0a", "192.168.0.254", true, "n1b"},
                                 {"00:00:00:00:00:0b", "192.168.0.255", false, ""},
                                 {"00:00:00:00:00:0c", "192.168.1.0", true, "n3b"}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].mac);
        ASSERT_TRUE(delays.runFirst(500));
        // The next pause starts only after this request's answer.
        EXPECT_EQ(delays.lengths(), "5000");
        ScriptedBridge::Settle();
        const auto requests = calls.Requests<IpSettingDeviceRequest>("IpSettingDevice");
        // Exactly one more request per pass shows that none was sent ahead of the previous answer.
        ASSERT_EQ(requests.size(), i + 1);
        const auto& r = *requests.back();
        EXPECT_EQ(r.macAddress, expected[i].mac);
        EXPECT_EQ(r.ipAddress, expected[i].ip);
        EXPECT_EQ(r.supportPasswordEncryption, expected[i].encrypted);
        EXPECT_EQ(r.nonce, expected[i].nonce);
        // 0 stands for a fixed address; the change to DHCP sends 1.
        EXPECT_EQ(r.networkMode, 0);
        EXPECT_EQ(r.subnetMask, "255.255.0.0");
        EXPECT_EQ(r.gateway, "192.168.0.1");
        EXPECT_EQ(r.loginID, "admin");
        EXPECT_EQ(r.password, "Secret#1");
        EXPECT_EQ(r.devicePort, 4520);
        EXPECT_EQ(r.httpPort, 8080);
    }
    // The table takes over the new address of each device whose change succeeded.
    EXPECT_EQ(Column(model, Model::AutoDiscoveryIp), "192.168.0.254,192.168.0.255,192.168.1.0");
    EXPECT_EQ(Column(model, Model::AutoDiscoveryStatus), "Success,Success,Success");
    ASSERT_EQ(ipChange.size(), 1); // only the registered device
    EXPECT_EQ(ipChange[0][0].toString(), "00:00:00:00:00:0b");
    EXPECT_EQ(ipChange[0][1].toString(), "192.168.0.255");
    // The refresh's time-out, come late, changes nothing.
    ASSERT_TRUE(delays.runFirst(5000));
    ScriptedBridge::Settle();
    // Had the late time-out started the sending again, there would be more than three requests and
    // further scanning signals.
    EXPECT_EQ(calls.Of("IpSettingDevice").size(), 3u);
    EXPECT_EQ(scanning.size(), 2);
}

// The refresh scan reaches its last batch without the awaited device, and that alone does not end
// the wait. Only the 5000 ms time-out does, after which the request goes out with nonce n1 from
// the first scan.
TEST_F(AutoDiscovery, ARefreshThatTimesOutClearsTheScanningStatusAndGoesAheadWithTheNoncesHeld) {
    DiscoveryDeviceInfo a = Recorder("00:00:00:00:00:0a", "10.0.0.1");
    a.supportPasswordEncryption = true;
    a.nonce = "n1";
    Scan({{a}});
    CheckRows({0});
    ScriptScans({{{Recorder("00:00:00:00:00:0e", "10.0.0.9")}, {}}}); // the device stays silent
    // The device does not answer the change either, so its row must show the failure and keep its
    // old address.
    AnswerByDevice("IpSettingDevice", {{"00:00:00:00:00:0a", NoResponse}});
    model.startIpSetting(false, "admin", "Secret#1", "80", "10.0.0.20", "255.255.255.0", "10.0.0.254");
    ScriptedBridge::Settle();
    EXPECT_TRUE(model.scanningStatus());
    EXPECT_EQ(delays.lengths(), "5000");
    ASSERT_TRUE(delays.runFirst(5000));
    // Read without settling first: the time-out clears the status itself.
    EXPECT_FALSE(model.scanningStatus());
    ASSERT_TRUE(delays.runFirst(500));
    ScriptedBridge::Settle();
    const auto requests = calls.Requests<IpSettingDeviceRequest>("IpSettingDevice");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->nonce, "n1");
    EXPECT_EQ(Column(model, Model::AutoDiscoveryStatus), "No response");
    EXPECT_EQ(Column(model, Model::AutoDiscoveryIp), "10.0.0.1");
}

// With DHCP the new address is not known in advance, so the row keeps its old one, no change is
// announced, and a scan follows instead.
TEST_F(AutoDiscovery, AChangeToDhcpLeavesTheAddressAndSignalAloneAndScansWithoutClearing) {
    Scan({{Recorder("00:00:00:00:00:0a", "10.0.0.1"), Recorder("00:00:00:00:00:0b", "10.0.0.2")}});
    CheckRows({0});
    // Registered on purpose, so the missing signal is due to DHCP and not to an unregistered
    // device.
    Registered({{"00:00:00:00:00:0a", "10.0.0.1", 80}});
    ScriptScans({{{Recorder("00:00:00:00:00:0a", "10.0.0.77"), Recorder("00:00:00:00:00:0c", "10.0.0.3")}}});
    QSignalSpy ipChange(&model, &Model::deviceIpChangeNeed);
    // The start address is not checked in this mode and is not sent; "garbage" neither refuses the
    // change nor reaches the request.
    model.startIpSetting(true, "admin", "Secret#1", "80", "garbage", "", "");
    ASSERT_TRUE(delays.runFirst(500));
    // The first settling delivers the answer to the change, which in turn starts the scan.
    ScriptedBridge::Settle();
    ScriptedBridge::Settle(); // the scan that follows
    const auto requests = calls.Requests<IpSettingDeviceRequest>("IpSettingDevice");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->networkMode, 1);
    EXPECT_TRUE(requests[0]->ipAddress.empty());
    EXPECT_TRUE(requests[0]->subnetMask.empty());
    EXPECT_TRUE(requests[0]->gateway.empty());
    EXPECT_EQ(ipChange.size(), 0);
    // The table's first scan and the one after the change. There was no nonce refresh before it.
    EXPECT_EQ(calls.Of("DiscoverDevices").size(), 2u);
    EXPECT_EQ(Column(model, Model::AutoDiscoveryIp), "10.0.0.1,10.0.0.2,10.0.0.3");
    EXPECT_EQ(Column(model, Model::AutoDiscoveryStatus), "Success,,");
}

TEST(IpArithmetic, CalculateIpCarriesIntoTheNumbersBefore) {
    struct Case {
        const char* ip;
        int count;
        const char* result;
    };
    const Case cases[] = {
        {"192.168.1.250", 10, "192.168.2.4"}, {"10.0.255.255", 1, "10.1.0.0"}, {"255.255.255.255", 1, "256.0.0.0"},
        {"192.168.0.254", 2, "192.168.1.0"},  {"192.168.0.5", 0, "192.168.0.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calculateIp(c.ip, c.count), c.result) << c.ip << " + " << c.count;
    }
}

TEST(IpArithmetic, AddressesOutsideTheSubnetOnItsEdgesOverflowingOrMalformedAreRefused) {
    struct Case {
        const char* start;
        const char* mask;
        int count;
        bool refused;
    };
    const Case cases[] = {
        {"192.168.0.10", "255.255.255.0", 3, false},
        {"192.168.0.254", "255.255.0.0", 3, false},
        {"192.168.0.254", "255.255.255.0", 2, true}, // 192.168.0.255: the broadcast address
        {"192.168.0.0", "255.255.255.0", 1, true},   // the network address
        {"192.168.0.255", "255.255.255.248", 1, true},
        {"192.168.0.249", "255.255.255.248", 6, false},
        {"192.168.0.249", "255.255.255.248", 7, true}, // runs past the subnet's last host
        {"10.0.0.1", "255.255.255.255", 1, false},
        {"255.255.255.254", "255.255.255.254", 3, true}, // 256.0.0.0: past the last address
        {"192.168.1", "255.255.255.0", 1, true},
        {"192.168.1.300", "255.255.255.0", 1, true},
        {"192.168.1.3", "255.0.255.0", 1, true},
        {"192.168.1.3", "", 1, true},
    };
    for (const Case& c : cases) {
        // The function returns the reason as text, and an empty text means the range is accepted.
        EXPECT_EQ(!ipRangeRefusal(c.start, c.mask, c.count).isEmpty(), c.refused)
            << c.start << " / " << c.mask << " x " << c.count;
    }
}

// Two checked rows need .254 and .255, and .255 is the broadcast address under this mask. The
// change is refused as a whole, so the first device is not changed either although its address
// alone would do.
TEST_F(AutoDiscovery, ARefusedIpChangeSendsNothingAndSaysWhy) {
    Scan({{Recorder("00:00:00:00:00:0a", "10.0.0.1"), Recorder("00:00:00:00:00:0b", "10.0.0.2")}});
    CheckRows({0, 1});
    QSignalSpy refused(&model, &Model::ipSettingRefused);
    model.startIpSetting(false, "admin", "Secret#1", "80", "192.168.0.254", "255.255.255.0", "192.168.0.1");
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0][0].toString(), "Please check IP address.");
    ScriptedBridge::Settle();
    // No pause was started, so nothing can be sent later.
    EXPECT_EQ(delays.lengths(), "");
    EXPECT_EQ(calls.Of("DiscoverDevices").size(), 1u); // the table's own scan only
    EXPECT_EQ(calls.Of("IpSettingDevice").size(), 0u);
    // A lone comma is two rows with an empty status; the refusal leaves no mark in the table.
    EXPECT_EQ(Column(model, Model::AutoDiscoveryStatus), ",");
}

} // namespace
} // namespace Vantora::Test::Discovery
