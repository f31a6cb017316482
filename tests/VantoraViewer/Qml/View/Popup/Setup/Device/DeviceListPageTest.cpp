// The device list page in a real window on Xvfb over the real bridge on the scripted service:
// a tree selection fills the device pane or the channel pane, the credential dialog opens with
// the stored password masked, a channel switched off is asked first, the tree's rebuilds keep
// the selection, the panes and "Delete" in agreement, and screenshots are kept under the build
// folder.
#include "QmlWarnings.h"

#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include "ProgramStart.h"
#include "QmlRegistrations.h"

#include "ErrorCode.h"
#include "ServiceEvents.h"
#include "ServiceRequests.h"
#include "WaitUntil.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace Vantora::Test {
namespace {

// Nothing is set on the engine's context here: the page brings its own view model, which the tests
// read as its deviceViewModel property. The alias is the only way in from C++, as ids are not
// visible there.
const char* const kHost = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/Qml/View/Popup/Setup/Device"
Window {
    width: 1040; height: 720; visible: true; color: "black"
    property alias page: page
    DeviceListView { id: page; anchors.fill: parent }
}
)";

// Reads an object out of a QML property and gives null if there is none. Unlike Find it also
// reaches objects that are not on show, so it is the way to a pane or dialog that may be hidden.
QObject* Child(QObject* parent, const char* name) { return parent->property(name).value<QObject*>(); }

void SaveShot(QQuickWindow* window, const char* name) {
    // Lets pending updates into the scene before it is grabbed. The window has to be exposed by
    // then, which is why the tests wait for a dialog's isExposed before they call this.
    ScriptedBridge::Settle();
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull());
    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
}

// The first visible item of that object name below an item.
QQuickItem* Find(QQuickItem* item, const QString& name) {
    // isVisible is also false for an item below a hidden parent, so everything in a hidden pane
    // counts as not found.
    if (item->objectName() == name && item->isVisible()) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = Find(child, name)) {
            return found;
        }
    }
    return nullptr;
}

QString TextOf(QObject* page, const char* name) {
    QQuickItem* item = Find(qobject_cast<QQuickItem*>(page), name);
    return item ? item->property("text").toString() : QStringLiteral("<none>");
}

// The number serves twice: "2" gives the profile ID "2" and the alias ID "p2". Everything except
// the IDs and the name is the same for each profile, the codec included, whatever the name says.
Device::VideoProfile Profile(const std::string& number, const std::string& name) {
    Device::VideoProfile profile;
    profile.aliasID = "p" + number;
    profile.profileID = number;
    profile.name = name;
    profile.codec = 2;
    profile.width = 1920;
    profile.height = 1080;
    profile.frameRate = 30;
    profile.bitrate = 4096;
    return profile;
}

