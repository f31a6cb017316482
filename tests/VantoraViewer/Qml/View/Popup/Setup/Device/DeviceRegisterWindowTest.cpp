// The Add-Device window with its two tabs and two dialogs, and the P2P and credential
// dialogs, in real windows on Xvfb over the real bridge on the scripted service: what a
// person sees, the dialogs each button lets through, and the screenshots kept.
#include "DiscoveryTestData.h"

#include "QmlWarnings.h"

#include "LanguageManager.h"
#include "MultiWindow.h"
#include "MultiWindowHandler.h"
#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "ViewModel/LocalSettingViewModel.h"
#include "ViewModel/Setup/Device/AutoDiscoveryViewModel.h"
#include "ViewModel/Setup/Device/ManualDiscoveryViewModel.h"

#include "QCoreServiceManager.h"
#include "QLocalSettings.h"
#include "VantoraLanguageResources.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace Vantora::Test::Discovery {
namespace {

// The root is a plain Item, so loading opens no window; the three windows start hidden and each
// test shows the one it needs. The two view models are looked up as context properties, which
// SetUp must have set before the load.
const char* const kHost = R"(
import QtQuick 2.15
import "qrc:/Qml/View/Popup/Setup/Device"
Item {
    property alias addDevice: addDevice
    property alias p2p: p2p
    property alias credential: credential
    DeviceRegisterView { id: addDevice; visible: false }
    P2pRegisterView { id: p2p; visible: false; viewModel: manualDiscoveryViewModel }
    InitializeDeviceCredentialView { id: credential; visible: false; viewModel: autoDiscoveryViewModel }
}
)";

// Null when the property is missing or holds no object; the next property call on that null would
// crash, so the name must match the QML exactly.
QObject* Child(QObject* parent, const char* name) { return parent->property(name).value<QObject*>(); }

// A window's own slots and the QML functions alike; what they return is not looked at.
void Call(QObject* object, const char* method) {
    // invokeMethod returns false when no method of that name without arguments exists, so a
    // renamed QML function fails here by name instead of being passed over.
    EXPECT_TRUE(QMetaObject::invokeMethod(object, method)) << method;
}

// Reads the property only, which can be true before the platform has exposed the window. SaveShot
// therefore does its own waiting.
bool Shown(QObject* window) { return window->property("visible").toBool(); }

// Needs a real window and waits until it is exposed before grabbing. A failed ASSERT leaves this
// helper only; the calling test goes on.
void SaveShot(QObject* object, const char* name) {
    auto* window = qobject_cast<QQuickWindow*>(object);
    ASSERT_TRUE(window);
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return window->isExposed();
    }));
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull());
    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
}

// The shown texts below an item with their colours, as "text=#rrggbb".
void CollectTexts(QQuickItem* item, QStringList& texts) {
    // Only the item's own text depends on its visibility; the walk goes on below it regardless.
    // Nothing is lost or added by that, as children of a hidden item report themselves hidden too.
    if (item->objectName() == QLatin1String("cellText") && item->isVisible()) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty()) {
            // name() gives lower-case hex without alpha, so expected values must be written the
            // same way, as in "IP conflict=#ff0000".
            texts << text + '=' + item->property("color").value<QColor>().name();
        }
    }
    for (QQuickItem* child : item->childItems()) {
        CollectTexts(child, texts);
    }
}

// The page must be a QQuickItem, since the walk uses the cast result without a null check.
QStringList CellTexts(QObject* page) {
    QStringList texts;
    CollectTexts(qobject_cast<QQuickItem*>(page), texts);
    return texts;
}

