// The window handler's forms that open a new window with content from a tree menu: one
// camera by its channel id, or a tree's payload, shown in the new window's tab.
#include "ModelTestSupport.h"
#include "QmlWarnings.h"
#include "ScriptedBridge.h"

#include "LanguageManager.h"
#include "MultiWindow.h"
#include "MultiWindowHandler.h"
#include "ProgramStart.h"
#include "QmlRegistrations.h"
#include "VantoraViewerDefine.h"
#include "ViewModel/DragItemListModel.h"
#include "ViewModel/MediaLayoutItemViewModel.h"
#include "ViewerRequest.h"

#include "ManagementRecords.h"

#include "QCoreServiceManager.h"
#include "QLocalSettings.h"

#include <QJSValue>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace Vantora::Test {
namespace {

using ItemTypes = VantoraViewerDefine::VantoraItemType;

// Checks that a request for a new window with content leaves that content showing as camera tiles
// in the new window. The suite sends one site with the recorder d1 and its channels 1 and 3, and
// each test gets its own handler that already has a first, logged-in window. A test makes its
// request, receives the new window's key and hands that window to cameraTiles, which waits for the
// QML grid and reads the tiles back as keys. Teardown destroys the windows before the handler and
// then judges the QML warnings.
class NewWindowForms : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Viewer::initProgramResources();
        registerQmlTypes();
        auto info = std::make_shared<Core::FullInfoEvent>();
        AddDevice(*info, "d1", "10.0.0.1", 4, {{"1", "Front", true, 4}, {"3", "Side", true, 4}});
        ScriptedBridge::Send(info);
        // Each window asks for the service's identity when it opens.
        ScriptedBridge::Service().Answer("GetServiceInformation", [](const std::shared_ptr<RequestBase>&) {
            auto response = std::make_shared<Core::GetServiceInformationResponse>();
            response->serviceID = "service-1";
            return std::vector<std::shared_ptr<ResponseBase>>{response};
        });
    }
    // The window made here is the first one, which is why the tests count two after a single
    // request.
    void SetUp() override {
        QCoreServiceManager::Instance()->Settings()->setLicenseAgreed();
        m_language.setLanguage(1);
        m_handler = std::make_unique<MultiWindowHandler>(&m_language);
        m_handler->initializeNewWindow(true);
        m_handler->Request(VantoraViewerDefine::makeViewerRequest(VantoraViewerDefine::ViewerRequest::LoggedIn));
    }
    // Events posted while the windows close run before the handler goes, those posted by its own
    // end run after it, and the warnings are judged last so that teardown is covered too.
    void TearDown() override {
        for (const QString& key : m_handler->windowKeys()) {
            m_handler->destroyWindow(key);
        }
        RunPostedEvents();
        m_handler.reset();
        RunPostedEvents();
        EXPECT_TRUE(m_warnings.list().isEmpty()) << m_warnings.list().join('\n').toStdString();
    }

    // The camera tiles of the window's current grid, as "device_channel" keys, once there are
    // `count` of them.
    static QStringList cameraTiles(MultiWindow* window, int count) {
        auto* root = qobject_cast<QQuickWindow*>(window->engine()->rootObjects().value(0));
        if (!root) {
            return {};
        }
        auto* monitoring = root->findChild<QQuickItem*>(QStringLiteral("monitoringView"));
        QQuickItem* grid = nullptr;
        // A bounded wait that runs the event loop, as the window needs to build its tab; the
        // caller judges the keys.
        (void)QTest::qWaitFor(
            [&] {
                // Read afresh on each poll, since the selected grid may appear or change while the
                // tab is built. After a timeout the last grid seen is still read, so a wrong count
                // shows up as a differing list of keys.
                grid = monitoring ? monitoring->property("selectedViewingGrid").value<QQuickItem*>() : nullptr;
                return grid != nullptr && grid->property("itemCount").toInt() == count;
            },
            20000);
        QStringList keys;
        if (!grid) {
            return keys;
        }
        QVariant items = grid->property("gridItems");
        // A QML var property can hand over a JavaScript array as a QJSValue, which is turned into
        // a plain variant so that toList finds the tiles.
        if (items.userType() == qMetaTypeId<QJSValue>()) {
            items = items.value<QJSValue>().toVariant();
        }
        for (const QVariant& tile : items.toList()) {
            auto* model = tile.value<QQuickItem*>()->property("itemModel").value<MediaLayoutItemViewModel*>();
            if (model) {
                keys << model->deviceId() + QLatin1Char('_') + model->channelId();
            }
        }
        return keys;
    }

    // Declared before the handler, which is given its address, so that it is destroyed after it.
    LanguageManager m_language;
    std::unique_ptr<MultiWindowHandler> m_handler;
    QmlWarnings m_warnings;
};

TEST_F(NewWindowForms, ACameraOpensInTheNewWindowByItsChannelId) {
    const QString key = m_handler->initializeNewWindowWithMediaOpen(ItemTypes::Camera, "d1", "3");
    ASSERT_EQ(m_handler->windowCount(), 2);
    EXPECT_EQ(cameraTiles(m_handler->window(key), 1), QStringList{"d1_3"});
}

TEST_F(NewWindowForms, ATreesPayloadOpensInTheNewWindow) {
    DragItemListModel payload;
    payload.append("d1_1", ItemTypes::Camera);
    payload.append("d1_3", ItemTypes::Camera);
    const QString key = m_handler->initializeNewWindowWithItems(&payload);
    ASSERT_EQ(m_handler->windowCount(), 2);
    QStringList tiles = cameraTiles(m_handler->window(key), 2);
    // Sorted because the test checks which cameras opened, not their order in the grid.
    tiles.sort();
    EXPECT_EQ(tiles, (QStringList{"d1_1", "d1_3"}));
}

} // namespace
} // namespace Vantora::Test
