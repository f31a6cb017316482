// The event-rule page and editor in real windows on the run's Xvfb display, over the bridge
// on the scripted service: rows with their icons, the editor at its minimum size with a
// stored rule's trees restored and kept while entries come and go. No Qt warning may appear;
// the grabs are kept under the build folder's screenshots.
#include "EventRuleData.h"
#include "QmlWarnings.h"

#include "ProgramStart.h"
#include "QmlRegistrations.h"

#include "WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

namespace Vantora::Test::EventRules {
namespace {

void Collect(QObject* from, const QString& name, QList<QQuickItem*>& found) {
    for (QObject* child : from->children()) {
        auto* item = qobject_cast<QQuickItem*>(child);
        if (item && item->objectName() == name && item->isVisible()) {
            found << item;
        }
        Collect(child, name, found);
    }
    if (auto* item = qobject_cast<QQuickItem*>(from)) {
        for (QQuickItem* child : item->childItems()) {
            if (!from->children().contains(child)) {
                Collect(child, name, found);
            }
        }
    }
}

QList<QQuickItem*> Visible(QObject* root, const char* name) {
    QList<QQuickItem*> found;
    Collect(root, QString::fromLatin1(name), found);
    return found;
}

// The icons the table cells draw: the images in each cell's row of icons.
QList<QQuickItem*> Icons(QObject* page) {
    QList<QQuickItem*> icons;
    for (QQuickItem* row : Visible(page, "ruleIcons")) {
        for (QQuickItem* child : row->childItems()) {
            if (child->objectName() == QLatin1String("ruleIcon")) {
                icons << child;
            }
        }
    }
    return icons;
}

void Save(const QImage& image, const char* file) {
    QDir().mkpath(QStringLiteral(VANTORA_BINARY_DIR "/screenshots"));
    ASSERT_TRUE(image.save(QStringLiteral(VANTORA_BINARY_DIR "/screenshots/") + file));
}

QVariant Call(QObject* object, const char* method, const QVariant& argument = QVariant()) {
    QVariant result;
    if (argument.isValid()) {
        QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
    } else {
        QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result));
    }
    return result;
}

// A panel's entries as its `collect` gives them: each name, its sorted keys and ":all" for a
// trigger on every item.
QString Collected(QObject* panel) {
    QStringList entries;
    for (const QVariant& entry : Call(panel, "collect").toList()) {
        const QVariantMap e = entry.toMap();
        QStringList keys = e.value("keys").toStringList();
        keys.sort();
        entries << e.value("name").toString() + ":" + keys.join('|') + (e.value("isAll").toBool() ? ":all" : "");
    }
    return entries.join(' ');
}

class EventRuleWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Vantora::Viewer::initProgramResources();
        registerQmlTypes();
    }
    void SetUp() override {
        SendFullInfo();
        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/"));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setSource(QUrl(QStringLiteral("qrc:/Qml/View/Popup/Setup/EventRule/EventRulesView.qml")));
        ASSERT_EQ(view->status(), QQuickView::Ready);
        view->resize(900, 400);
        view->show();
        ASSERT_TRUE(WaitUntil([&] {
            ScriptedBridge::Settle();
            return view->isExposed();
        }));
        page = view->rootObject();
        QMetaObject::invokeMethod(page->property("rulesModel").value<QObject*>(), "reset");
    }
    void TearDown() override {
        view.reset();
        ScriptedBridge::Settle();
        EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join('\n').toStdString();
    }

    QmlWarnings warnings;
    std::unique_ptr<QQuickView> view;
    QQuickItem* page = nullptr;
};

TEST_F(EventRuleWindows, TheRulePageListsTheRulesByNameWithTheIconsOfTheirTriggersAndActions) {
    QStringList names;
    const bool shown = WaitUntil([&] {
        ScriptedBridge::Settle();
        names.clear();
        for (QQuickItem* name : Visible(page, "ruleName")) {
            names << name->property("text").toString();
        }
        return names.size() == 3 && Icons(page).size() == 7;
    });
    Save(view->grabWindow(), "event-rules.png");
    ASSERT_TRUE(shown) << names.join(',').toStdString() << " icons " << Icons(page).size();
    names.sort(Qt::CaseInsensitive);
    EXPECT_EQ(names, QStringList({"alarm night", "Gate motion", "Orphan"}));
    QStringList icons;
    for (QQuickItem* icon : Icons(page)) {
        EXPECT_EQ(icon->property("status").toInt(), 1) << icon->property("source").toString().toStdString();
        icons << icon->property("source").toUrl().fileName();
    }
    icons.sort();
    EXPECT_EQ(icons, QStringList({"alarmIn.svg", "alarmout.svg", "alertalarm.svg", "alertalarm.svg",
                                  "fanStatus-normal.svg", "motiondetection-normal.svg",
                                  "tamperingdetection-normal.svg"}));
    const QImage image = view->grabWindow();
    // The alarm-output icon of "Gate motion" is drawn: its orange fill at its left edge.
    QQuickItem* alarmOut = nullptr;
    for (QQuickItem* icon : Icons(page)) {
        if (icon->property("source").toUrl().fileName() == "alarmout.svg") {
            alarmOut = icon;
        }
    }
    ASSERT_TRUE(alarmOut);
    const QPointF at = alarmOut->mapToScene(QPointF(2, 8));
    const QColor pixel = image.pixelColor(at.toPoint());
    EXPECT_GT(pixel.red(), 200);
    EXPECT_LT(pixel.blue(), 80);
    EXPECT_EQ(Visible(page, "pageHeading").value(0)->property("text").toString(), "EventRules");
    Save(image, "event-rules.png");
}