// Hosts the three windows over two view models of its own and fails a test on leftover QML
// warnings. The program window test builds a second, separate set of objects beside these.
class DeviceRegisterWindow : public ::testing::Test {
protected:
    // The translation file and the QML both come from resources, so these calls have to precede
    // the first SetUp.
    static void SetUpTestSuite() {
        Vantora::Viewer::initProgramResources();
        registerQmlTypes();
        initVantoraLanguageResources();
    }
    void SetUp() override {
        // The windows here belong to no window, so they open centred on the screen, where the
        // display's pointer rests; Qt 5 keeps the window under the pointer as it was when the
        // engine deletes it with no platform event between, and the next modal window read
        // that deleted window. The pointer rests in a corner no window of the tests covers.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2));
        // Loaded and installed before the QML, so that its texts are English from the start; the
        // tests compare the wording letter by letter.
        ASSERT_TRUE(m_english.load(QStringLiteral(":/VantoraLanguage/lang_en.qm")));
        QCoreApplication::installTranslator(&m_english);
        Registered({});
        // Lets registrations succeed, which the manual tab later shows as "Success".
        ScriptedBridge::Service().AnswerCode("AddDevice", NoError);
        // The settings object is a singleton that outlives a test, and the credential test empties
        // these values, so they are written anew each time.
        LocalSettingViewModel::getInstance()->savDeviceCredential(true, "admin", "Saved#1");
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlContext* context = m_engine->rootContext();
        // The context names must exist before loadData, because the host QML binds to them while
        // it loads.
        context->setContextProperty(QStringLiteral("localSettingViewModel"), LocalSettingViewModel::getInstance());
        context->setContextProperty(QStringLiteral("autoDiscoveryViewModel"), &m_auto);
        context->setContextProperty(QStringLiteral("manualDiscoveryViewModel"), &m_manual);
        m_engine->loadData(kHost);
        ASSERT_FALSE(m_engine->rootObjects().isEmpty());
        m_root = m_engine->rootObjects().first();
    }
    void TearDown() override {
        // The QML goes before the translator is removed and before the warnings are read, so that
        // complaints raised during its destruction still fail the test. m_root dangles from here
        // on.
        m_engine.reset();
        ScriptedBridge::Settle();
        QCoreApplication::removeTranslator(&m_english);
        EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
    }

    QmlWarnings m_warnings;
    QTranslator m_english;
    AutoDiscoveryViewModel m_auto;
    ManualDiscoveryViewModel m_manual;
    // Declared after the view models and therefore destroyed before them: the QML holds pointers
    // to both and must not outlive them.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QObject* m_root = nullptr;
};