// The warnings collector is the first member, so it is made before the engine and destroyed after
// it. SetUp sends the devices and scripts the profile answer before the page is loaded, so the
// page finds both when it is created.
class DeviceListPage : public ::testing::Test {
protected:
    // Needed once per process and before the first load, since the scene imports the page from the
    // resources.
    static void SetUpTestSuite() {
        Viewer::initProgramResources();
        registerQmlTypes();
    }
    void SetUp() override {
        auto info = std::make_shared<Core::FullInfoEvent>();
        AddDevice(*info, "dev-a", "10.0.0.1", 4, {{"1", "Front"}, {"2", "Back"}});
        AddDevice(*info, "dev-b", "10.0.0.2", 4, {{"1", "Gate"}});
        for (const char* id : {"dev-a", "dev-b"}) {
            auto& device = info->devices[id];
            // The name differs from the ID, "Name dev-a" against "dev-a", so a test can tell which
            // of the two a field shows.
            device.name = std::string("Name ") + id;
            device.model = "XRN-410";
            device.connectInfo.user = "admin";
            device.connectInfo.password = "stored-secret";
        }
        // These are keys into the profiles scripted below: high is "2", named H.264, and low is
        // "1", named MJPEG. The two lists in the channel pane are checked against those names.
        info->devices["dev-a"].channels["1"].highProfile = "2";
        info->devices["dev-a"].channels["1"].lowProfile = "1";
        ScriptedBridge::Send(info);
        // Answered by a function and not by a fixed reply, because the answer has to name the
        // device the request asked for. Profiles are given for channel "1" only. The cast relies
        // on the operation's name deciding the type of the request.
        ScriptedBridge::Service().Answer("GetDeviceProfile", [](const std::shared_ptr<RequestBase>& request) {
            auto answer = std::make_shared<Core::GetDeviceProfileResponse>();
            answer->deviceProfileInfo.deviceID = std::static_pointer_cast<Core::GetDeviceProfileRequest>(request)->deviceID;
            answer->deviceProfileInfo.profiles["1"] = {{"1", Profile("1", "MJPEG")}, {"2", Profile("2", "H.264")}};
            return std::vector<std::shared_ptr<ResponseBase>>{answer};
        });
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_engine->loadData(kHost);
        // A scene that fails to load leaves this list empty; loadData itself reports nothing to
        // the caller.
        ASSERT_FALSE(m_engine->rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
        ASSERT_TRUE(m_window);
        // Exposure comes from the window system some time after the window is shown, and grabbing
        // the window for a screenshot depends on it.
        ASSERT_TRUE(WaitUntil([&] {
            ScriptedBridge::Settle();
            return m_window->isExposed();
        }));
        m_page = Child(m_window, "page");
        ASSERT_TRUE(m_page);
    }
    void TearDown() override {
        // Destroys the window and the page, so m_window and m_page are not valid from here on.
        // Warnings given while they go are still counted, because the list is read last.
        m_engine.reset();
        ScriptedBridge::Settle();
        EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
    }

    // Selects these tree rows as a person's click would.
    void select(const QStringList& ids) {
        QObject* tree = Child(m_page, "tree");
        ASSERT_TRUE(tree);
        // The parameter of a QML function is a QVariant, so the list is wrapped in one; a bare
        // QStringList would not match the method. A device row goes by its device ID and a channel
        // row by device and channel, as in "dev-a_1".
        QMetaObject::invokeMethod(tree, "selectChannels", Q_ARG(QVariant, QVariant(ids)));
        ScriptedBridge::Settle();
    }

    QmlWarnings m_warnings;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Both pointers belong to the engine's objects and are not owned here.
    QQuickWindow* m_window = nullptr;
    QObject* m_page = nullptr;
};

TEST_F(DeviceListPage, ATreeSelectionFillsTheDevicePaneOrTheChannelPane) {
    QObject* devicePane = Child(m_page, "devicePane");
    QObject* channelPane = Child(m_page, "channelPane");
    select({"dev-a"});
    EXPECT_TRUE(devicePane->property("visible").toBool());
    EXPECT_FALSE(channelPane->property("visible").toBool());
    EXPECT_EQ(Child(devicePane, "nameBox")->property("text").toString(), "Name dev-a");
    EXPECT_EQ(TextOf(devicePane, "deviceModelText"), "XRN-410");
    EXPECT_EQ(TextOf(devicePane, "deviceGuidText"), "dev-a");
    SaveShot(m_window, "device-list-page");

    // With two devices selected the name box shows their number in place of a name, and rows that
    // make sense for one device only are hidden.
    select({"dev-a", "dev-b"});
    EXPECT_EQ(Child(devicePane, "nameBox")->property("text").toString(), "2 devices");
    EXPECT_EQ(TextOf(devicePane, "deviceModelText"), "<none>") << "single-device rows are hidden";

    select({"dev-a_1"});
    EXPECT_FALSE(devicePane->property("visible").toBool());
    ASSERT_TRUE(channelPane->property("visible").toBool());
    // The profiles are fetched from the service, so the list fills some time after the selection.
    // Both lists draw on the same answer, so the low one is checked without a wait of its own.
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return Child(channelPane, "highList")->property("currentText").toString() == "H.264";
    }));
    EXPECT_EQ(Child(channelPane, "nameBox")->property("text").toString(), "Front");
    EXPECT_EQ(Child(channelPane, "lowList")->property("currentText").toString(), "MJPEG");
    // The profile's name is "H.264" with a dot, so "H264" has to come from the codec value and not
    // from the name.
    EXPECT_EQ(TextOf(channelPane, "profileCodecText"), "H264");
    EXPECT_EQ(TextOf(channelPane, "channelNumberText"), "1");
    SaveShot(m_window, "device-list-channel-pane");
}

