// The device list page in a real window on Xvfb over the real bridge on the scripted service:
// a tree selection fills the device pane or the channel pane, the credential dialog starts
// without a password, and screenshots are kept under the build folder.
#include "QmlWarnings.h"

#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include "ProgramStart.h"
#include "QmlRegistrations.h"

#include "ErrorCode.h"
#include "ServiceRequests.h"
#include "WaitUntil.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

namespace Vantora::Test {
namespace {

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

QObject* Child(QObject* parent, const char* name) { return parent->property(name).value<QObject*>(); }

void SaveShot(QQuickWindow* window, const char* name) {
    ScriptedBridge::Settle();
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull());
    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
}

// The first visible item of that object name below an item.
QQuickItem* Find(QQuickItem* item, const QString& name) {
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

class DeviceListPage : public ::testing::Test {
protected:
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
            device.name = std::string("Name ") + id;
            device.model = "XRN-410";
            device.connectInfo.user = "admin";
            device.connectInfo.password = "stored-secret";
        }
        info->devices["dev-a"].channels["1"].highProfile = "2";
        info->devices["dev-a"].channels["1"].lowProfile = "1";
        ScriptedBridge::Send(info);
        ScriptedBridge::Service().Answer("GetDeviceProfile", [](const std::shared_ptr<RequestBase>& request) {
            auto answer = std::make_shared<Core::GetDeviceProfileResponse>();
            answer->deviceProfileInfo.deviceID = std::static_pointer_cast<Core::GetDeviceProfileRequest>(request)->deviceID;
            answer->deviceProfileInfo.profiles["1"] = {{"1", Profile("1", "MJPEG")}, {"2", Profile("2", "H.264")}};
            return std::vector<std::shared_ptr<ResponseBase>>{answer};
        });
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_engine->loadData(kHost);
        ASSERT_FALSE(m_engine->rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
        ASSERT_TRUE(m_window);
        ASSERT_TRUE(WaitUntil([&] {
            ScriptedBridge::Settle();
            return m_window->isExposed();
        }));
        m_page = Child(m_window, "page");
        ASSERT_TRUE(m_page);
    }
    void TearDown() override {
        m_engine.reset();
        ScriptedBridge::Settle();
        EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
    }

    // Selects these tree rows as a person's click would.
    void select(const QStringList& ids) {
        QObject* tree = Child(m_page, "tree");
        ASSERT_TRUE(tree);
        QMetaObject::invokeMethod(tree, "selectChannels", Q_ARG(QVariant, QVariant(ids)));
        ScriptedBridge::Settle();
    }

    QmlWarnings m_warnings;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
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

    select({"dev-a", "dev-b"});
    EXPECT_EQ(Child(devicePane, "nameBox")->property("text").toString(), "2 devices");
    EXPECT_EQ(TextOf(devicePane, "deviceModelText"), "<none>") << "single-device rows are hidden";

    select({"dev-a_1"});
    EXPECT_FALSE(devicePane->property("visible").toBool());
    ASSERT_TRUE(channelPane->property("visible").toBool());
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return Child(channelPane, "highList")->property("currentText").toString() == "H.264";
    }));
    EXPECT_EQ(Child(channelPane, "nameBox")->property("text").toString(), "Front");
    EXPECT_EQ(Child(channelPane, "lowList")->property("currentText").toString(), "MJPEG");
    EXPECT_EQ(TextOf(channelPane, "profileCodecText"), "H264");
    EXPECT_EQ(TextOf(channelPane, "channelNumberText"), "1");
    SaveShot(m_window, "device-list-channel-pane");
}

TEST_F(DeviceListPage, TheCredentialDialogStartsWithTheIdAndAnEmptyPassword) {
    select({"dev-a"});
    QObject* devicePane = Child(m_page, "devicePane");
    QObject* dialog = Child(devicePane, "credentialDialog");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Child(m_page, "deviceViewModel")->property("password").toString(), "");
    QMetaObject::invokeMethod(dialog, "openFor", Q_ARG(QVariant, QVariant(QStringLiteral("admin"))));
    ScriptedBridge::Settle();
    EXPECT_TRUE(dialog->property("visible").toBool());
    EXPECT_EQ(Child(dialog, "idBox")->property("text").toString(), "admin");
    EXPECT_EQ(Child(dialog, "passwordBox")->property("text").toString(), "");
    auto* dialogWindow = qobject_cast<QQuickWindow*>(dialog);
    ASSERT_TRUE(dialogWindow);
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return dialogWindow->isExposed();
    }));
    SaveShot(dialogWindow, "device-credential-dialog");
    // Both fields are needed; nothing is sent without a password.
    const auto before = ScriptedBridge::Service().CallsOf("SaveDevicesCredential").size();
    QMetaObject::invokeMethod(dialog, "accept");
    ScriptedBridge::Settle();
    EXPECT_TRUE(Child(dialog, "messageDialog")->property("visible").toBool());
    EXPECT_EQ(ScriptedBridge::Service().CallsOf("SaveDevicesCredential").size(), before);
    QMetaObject::invokeMethod(Child(dialog, "messageDialog"), "close");
    QMetaObject::invokeMethod(dialog, "close");
    ScriptedBridge::Settle();
}

TEST_F(DeviceListPage, ApplyingTheDevicePaneSendsItsFieldsAndShowsTheOutcome) {
    struct Case {
        const char* name;
        ErrorCode code;
        const char* shown;
    };
    const Case cases[] = {{"saved", NoError, "Success"}, {"refused", NetworkError, "Failed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedBridge::Service().AnswerCode("UpdateDevices", c.code);
        select({"dev-a"});
        QObject* devicePane = Child(m_page, "devicePane");
        Child(devicePane, "nameBox")->setProperty("text", QStringLiteral("Lobby"));
        Child(devicePane, "portBox")->setProperty("text", QStringLiteral("8080"));
        const auto before = ScriptedBridge::Service().CallsOf("UpdateDevices").size();
        QMetaObject::invokeMethod(devicePane, "apply");
        ScriptedBridge::Settle();
        const auto calls = ScriptedBridge::Service().CallsOf("UpdateDevices");
        ASSERT_EQ(calls.size(), before + 1);
        const auto request = std::static_pointer_cast<Core::UpdateDevicesRequest>(calls.back().request);
        ASSERT_EQ(request->devices.size(), 1u);
        EXPECT_EQ(request->devices[0].name, "Lobby");
        EXPECT_EQ(request->devices[0].connectInfo.host, "10.0.0.1");
        EXPECT_EQ(request->devices[0].connectInfo.port, 8080);
        EXPECT_EQ(Child(m_page, "resultIndicator")->property("text").toString(), c.shown);
    }
}

} // namespace
} // namespace Vantora::Test