// One long walk through a single window, where each stage builds on the ticks and the sort order
// left by the one before. Moving or dropping a stage changes what the later ones see.
TEST_F(DeviceRegisterWindow, TheAutomaticTabListsTheScanAndEachButtonOpensOnlyWhatItMay) {
    DiscoveryDeviceInfo a = Recorder("00:00:00:00:00:0a", "192.168.0.20");
    a.passwordReset = true;
    ScriptScans({{{a, Recorder("00:00:00:00:00:0b", "192.168.0.30"), Recorder("00:00:00:00:00:0d", "192.168.0.30"),
                   Recorder("00:00:00:00:00:0e", "192.168.0.40", 8080)},
                  {}}});
    QObject* window = Child(m_root, "addDevice");
    QObject* page = Child(window, "autoPage");
    auto* model = qobject_cast<AutoDiscoveryViewModel*>(Child(window, "autoViewModel"));
    ASSERT_TRUE(model);
    CallMark calls;
    // Showing the window is enough to start the scan; no other call asks for it.
    Call(window, "show");
    // Both conditions are needed: the rows can be there while the scan still runs, and the busy
    // indicator checked below goes away only at its end.
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return model->rowCount() == 4 && !model->scanningStatus();
    }));
    EXPECT_EQ(window->property("title").toString(), "Add Device");
    EXPECT_TRUE(page->property("visible").toBool());
    EXPECT_FALSE(Child(window, "manualPage")->property("visible").toBool());
    EXPECT_TRUE(window->property("applyButtonVisible").toBool());
    EXPECT_TRUE(Child(window, "refreshButton")->property("visible").toBool());
    EXPECT_FALSE(Child(window, "busyIndicator")->property("visible").toBool());
    EXPECT_EQ(Child(page, "warningLine")->property("text").toString(),
              "There is 1 device that requires initial password setting. There are 2 devices with conflict IPs");
    EXPECT_EQ(Child(page, "idBox")->property("text").toString(), "admin");
    // The table lays its cells out on a later frame: the wait lets the window run.
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return CellTexts(page).contains("IP conflict=#ff0000");
    }));
    const QStringList cells = CellTexts(page);
    // The colour is part of the expectation: the password state stands out in orange, while
    // address, port and name share the normal text colour.
    for (const char* shown : {"Initial password required=#f59100", "192.168.0.40=#e5e5e5", "8080=#e5e5e5", "NVR-0e=#e5e5e5"}) {
        EXPECT_TRUE(cells.contains(shown)) << shown << "\n" << cells.join('\n').toStdString();
    }
    SaveShot(window, "add-device-auto");

    // Nothing checked: both buttons explain instead of opening their dialogs.
    QObject* message = Child(page, "messageDialog");
    Call(page, "openInitialPassword");
    EXPECT_TRUE(Shown(message));
    EXPECT_EQ(message->property("message").toString(), "Please select initial password device.");
    Call(message, "close");
    Call(page, "openIpConfiguration");
    EXPECT_EQ(message->property("message").toString(), "Please select device.");
    Call(message, "close");
    // The false is not the tick itself: the same call on row 0 further down is what lets the
    // password dialog open, and that dialog refuses when nothing is ticked.
    model->setCheckState(1, false); // a device that needs no first password
    Call(page, "openInitialPassword");
    EXPECT_TRUE(Shown(message));
    // A tick alone is not enough; the ticked device must also be waiting for its first password.
    EXPECT_FALSE(Shown(Child(page, "initialPasswordDialog")));
    Call(message, "close");

    // The first password starts empty, never with the saved registration password.
    model->setCheckState(0, false);
    model->setHighlightRow(0, 0);
    QObject* initial = Child(page, "initialPasswordDialog");
    Call(page, "openInitialPassword");
    ASSERT_TRUE(Shown(initial));
    EXPECT_EQ(Child(initial, "passwordBox")->property("text").toString(), "");
    EXPECT_EQ(Child(initial, "confirmBox")->property("text").toString(), "");
    SaveShot(initial, "add-device-initial-password");
    // With both boxes empty the dialog has to stay open and explain itself.
    Call(initial, "apply");
    EXPECT_TRUE(Shown(initial));
    // The system's English wording of "Please check password.".
    EXPECT_EQ(Child(initial, "messageDialog")->property("message").toString(), "The password is incorrect.");
    Call(Child(initial, "messageDialog"), "close");
    Call(initial, "close");
    // Covers the whole password part: opening, applying with empty boxes and closing must not send
    // a request.
    EXPECT_EQ(calls.Of("InitDevicePassword").size(), 0u);

    // The IP dialog starts at the first checked row in display order; an empty port keeps it open.
    model->sort(AutoDiscoveryViewModel::AutoDiscoveryIp, Qt::AscendingOrder);
    QObject* ip = Child(page, "ipConfigurationDialog");
    Call(page, "openIpConfiguration");
    ASSERT_TRUE(Shown(ip));
    EXPECT_EQ(Child(ip, "startIp")->property("text").toString(), "192.168.0.30");
    EXPECT_EQ(Child(ip, "gateway")->property("text").toString(), "192.168.0.1");
    EXPECT_EQ(Child(ip, "idBox")->property("text").toString(), "admin");
    SaveShot(ip, "add-device-ip-configuration");
    // An empty port is refused silently: the dialog stays open, and the check below makes sure no
    // message appears.
    Child(ip, "portBox")->setProperty("text", "");
    Call(ip, "apply");
    EXPECT_TRUE(Shown(ip));
    EXPECT_FALSE(Shown(Child(ip, "messageDialog")));
    // The port is put back so that the next apply gets past it and the address is what gets
    // refused.
    Child(ip, "portBox")->setProperty("text", "80");
    // Counting up from here, the second device would need 256, which does not fit in the last part
    // of an address.
    Child(ip, "startIp")->setProperty("text", "192.168.0.255");
    Call(ip, "apply"); // two devices from .255: refused by the view model, nothing sent
    EXPECT_TRUE(Shown(ip));
    EXPECT_EQ(Child(ip, "messageDialog")->property("message").toString(), "Please check IP address.");
    Call(Child(ip, "messageDialog"), "close");
    Call(ip, "close");
    // Pending work runs first, so a request sent late would still be caught by the count.
    ScriptedBridge::Settle();
    EXPECT_EQ(calls.Of("IpSettingDevice").size(), 0u);

    // The manual tab: its own register button, the window's hidden.
    window->setProperty("autoTab", false);
    QObject* manual = Child(window, "manualPage");
    // The autoTab property alone swaps the pages and hides the window's own apply and refresh
    // buttons; no click is needed.
    EXPECT_TRUE(manual->property("visible").toBool());
    EXPECT_FALSE(page->property("visible").toBool());
    EXPECT_FALSE(window->property("applyButtonVisible").toBool());
    EXPECT_FALSE(Child(window, "refreshButton")->property("visible").toBool());
    Child(manual, "startIp")->setProperty("text", "192.168.0.50");
    // Typing a start address fills the empty end address with the same value, so the range covers
    // exactly one device.
    EXPECT_EQ(Child(manual, "endIp")->property("text").toString(), "192.168.0.50");
    Call(manual, "register");
    // The result comes back through the service, so the cell changes only after events have run.
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return CellTexts(manual).contains("Success=#c4c4c4");
    }));
    EXPECT_TRUE(CellTexts(manual).contains("192.168.0.50=#e5e5e5"));
    SaveShot(window, "add-device-manual");

    // Shown again, the window is back on the automatic tab with a fresh scan.
    Call(window, "close");
    // Scripted before the window is shown, as showing it starts the scan. One device instead of
    // four lets the row count prove that the old list was replaced.
    ScriptScans({{{Recorder("00:00:00:00:00:0f", "192.168.0.60")}}});
    Call(window, "show");
    // The tab was left on manual above, so a true here can only come from showing the window
    // again.
    EXPECT_TRUE(window->property("autoTab").toBool());
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return model->rowCount() == 1 && !model->scanningStatus();
    }));
    Call(window, "close");
}