// "Change" opens the dialog with the stored ID and password; the password stays masked, and
// the eye that would show it in the clear appears only for a password typed after emptying.
TEST_F(DeviceListPage, TheCredentialDialogOpensWithTheStoredIdAndAMaskedPassword) {
    select({"dev-a"});
    QObject* devicePane = Child(m_page, "devicePane");
    QObject* dialog = Child(devicePane, "credentialDialog");
    ASSERT_TRUE(dialog);
    QQuickItem* change = Find(qobject_cast<QQuickItem*>(devicePane), "credentialButton");
    ASSERT_TRUE(change);
    // Emits the button's signal, which runs its handler without a pointer or an exposed window.
    QMetaObject::invokeMethod(change, "clicked");
    ScriptedBridge::Settle();
    EXPECT_TRUE(dialog->property("visible").toBool());
    EXPECT_EQ(Child(dialog, "idBox")->property("text").toString(), "admin");
    QObject* passwordBox = Child(dialog, "passwordBox");
    EXPECT_EQ(passwordBox->property("text").toString(), "stored-secret");
    EXPECT_EQ(Child(passwordBox, "textField")->property("echoMode").toInt(), 2); // TextInput.Password
    auto* dialogWindow = qobject_cast<QQuickWindow*>(dialog);
    ASSERT_TRUE(dialogWindow);
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return dialogWindow->isExposed();
    }));
    // Find gives null both for an eye that is hidden and for one that was never created; either
    // way the stored password cannot be revealed.
    EXPECT_EQ(Find(dialogWindow->contentItem(), "showPasswordButton"), nullptr) << "the stored one can be shown";
    SaveShot(dialogWindow, "device-credential-dialog");
    // An unchanged password goes back as it was, with the new ID.
    Child(dialog, "idBox")->setProperty("text", QStringLiteral("operator"));
    QMetaObject::invokeMethod(dialog, "accept");
    ScriptedBridge::Settle();
    // Apply in the dialog is expected to make one call for the whole selection, with the devices
    // as a list inside the request; here that list holds one device.
    const auto saves = ScriptedBridge::Service().CallsOf("SaveDevicesCredential");
    ASSERT_EQ(saves.size(), 1u);
    const auto& saved = std::static_pointer_cast<Core::SaveDevicesCredentialRequest>(saves[0].request)->devices;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].connectInfo.user, "operator");
    EXPECT_EQ(saved[0].connectInfo.password, "stored-secret");
    EXPECT_FALSE(dialog->property("visible").toBool());
    EXPECT_EQ(passwordBox->property("text").toString(), "") << "closing forgets it";

    // Opening the dialog again fills in the stored password afresh, so the field is emptied from
    // that state and not from the one closing left behind.
    QMetaObject::invokeMethod(change, "clicked");
    ScriptedBridge::Settle();
    passwordBox->setProperty("text", QString());
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return Find(dialogWindow->contentItem(), "showPasswordButton") != nullptr;
    })) << "an emptied field offers the eye";
    // Both fields are needed; nothing is sent without a password.
    const auto before = ScriptedBridge::Service().CallsOf("SaveDevicesCredential").size();
    QMetaObject::invokeMethod(dialog, "accept");
    ScriptedBridge::Settle();
    EXPECT_TRUE(Child(dialog, "messageDialog")->property("visible").toBool());
    // Compared with the count taken before, because the successful save above is still in the list
    // of calls.
    EXPECT_EQ(ScriptedBridge::Service().CallsOf("SaveDevicesCredential").size(), before);
    QMetaObject::invokeMethod(Child(dialog, "messageDialog"), "close");
    QMetaObject::invokeMethod(dialog, "close");
    ScriptedBridge::Settle();
}