TEST_F(EventRuleWindows, TheEditorOpensAStoredRuleAtItsMinimumSizeAndKeepsSelectionsWhileEntriesChange) {
    auto* editor = qobject_cast<QQuickWindow*>(page->property("editor").value<QObject*>());
    ASSERT_TRUE(editor);
    QMetaObject::invokeMethod(page, "openEditor", Q_ARG(QVariant, QStringLiteral("r1")));
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return editor->isExposed();
    }));
    EXPECT_EQ(editor->title(), "Edit event rule");
    EXPECT_EQ(editor->minimumSize(), QSize(877, 955));
    editor->resize(editor->minimumSize());
    QObject* triggers = editor->property("triggerPanel").value<QObject*>();
    QObject* actions = editor->property("actionPanel").value<QObject*>();
    const auto collected = [](QObject* panel) { return Collected(panel); };
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return collected(triggers) == "MotionDetection:d1_1|d1_2 Tampering:d1_1" &&
               collected(actions) == "Alarm output:d1_o1 AlertAlarm:d1_1";
    })) << collected(triggers).toStdString() << " / " << collected(actions).toStdString();
    QObject* duration = editor->property("durationControl").value<QObject*>();
    EXPECT_TRUE(duration->property("enabled").toBool());
    EXPECT_EQ(duration->property("value").toInt(), 4);
    EXPECT_EQ(Call(actions, "alarmSeconds").toInt(), 10);

    // A third trigger and a removal rebuild the entries; the selections stay.
    QMetaObject::invokeMethod(triggers, "addEntry", Q_ARG(QVariant, QStringLiteral("Videoloss")));
    QMetaObject::invokeMethod(triggers, "removeEntry", Q_ARG(QVariant, QStringLiteral("Tampering")));
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return collected(triggers) == "MotionDetection:d1_1|d1_2 Videoloss::all";
    })) << collected(triggers).toStdString();
    ScriptedBridge::Settle();
    Save(editor->grabWindow(), "event-rule-editor.png");
    editor->close();
    ScriptedBridge::Settle();
}

// The editor's entries as `Collected` gives them, once every tree has taken its selection.
QString Settled(QObject* panel) {
    auto* entries = panel->property("entryRepeater").value<QObject*>();
    const int count = entries ? entries->property("count").toInt() : 0;
    for (int i = 0; i < count; ++i) {
        QQuickItem* entry = nullptr;
        QMetaObject::invokeMethod(entries, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
        if (!entry || entry->property("restoring").toBool()) {
            return QStringLiteral("restoring");
        }
    }
    return Collected(panel);
}

// Opened again, a rule whose lists come back unchanged rebuilds no entry: its trees are
// restored all the same. A device change from the service, which rebuilds the trees' models
// while the editor is open, keeps what they show ticked.
TEST_F(EventRuleWindows, AReopenedRuleAndADeviceChangeWhileOpenKeepTheStoredSelections) {
    auto* editor = qobject_cast<QQuickWindow*>(page->property("editor").value<QObject*>());
    ASSERT_TRUE(editor);
    QObject* triggers = editor->property("triggerPanel").value<QObject*>();
    QObject* actions = editor->property("actionPanel").value<QObject*>();
    const QString stored = "MotionDetection:d1_1|d1_2 Tampering:d1_1 / Alarm output:d1_o1 AlertAlarm:d1_1";
    const auto shown = [&] { return Settled(triggers) + " / " + Settled(actions); };
    for (const char* opening : {"first", "again"}) {
        SCOPED_TRACE(opening);
        QMetaObject::invokeMethod(page, "openEditor", Q_ARG(QVariant, QStringLiteral("r1")));
        ASSERT_TRUE(WaitUntil([&] {
            ScriptedBridge::Settle();
            return editor->isExposed() && shown() == stored;
        })) << shown().toStdString();
        if (std::string(opening) == "again") {
            auto update = std::make_shared<UpdateDevicesEvent>();
            update->devices.push_back(FullInfo()->devices.at("d1"));
            ScriptedBridge::Send(update);
            ScriptedBridge::Settle();
            EXPECT_EQ(shown().toStdString(), stored.toStdString());
        }
        editor->close();
        ScriptedBridge::Settle();
    }
}

} // namespace
} // namespace Vantora::Test::EventRules