// The two dialogs treat the saved credentials differently: the P2P one fills them in, the other
// starts blank although SetUp saved some.
TEST_F(DeviceRegisterWindow, TheP2pAndCredentialDialogsFillAsSavedAndRefuseEmptyInput) {
    QObject* p2p = Child(m_root, "p2p");
    Call(p2p, "show");
    ASSERT_TRUE(Shown(p2p));
    EXPECT_EQ(p2p->property("title").toString(), "DDNS/P2P register");
    EXPECT_EQ(Child(p2p, "idBox")->property("text").toString(), "admin");
    EXPECT_EQ(Child(p2p, "passwordBox")->property("text").toString(), "Saved#1");
    SaveShot(p2p, "p2p-register");
    // The product box is still empty, so id and password alone are not enough.
    Call(p2p, "apply");
    EXPECT_EQ(Child(p2p, "messageDialog")->property("message").toString(), "Please check product ID.");
    Call(Child(p2p, "messageDialog"), "close");
    Child(p2p, "productBox")->setProperty("text", "PIVRA_0001");
    // Marked only now, so that the refused attempt above stays outside the counts that follow.
    CallMark calls;
    Call(p2p, "apply");
    // Unlike a refused apply, an accepted one closes the dialog by itself.
    EXPECT_FALSE(Shown(p2p));
    ASSERT_EQ(calls.Of("AddDevice").size(), 1u);

    QObject* credential = Child(m_root, "credential");
    Call(credential, "show");
    ASSERT_TRUE(Shown(credential));
    // Blank boxes here do not mean that nothing is saved; the P2P dialog above has just shown the
    // stored values.
    EXPECT_EQ(Child(credential, "idBox")->property("text").toString(), "");
    EXPECT_EQ(Child(credential, "passwordBox")->property("text").toString(), "");
    EXPECT_FALSE(Child(credential, "saveBox")->property("checked").toBool());
    SaveShot(credential, "initialize-device-credential");
    Call(credential, "apply");
    EXPECT_TRUE(Shown(credential));
    EXPECT_EQ(Child(credential, "messageDialog")->property("message").toString(), "Please check Id and Password.");
    Call(Child(credential, "messageDialog"), "close");
    Child(credential, "idBox")->setProperty("text", "admin");
    Child(credential, "passwordBox")->setProperty("text", "Typed#2");
    // Has to come before apply, which starts a scan at once and needs its answer ready.
    ScriptScans({{{}}});
    Call(credential, "apply");
    EXPECT_FALSE(Shown(credential));
    // Checked before any Settle, while the answer to the scan has not yet been handled; after one,
    // the scan could already be over.
    EXPECT_TRUE(m_auto.scanningStatus());
    EXPECT_EQ(calls.Of("DiscoverDevices").size(), 1u);
    // Not saved: the stored credentials are emptied.
    EXPECT_FALSE(LocalSettingViewModel::getInstance()->autoRegister());
    // The values SetUp saved are gone because the save box was left unticked, even though new ones
    // were typed.
    EXPECT_EQ(LocalSettingViewModel::getInstance()->autoRegisterPassword(), "");
    // Lets the scan that was started finish before TearDown destroys the engine.
    ScriptedBridge::Settle();
}