// The stored password, emptied from its field, is gone from it: the keyboard's undo cannot
// bring it back where the eye, offered once the field is empty, would show it.
TEST_F(DeviceListPage, AnEmptiedCredentialFieldCannotUndoTheStoredPasswordBack) {
    select({"dev-a"});
    QObject* devicePane = Child(m_page, "devicePane");
    auto* dialog = qobject_cast<QQuickWindow*>(Child(devicePane, "credentialDialog"));
    ASSERT_TRUE(dialog);
    QMetaObject::invokeMethod(Find(qobject_cast<QQuickItem*>(devicePane), "credentialButton"), "clicked");
    QObject* passwordBox = Child(dialog, "passwordBox");
    auto* field = qobject_cast<QQuickItem*>(Child(passwordBox, "textField"));
    ASSERT_TRUE(field);
    // Keys reach the field only if the dialog is the active window and the field has its focus.
    // The window system grants activation later, so both are requested here and waited for below.
    dialog->requestActivate();
    QMetaObject::invokeMethod(passwordBox, "setTextFocus");
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return dialog->isExposed() && field->hasActiveFocus();
    }));
    // Emptied with the keyboard and not by setting the property as in the test above, because an
    // edit made with keys is what an undo would take back.
    QTest::keyClick(dialog, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(dialog, Qt::Key_Backspace);
    // A precondition for the rest: if the field were not empty here, the undo below would prove
    // nothing.
    ASSERT_EQ(passwordBox->property("text").toString(), "");
    QTest::keyClick(dialog, Qt::Key_Z, Qt::ControlModifier);
    ScriptedBridge::Settle();
    EXPECT_EQ(passwordBox->property("text").toString(), "") << "the undo brought the stored password back";
    EXPECT_NE(Find(dialog->contentItem(), "showPasswordButton"), nullptr);
    // What is typed then is the operator's own, and its edits are undone as usual.
    QTest::keyClick(dialog, Qt::Key_A);
    QTest::keyClick(dialog, Qt::Key_B);
    QTest::keyClick(dialog, Qt::Key_Z, Qt::ControlModifier);
    // How many letters one undo takes back is left open: "a" and an empty field both pass. What
    // matters is that "ab" has changed and that nothing of the stored password appears.
    EXPECT_NE(passwordBox->property("text").toString(), "ab");
    EXPECT_FALSE(passwordBox->property("text").toString().contains("stored"));
    QMetaObject::invokeMethod(dialog, "close");
    ScriptedBridge::Settle();
}

TEST_F(DeviceListPage, ApplyingTheDevicePaneSendsItsFieldsAndShowsTheOutcome) {
    struct Case {
        const char* name;
        ErrorCode code;
        const char* shown;
    };
    // The same edit is made in both rows and only the service's code differs, so the text of the
    // indicator can depend on nothing but the outcome.
    const Case cases[] = {{"saved", NoError, "Success"}, {"refused", NetworkError, "Failed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew in each pass, so the second row's refusal takes the place of the first row's
        // success.
        ScriptedBridge::Service().AnswerCode("UpdateDevices", c.code);
        select({"dev-a"});
        QObject* devicePane = Child(m_page, "devicePane");
        Child(devicePane, "nameBox")->setProperty("text", QStringLiteral("Lobby"));
        Child(devicePane, "portBox")->setProperty("text", QStringLiteral("8080"));
        // The calls of the earlier pass stay in the list, so each pass checks for one more than
        // before and reads the last one.
        const auto before = ScriptedBridge::Service().CallsOf("UpdateDevices").size();
        QMetaObject::invokeMethod(devicePane, "apply");
        ScriptedBridge::Settle();
        const auto calls = ScriptedBridge::Service().CallsOf("UpdateDevices");
        ASSERT_EQ(calls.size(), before + 1);
        const auto request = std::static_pointer_cast<Core::UpdateDevicesRequest>(calls.back().request);
        ASSERT_EQ(request->devices.size(), 1u);
        EXPECT_EQ(request->devices[0].name, "Lobby");
        // Only the name and the port were edited. The host still has to be the cached one, which
        // shows that the request carries the device's other connection data along. The port was
        // typed as text and arrives as a number.
        EXPECT_EQ(request->devices[0].connectInfo.host, "10.0.0.1");
        EXPECT_EQ(request->devices[0].connectInfo.port, 8080);
        EXPECT_EQ(Child(m_page, "resultIndicator")->property("text").toString(), c.shown);
    }
}

// Apply with "Use channel" cleared asks first, naming what goes; Cancel sends nothing, OK
// sends the form as it stood. A save that keeps the channel in use is not asked.
TEST_F(DeviceListPage, AChannelSwitchedOffIsAskedFirst) {
    ScriptedBridge::Service().AnswerCode("SaveChannels", NoError);
    select({"dev-a_1"});
    QObject* channelPane = Child(m_page, "channelPane");
    auto* paneItem = qobject_cast<QQuickItem*>(channelPane);
    QObject* ask = Child(channelPane, "switchOffDialog");
    ASSERT_TRUE(ask);
    QQuickItem* useBox = Find(paneItem, "useChannelBox");
    ASSERT_TRUE(useBox);
    // The test rests on the channel starting in use: only then does clearing the box switch it
    // off.
    ASSERT_TRUE(useBox->property("checked").toBool());
    // A function and not a value, so that every check below counts the calls afresh.
    const auto saves = [] { return ScriptedBridge::Service().CallsOf("SaveChannels").size(); };

    QMetaObject::invokeMethod(Find(paneItem, "applyButton"), "clicked");
    ScriptedBridge::Settle();
    EXPECT_FALSE(ask->property("visible").toBool()) << "still in use: nothing to ask";
    ASSERT_EQ(saves(), 1u);

    useBox->setProperty("checked", false);
    Child(channelPane, "nameBox")->setProperty("text", QStringLiteral("Porch"));
    QMetaObject::invokeMethod(Find(paneItem, "applyButton"), "clicked");
    ScriptedBridge::Settle();
    ASSERT_TRUE(ask->property("visible").toBool());
    EXPECT_EQ(ask->property("message").toString().toStdString(),
              "A channel switched off loses its bookmarks, its tiles in layouts and the user groups' rights to it. "
              "Switching it on again does not bring them back. Do you want to continue?");
    // The question offers no way to silence it, so it comes up for each switch-off, as the second
    // Apply below shows.
    EXPECT_FALSE(ask->property("dontAskVisible").toBool());
    // Still the one save from the first Apply: while the question is open, nothing has gone out.
    EXPECT_EQ(saves(), 1u);
    auto* askWindow = qobject_cast<QQuickWindow*>(ask);
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return askWindow->isExposed();
    }));
    SaveShot(askWindow, "device-list-channel-off-question");
    QMetaObject::invokeMethod(Find(askWindow->contentItem(), "cancelButton"), "clicked");
    ScriptedBridge::Settle();
    EXPECT_FALSE(ask->property("visible").toBool());
    EXPECT_EQ(saves(), 1u) << "Cancel sends nothing";

    // Cancel has closed the question but left the form alone. The box is still cleared and the
    // name is still "Porch", so the same Apply asks again.
    QMetaObject::invokeMethod(Find(paneItem, "applyButton"), "clicked");
    ScriptedBridge::Settle();
    ASSERT_TRUE(ask->property("visible").toBool());
    // What the form held when Apply was pressed is what goes, whatever is typed meanwhile.
    Child(channelPane, "nameBox")->setProperty("text", QStringLiteral("Typed later"));
    // The pane and the dialog both have an item named "applyButton". The search starts at the
    // dialog's own content, so this is its OK and not the pane's Apply.
    QMetaObject::invokeMethod(Find(askWindow->contentItem(), "applyButton"), "clicked");
    ScriptedBridge::Settle();
    EXPECT_FALSE(ask->property("visible").toBool());
    const auto calls = ScriptedBridge::Service().CallsOf("SaveChannels");
    ASSERT_EQ(calls.size(), 2u);
    const auto request = std::static_pointer_cast<Core::SaveChannelsRequest>(calls.back().request);
    ASSERT_EQ(request->channels.size(), 1u);
    EXPECT_FALSE(request->channels[0].use);
    EXPECT_EQ(request->channels[0].name, "Porch");
}