// Goes through the program's own window handling instead of the host QML, and so checks that the
// context names and the register window are wired up there as well.
TEST_F(DeviceRegisterWindow, AProgramWindowOpensItsAddDeviceWindow) {
    QCoreServiceManager::Instance()->Settings()->setLicenseAgreed();
    ScriptedBridge::Service().Answer("GetServiceInformation", [](const std::shared_ptr<RequestBase>&) {
        auto response = std::make_shared<Core::GetServiceInformationResponse>();
        response->serviceID = "service-1";
        return std::vector<std::shared_ptr<ResponseBase>>{response};
    });
    // The handler keeps working with this object through a pointer, so it is declared first and
    // destroyed last.
    LanguageManager language;
    language.setLanguage(1);
    MultiWindowHandler handler(&language);
    // initializeNewWindow returns the key under which the handler then finds the window.
    MultiWindow* window = handler.window(handler.initializeNewWindow(false));
    ASSERT_TRUE(window);
    QQmlContext* context = window->engine()->rootContext();
    // Pointer equality matters: the QML must see this window's own view models, not just objects
    // of the right type.
    EXPECT_EQ(context->contextProperty("autoDiscoveryViewModel").value<QObject*>(), window->autoDiscoveryViewModel());
    EXPECT_EQ(context->contextProperty("manualDiscoveryViewModel").value<QObject*>(),
              window->manualDiscoveryViewModel());
    // The scan is prepared before openDeviceRegister, because opening the window starts it.
    ScriptScans({{{Recorder("00:00:00:00:00:0a", "192.168.0.20")}}});
    window->openDeviceRegister();
    // value(0) gives null on an empty list, so a failed load ends in the ASSERT below and not in a
    // bad access.
    QObject* root = window->engine()->rootObjects().value(0);
    ASSERT_TRUE(root);
    QObject* addDevice = Child(root, "deviceRegisterWindow");
    ASSERT_TRUE(addDevice);
    EXPECT_TRUE(Shown(addDevice));
    auto* model = qobject_cast<AutoDiscoveryViewModel*>(Child(addDevice, "autoViewModel"));
    ASSERT_TRUE(model);
    EXPECT_NE(model, window->autoDiscoveryViewModel()); // the window has its own table
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return model->rowCount() == 1;
    }));
    Call(addDevice, "close");
    // The window tells of a run's failed registrations once, in its own dialog.
    emit window->autoDiscoveryViewModel()->connectFailDeviceFound();
    QObject* failed = Child(root, "registerFailedDialog");
    ASSERT_TRUE(failed);
    // No waiting is needed: the signal is emitted in this thread and the dialog is expected to
    // open before emit returns.
    EXPECT_TRUE(Shown(failed));
    EXPECT_EQ(failed->property("message").toString(), "There are devices that could not be registered.");
    SaveShot(failed, "register-failed");
    Call(failed, "close");
    // The windows are destroyed while handler and language still exist; both are locals that end
    // with the test.
    for (const QString& key : handler.windowKeys()) {
        handler.destroyWindow(key);
    }
    ScriptedBridge::Settle();
}

} // namespace
} // namespace Vantora::Test::Discovery