// The service's device events rebuild the tree, which empties its selection: the same rows come
// back selected and the panes show what was stored; a removed device leaves the selection, and
// the pane's form and "Delete" turn off with it.
TEST_F(DeviceListPage, AfterARebuildTheSelectionThePaneAndDeleteAgree) {
    ScriptedBridge::Service().AnswerCode("UpdateDevices", NoError);
    ScriptedBridge::Service().AnswerCode("DeviceConnect", NoError);
    ScriptedBridge::Service().AnswerCode("DeviceDisconnect", NoError);
    auto* page = qobject_cast<QQuickItem*>(m_page);
    QObject* tree = Child(m_page, "tree");
    QObject* devicePane = Child(m_page, "devicePane");
    // The IDs of the selected rows as one text, so a single comparison checks number, order and
    // content: "dev-a,dev-b" for two rows and "" for none. Entries that hold no object are left
    // out.
    const auto selected = [&] {
        QStringList ids;
        for (const QVariant& value : tree->property("selectedDeviceValue").toList()) {
            if (QObject* payload = value.value<QObject*>()) {
                ids << payload->property("uuid").toString();
            }
        }
        return ids.join(',');
    };
    // Looked up on each call, so that it reads the button as it is after a rebuild.
    const auto deleteEnabled = [&] { return Find(page, "deleteButton")->property("enabled").toBool(); };
    // isEnabled takes the parents into account, so it turns false as well when the whole form
    // around the name box is switched off.
    const auto formEnabled = [&] { return Find(qobject_cast<QQuickItem*>(devicePane), "deviceNameBox")->isEnabled(); };
    select({"dev-a"});
    ASSERT_EQ(selected(), "dev-a");
    Child(devicePane, "nameBox")->setProperty("text", QStringLiteral("Lobby"));
    QMetaObject::invokeMethod(devicePane, "apply");
    ScriptedBridge::Settle();
    // The service's event after the save: the cache first, then the tree's rebuild.
    auto update = std::make_shared<Core::UpdateDevicesEvent>();
    // The event carries the devices from the request just sent, so the cache receives what was
    // applied. "Lobby" in the name box after the rebuild therefore comes from the stored device
    // and not from text left over in the field.
    update->devices = std::static_pointer_cast<Core::UpdateDevicesRequest>(
                          ScriptedBridge::Service().CallsOf("UpdateDevices").back().request)
                          ->devices;
    ScriptedBridge::Send(update);
    ScriptedBridge::Settle();
    EXPECT_EQ(selected(), "dev-a");
    EXPECT_EQ(Child(m_page, "deviceViewModel")->property("deviceCount").toInt(), 1);
    EXPECT_EQ(Child(devicePane, "nameBox")->property("text").toString(), "Lobby");
    EXPECT_TRUE(deleteEnabled());
    EXPECT_TRUE(formEnabled());
    SaveShot(m_window, "device-list-after-apply");

    // A channel and the other device stay selected across a rebuild too; the removed one goes.
    select({"dev-a", "dev-b"});
    auto removed = std::make_shared<Core::RemoveDevicesEvent>();
    removed->deviceIDs = {"dev-b"};
    ScriptedBridge::Send(removed);
    ScriptedBridge::Settle();
    // Of two selected devices the remaining one stays selected, and the pane goes from the number
    // of devices back to a single device's name.
    EXPECT_EQ(selected(), "dev-a");
    EXPECT_EQ(Child(devicePane, "nameBox")->property("text").toString(), "Lobby");

    // The same event object is sent again with another ID. That works because Settle has already
    // let the first sending through.
    removed->deviceIDs = {"dev-a"};
    ScriptedBridge::Send(removed);
    ScriptedBridge::Settle();
    EXPECT_EQ(selected(), "");
    EXPECT_EQ(Child(m_page, "deviceViewModel")->property("deviceCount").toInt(), 0);
    // With no device left in the selection, the button, the form and the name box all have to
    // follow. Any of them still on would act on a device that is gone.
    EXPECT_FALSE(deleteEnabled());
    EXPECT_FALSE(formEnabled());
    EXPECT_EQ(Child(devicePane, "nameBox")->property("text").toString(), "");
    SaveShot(m_window, "device-list-after-removal");
}

// A removal the service refuses leaves the device selected and shown, "Delete" still on.
TEST_F(DeviceListPage, ARefusedRemovalShowsTheDeviceAgain) {
    ScriptedBridge::Service().AnswerCode("RemoveDevices", NetworkError);
    select({"dev-b"});
    QObject* page = m_page;
    // Skips the confirmation, so requestDelete goes straight to the service and no dialog has to
    // be answered.
    page->setProperty("dontAskAgain", true);
    QMetaObject::invokeMethod(page, "requestDelete");
    ScriptedBridge::Settle();
    // Shows that the request really went out, so the device is still there because of the refusal
    // and not because nothing was asked.
    ASSERT_EQ(ScriptedBridge::Service().CallsOf("RemoveDevices").size(), 1u);
    // No removal event is sent after the refusal, so the cache still has dev-b, and the selection,
    // the pane and the button have to show that.
    EXPECT_EQ(Child(m_page, "deviceViewModel")->property("deviceCount").toInt(), 1);
    EXPECT_EQ(Child(Child(m_page, "devicePane"), "nameBox")->property("text").toString(), "Name dev-b");
    EXPECT_TRUE(Find(qobject_cast<QQuickItem*>(m_page), "deleteButton")->property("enabled").toBool());
    EXPECT_EQ(Child(m_page, "resultIndicator")->property("text").toString(), "Failed");
}

} // namespace
} // namespace Vantora::Test
