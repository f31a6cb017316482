// The event-rule page and editor in real windows on the run's Xvfb display, over the bridge
// on the scripted service: rows with their icons, the editor at its minimum size with a
// stored rule's trees restored and kept while entries come and go, and the table, its
// switches, marks, sort, result and delete question driven by the pointer. No Qt warning may
// appear; the grabs are kept under the build folder's screenshots.
#include "EventRuleData.h"
#include "QmlWarnings.h"

#include "LanguageManager.h"
#include "ProgramStart.h"
#include "QmlRegistrations.h"

#include "ErrorCode.h"
#include "ServiceRequests.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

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
                if (child->objectName() == name && child->isVisible() && !found.contains(child)) {
                    found << child;
                }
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

// ---- the table driven by the pointer ---------------------------------------------------------

// The shown item of that name in the table row (its `row` property).
QQuickItem* InRow(QObject* root, const char* name, int row) {
    for (QQuickItem* item : Visible(root, name)) {
        if (item->property("row").toInt() == row) {
            return item;
        }
    }
    return nullptr;
}

QPoint Centre(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

void Click(QWindow* window, QQuickItem* item, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_TRUE(item);
    QTest::mouseClick(window, Qt::LeftButton, modifiers, Centre(item));
}

class EventRuleTable : public EventRuleWindows {
protected:
    void SetUp() override {
        EventRuleWindows::SetUp();
        ScriptedBridge::Service().AnswerCode("SaveEventRule", NoError);
        ScriptedBridge::Service().AnswerCode("RemoveEventRules", NoError);
        model = qobject_cast<QAbstractItemModel*>(page->property("rulesModel").value<QObject*>());
        ASSERT_TRUE(model);
        ASSERT_TRUE(WaitUntil([&] {
            ScriptedBridge::Settle();
            return Visible(page, "useSwitch").size() == 3 && Visible(page, "ruleCheck").size() == 3;
        }));
        // The banner stays while the test reads it.
        banner()->property("holdTimer").value<QObject*>()->setProperty("interval", 600000);
    }
    QObject* banner() const { return page->property("resultMessage").value<QObject*>(); }
    // A frame lays out the cells of a table that a reload rebuilt, before the pointer acts.
    void frame() {
        view->grabWindow();
        ScriptedBridge::Settle();
    }
    void checkFirstRow() {
        frame();
        if (!model->data(model->index(0, 1)).toBool()) {
            Click(view.get(), InRow(page, "ruleCheck", 0));
        }
        ASSERT_TRUE(model->data(model->index(0, 1)).toBool());
    }
    bool role(int row, int role) const { return model->data(model->index(row, 3), role).toBool(); }
    bool checkShown(int row) const { return InRow(page, "ruleCheck", row)->property("checkedValue").toBool(); }
    // The service's answer to a save it took: the rule event with the saved rule.
    static void StoreLastSave() {
        auto saved = std::make_shared<SaveEventRuleEvent>();
        saved->eventRule = std::static_pointer_cast<SaveEventRuleRequest>(
                               ScriptedBridge::Service().CallsOf("SaveEventRule").back().request)->eventRule;
        ScriptedBridge::Send(saved);
    }

    QAbstractItemModel* model = nullptr;
};

// Rows by name: 0 "alarm night" (r2, off), 1 "Gate motion" (r1, on), 2 "Orphan" (r3, on).
TEST_F(EventRuleTable, AClickOnTheUseSwitchFlipsItAtOnceAndSavesTheNewState) {
    struct Case {
        const char* name;
        int row;
        const char* id;
        ErrorCode answer;
        bool shownAfter; // once the service answered
        const char* banner;
    };
    const Case cases[] = {
        {"alarm night switched on", 0, "r2", NoError, true, ""},
        {"Gate motion switched off", 1, "r1", NoError, false, ""},
        {"a refused switch shows the stored state again", 2, "r3", ManagementDatabaseError, true, "Failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame();
        ScriptedBridge::Service().AnswerCode("SaveEventRule", c.answer);
        const bool before = InRow(page, "useSwitch", c.row)->property("checked").toBool();
        const std::size_t sent = ScriptedBridge::Service().CallsOf("SaveEventRule").size();
        Click(view.get(), InRow(page, "useSwitch", c.row));
        EXPECT_EQ(InRow(page, "useSwitch", c.row)->property("checked").toBool(), !before) << "flips at once";
        ScriptedBridge::Settle();
        const auto calls = ScriptedBridge::Service().CallsOf("SaveEventRule");
        ASSERT_EQ(calls.size(), sent + 1);
        const EventRule& rule = std::static_pointer_cast<SaveEventRuleRequest>(calls.back().request)->eventRule;
        EXPECT_EQ(rule.eventRuleID, c.id);
        EXPECT_EQ(rule.isEnabled, !before);
        if (c.answer == NoError) {
            StoreLastSave();
        }
        // A reload rebuilds the table's cells at its next frame.
        EXPECT_TRUE(WaitUntil([&] {
            ScriptedBridge::Settle();
            QQuickItem* shown = InRow(page, "useSwitch", c.row);
            return shown && shown->property("checked").toBool() == c.shownAfter;
        }));
        EXPECT_EQ(banner()->property("visible").toBool(), *c.banner != '\0');
        if (*c.banner) {
            EXPECT_EQ(banner()->property("text").toString(), c.banner);
        }
    }
    Save(view->grabWindow(), "event-rules-switched.png");
}

// The switch's word stands whole inside the switch, and the switch inside its cell, in every
// language: the switch grows with the longer of its two words.
TEST_F(EventRuleTable, TheUseSwitchsWordsStandWholeInEveryLanguage) {
    ::LanguageManager language;
    for (int index = 0; index < Vantora::Viewer::kLanguageCount; ++index) {
        language.setLanguage(index);
        view->engine()->retranslate();
        frame();
        QSet<QString> words;
        for (int row = 0; row < 3; ++row) {
            QQuickItem* toggle = InRow(page, "useSwitch", row);
            ASSERT_TRUE(toggle);
            const QList<QQuickItem*> texts = Visible(toggle, "toggleText");
            ASSERT_EQ(texts.size(), 1);
            const QString word = texts.first()->property("text").toString();
            SCOPED_TRACE(std::to_string(index) + " " + word.toStdString());
            words << word;
            EXPECT_FALSE(texts.first()->property("truncated").toBool());
            EXPECT_LE(texts.first()->property("implicitWidth").toReal(), texts.first()->width());
            EXPECT_LE(toggle->width(), toggle->parentItem()->width());
        }
        // Both words were tried: the rows hold rules switched on and off.
        EXPECT_EQ(words.size(), 2) << index;
    }
    language.setLanguage(1); // English
    view->engine()->retranslate();
}

// A save or a delete shows its result beside the heading.
TEST_F(EventRuleTable, TheResultOfADeleteOrASaveIsShownBesideTheHeading) {
    auto* editor = page->property("editor").value<QObject*>();
    struct Case {
        const char* name;
        const char* operation;
        ErrorCode answer;
        const char* shown;
    };
    const Case cases[] = {
        {"a refused delete", "RemoveEventRules", ManagementDatabaseError, "Failed"},
        {"a delete", "RemoveEventRules", NoError, "Success"},
        {"a saved rule", "SaveEventRule", NoError, "Success"},
        {"a refused save", "SaveEventRule", ManagementDatabaseError, "Failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedBridge::Service().AnswerCode(c.operation, c.answer);
        QMetaObject::invokeMethod(banner(), "showMessage", Q_ARG(QVariant, QString()));
        banner()->setProperty("visible", false);
        if (std::string(c.operation) == "RemoveEventRules") {
            checkFirstRow();
            QMetaObject::invokeMethod(page, "deleteNow");
        } else {
            QMetaObject::invokeMethod(page, "openEditor", Q_ARG(QVariant, QString()));
            ScriptedBridge::Settle();
            editor->property("nameField").value<QObject*>()->setProperty("text", "Dock");
            QMetaObject::invokeMethod(editor->property("triggerPanel").value<QObject*>(), "addEntry",
                                      Q_ARG(QVariant, QStringLiteral("Videoloss")));
            QVariant applied;
            QMetaObject::invokeMethod(editor, "apply", Q_RETURN_ARG(QVariant, applied));
            EXPECT_TRUE(applied.toBool());
        }
        ScriptedBridge::Settle();
        EXPECT_TRUE(banner()->property("visible").toBool());
        EXPECT_EQ(banner()->property("text").toString(), c.shown);
        if (std::string(c.name) == "a refused delete") {
            Save(view->grabWindow(), "event-rules-result.png");
        }
    }
}

// The check marks take the click's modifiers and follow the model after any click; every cell
// of a row, the check mark and the switch included, gives the row the hover colour.
TEST_F(EventRuleTable, CheckMarksTakeTheModifiersFollowTheModelAndEveryCellHovers) {
    Click(view.get(), InRow(page, "ruleCheck", 0));
    Click(view.get(), InRow(page, "ruleCheck", 2), Qt::ControlModifier);
    ScriptedBridge::Settle();
    EXPECT_TRUE(checkShown(0));
    EXPECT_TRUE(checkShown(2));
    EXPECT_EQ(page->property("rulesModel").value<QObject*>()->property("highlightRowCount").toInt(), 2);
    EXPECT_TRUE(role(0, 256));
    EXPECT_TRUE(role(2, 256));
    Save(view->grabWindow(), "event-rules-checked.png");

    // The header's box on and off: every mark shows the model's value, the clicked ones too.
    QQuickItem* all = Visible(page, "headerCheckBox").value(0);
    for (bool on : {true, false}) {
        Click(view.get(), all);
        ScriptedBridge::Settle();
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(checkShown(row), on) << row;
            EXPECT_EQ(model->data(model->index(row, 1)).toBool(), on) << row;
        }
    }

    struct Hover {
        const char* name;
        QQuickItem* over;
        QPoint offset;
        int row;
    };
    QQuickItem* switchCell = InRow(page, "useSwitch", 2)->parentItem();
    const Hover hovers[] = {
        {"the check mark of row 1", InRow(page, "ruleCheck", 1), {}, 1},
        {"the switch of row 0", InRow(page, "useSwitch", 0), {}, 0},
        {"beside the switch of row 2", switchCell, {4 - int(switchCell->width() / 2), 0}, 2},
    };
    for (const Hover& h : hovers) {
        SCOPED_TRACE(h.name);
        QTest::mouseMove(view.get(), Centre(h.over) + h.offset);
        ScriptedBridge::Settle();
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(role(row, 257), row == h.row) << row;
        }
    }
}

// Only "Name" sorts: its first click asks for the ascending order the table already has, the
// next one for descending; a reload shows it ascending again and starts over.
TEST_F(EventRuleTable, TheNameHeaderSortsAscendingFirstAndStartsOverAfterAReload) {
    QQuickItem* sortArea = Visible(page, "headerSortArea_Name").value(0);
    QQuickItem* title = Visible(page, "header_Name").value(0);
    ASSERT_TRUE(sortArea && title);
    struct Step {
        const char* name;
        bool reload;
        const char* order;
        const char* arrow;
    };
    const Step steps[] = {
        {"first click", false, "alarm night,Gate motion,Orphan", "\u2191"},
        {"second click", false, "Orphan,Gate motion,alarm night", "\u2193"},
        {"a reload", true, "alarm night,Gate motion,Orphan", "\u2191"},
        {"the first click after it", false, "alarm night,Gate motion,Orphan", "\u2191"},
        {"and the next", false, "Orphan,Gate motion,alarm night", "\u2193"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.reload) {
            auto saved = std::make_shared<SaveEventRuleEvent>();
            saved->eventRule = FullInfo()->eventRules.at("r1");
            ScriptedBridge::Send(saved);
        } else {
            Click(view.get(), sortArea);
        }
        ScriptedBridge::Settle();
        EXPECT_EQ(Column(*model, 3).toStdString(), s.order);
        EXPECT_EQ(title->property("text").toString().toStdString(), std::string("Name ") + s.arrow);
    }
    QStringList headers;
    for (const char* key : {"use", "Name", "EventTrigger", "EventAction"}) {
        headers << Visible(page, ("header_" + std::string(key)).c_str()).value(0)->property("text").toString();
    }
    EXPECT_EQ(headers.join('|').toStdString(), "use|Name \u2193|Event Trigger|Event action");
}

// Every cell stands under its header, as wide as it, when the page narrows or widens: the
// page's widths in the setup window at its minimum and its default size, and wider.
TEST_F(EventRuleTable, TheCellsStayUnderTheirHeadersWhenThePageIsResized) {
    const char* keys[] = {"use", "Name", "EventTrigger", "EventAction"};
    const auto misplaced = [&] {
        QStringList wrong;
        for (QQuickItem* area : Visible(page, "cellArea")) {
            QQuickItem* cell = area->parentItem();
            const int column = cell->property("cellColumn").toInt();
            if (column < 2) {
                continue;
            }
            QQuickItem* header =
                Visible(page, ("header_" + std::string(keys[column - 2])).c_str()).value(0)->parentItem();
            const qreal x = cell->mapToScene(QPointF(0, 0)).x();
            const qreal headerX = header->mapToScene(QPointF(0, 0)).x();
            if (qAbs(x - headerX) > 0.5 || qAbs(cell->width() - header->width()) > 0.5) {
                wrong << QStringLiteral("column %1: cell %2+%3, header %4+%5")
                             .arg(column)
                             .arg(x)
                             .arg(cell->width())
                             .arg(headerX)
                             .arg(header->width());
            }
        }
        return wrong;
    };
    for (const int width : {784, 1040, 1400, 784}) {
        SCOPED_TRACE(width);
        view->resize(width, 400);
        EXPECT_TRUE(WaitUntil([&] {
            frame();
            return view->width() == width && misplaced().isEmpty();
        })) << misplaced().join('\n').toStdString();
    }
    Save(view->grabWindow(), "event-rules-narrow.png");
}

// "Don't ask again." counts only when the question was accepted: the window's close button,
// like Cancel, answers no and forgets it.
TEST_F(EventRuleTable, TheDeleteQuestionRemembersDontAskAgainOnlyWhenAccepted) {
    auto* ask = qobject_cast<QQuickWindow*>(page->property("deleteDialog").value<QObject*>());
    ASSERT_TRUE(ask);
    struct Step {
        const char* name;
        bool tick;
        const char* answer; // the button pressed in the question
        bool asked;
        std::size_t sent;
        bool remembered;
    };
    const Step steps[] = {
        {"ticked, then closed by its close button", true, "closeButton", true, 0, false},
        {"asked again with the mark cleared; ticked and OK", true, "applyButton", true, 1, true},
        {"no question any more", false, "", false, 1, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        checkFirstRow();
        const std::size_t before = ScriptedBridge::Service().CallsOf("RemoveEventRules").size();
        Click(view.get(), Visible(page, "deleteRuleButton").value(0));
        ScriptedBridge::Settle();
        EXPECT_EQ(ask->isVisible(), s.asked);
        if (s.asked) {
            ASSERT_TRUE(WaitUntil([&] {
                ScriptedBridge::Settle();
                return ask->isExposed();
            }));
            EXPECT_EQ(ask->property("message").toString(), "Are you sure you want to delete the selected event rule?");
            QQuickItem* box = Visible(ask->contentItem(), "dontAskAgainBox").value(0);
            EXPECT_FALSE(box->property("checked").toBool());
            if (s.tick) {
                Click(ask, box);
            }
            if (std::string(s.name).rfind("ticked, then", 0) == 0) {
                Save(ask->grabWindow(), "event-rules-delete-question.png");
            }
            Click(ask, Visible(ask->contentItem(), s.answer).value(0));
            ScriptedBridge::Settle();
        }
        EXPECT_FALSE(ask->isVisible());
        EXPECT_EQ(ScriptedBridge::Service().CallsOf("RemoveEventRules").size() - before, s.sent);
        EXPECT_EQ(page->property("dontAskAgain").toBool(), s.remembered);
    }
}

// ---- the editor's trees ------------------------------------------------------------------------

// The entry of that name in a panel, once its tree has restored.
QQuickItem* Entry(QObject* panel, const QString& name) {
    auto* entries = panel->property("entryRepeater").value<QObject*>();
    for (int i = 0; entries && i < entries->property("count").toInt(); ++i) {
        QQuickItem* entry = nullptr;
        QMetaObject::invokeMethod(entries, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
        if (entry && entry->property("name").toString() == name && !entry->property("restoring").toBool()) {
            return entry;
        }
    }
    return nullptr;
}

// A tree's shown row of that text.
QQuickItem* Row(QObject* tree, const QString& text) {
    for (QQuickItem* row : Visible(tree, "rowText")) {
        if (row->property("text").toString() == text) {
            return row;
        }
    }
    return nullptr;
}

class EventRuleEditorTrees : public EventRuleWindows {
protected:
    void SetUp() override {
        EventRuleWindows::SetUp();
        editor = qobject_cast<QQuickWindow*>(page->property("editor").value<QObject*>());
        ASSERT_TRUE(editor);
        triggers = editor->property("triggerPanel").value<QObject*>();
        actions = editor->property("actionPanel").value<QObject*>();
        QMetaObject::invokeMethod(page, "openEditor", Q_ARG(QVariant, QStringLiteral("r1")));
        ASSERT_TRUE(WaitUntil([&] {
            ScriptedBridge::Settle();
            return editor->isExposed() && Collected(triggers) == "MotionDetection:d1_1|d1_2 Tampering:d1_1" &&
                   Entry(actions, "AlertAlarm");
        })) << Collected(triggers).toStdString();
    }
    void TearDown() override {
        editor->close();
        ScriptedBridge::Settle();
        EventRuleWindows::TearDown();
    }
    // Types into the tree's search box as a person does; the box waits for a pause in typing.
    void Search(QObject* tree, const QString& text) {
        auto* box = tree->property("searchBox").value<QQuickItem*>();
        auto* field = box->property("textField").value<QQuickItem*>();
        Click(editor, field);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Backspace);
        for (const QChar letter : text) {
            QTest::keyClick(editor, letter.toLatin1());
        }
        auto* proxy = tree->property("treeModel").value<QObject*>();
        ASSERT_TRUE(WaitUntil([&] {
            ScriptedBridge::Settle();
            return proxy->property("filterText").toString() == text;
        })) << text.toStdString();
        // A frame lays the tree's rows out for what the search shows.
        editor->grabWindow();
        ScriptedBridge::Settle();
    }

    QQuickWindow* editor = nullptr;
    QObject* triggers = nullptr;
    QObject* actions = nullptr;
};

// A search for another recorder's channel hides the ticked ones; the ticks stay, the switch
// stays off, and once the search is cleared the rule holds both the old and the new ticks.
TEST_F(EventRuleEditorTrees, TicksHiddenByASearchStayTickedAndJoinTheNewOnes) {
    QObject* tree = Entry(triggers, "MotionDetection")->property("tree").value<QObject*>();
    Search(tree, "Hall");
    EXPECT_EQ(tree->property("hiddenTicks").toInt(), 2) << "the search hides both ticked channels";
    EXPECT_FALSE(tree->property("allDevice").toBool());
    Click(editor, Row(tree, "Hall"));
    ScriptedBridge::Settle();
    Save(editor->grabWindow(), "event-rule-editor-search.png");
    EXPECT_EQ(Collected(triggers).toStdString(), "MotionDetection:d1_1|d1_2|d2_1 Tampering:d1_1");
    Search(tree, "");
    EXPECT_EQ(Collected(triggers).toStdString(), "MotionDetection:d1_1|d1_2|d2_1 Tampering:d1_1");
    EXPECT_FALSE(tree->property("allDevice").toBool());
    // Switching "all" on forgets the hidden ticks as well.
    Search(tree, "Hall");
    Click(editor, tree->property("allSwitch").value<QQuickItem*>());
    Search(tree, "");
    EXPECT_EQ(Collected(triggers).toStdString(), "MotionDetection::all Tampering:d1_1");
}

// AlertAlarm ticks one channel: Shift does not tick a range, a click replaces the tick. The
// alarm-input trees draw their inputs with the alarm-input icon.
TEST_F(EventRuleEditorTrees, AlertAlarmTicksOneChannelAndAlarmInputsShowTheirIcon) {
    QObject* tree = Entry(actions, "AlertAlarm")->property("tree").value<QObject*>();
    QMetaObject::invokeMethod(tree, "expandAll");
    ScriptedBridge::Settle();
    EXPECT_EQ(tree->property("treeSelectionMode").toInt(), 1) << "single selection";
    Click(editor, Row(tree, "Yard"), Qt::ShiftModifier);
    ScriptedBridge::Settle();
    EXPECT_EQ(Collected(actions).toStdString(), "Alarm output:d1_o1 AlertAlarm:d1_1");
    Click(editor, Row(tree, "Hall"));
    ScriptedBridge::Settle();
    EXPECT_EQ(Collected(actions).toStdString(), "Alarm output:d1_o1 AlertAlarm:d2_1");
    Click(editor, Row(tree, "Yard"), Qt::ShiftModifier | Qt::ControlModifier);
    ScriptedBridge::Settle();
    EXPECT_EQ(Collected(actions).toStdString(), "Alarm output:d1_o1 AlertAlarm:d2_1");

    QMetaObject::invokeMethod(triggers, "removeEntry", Q_ARG(QVariant, QStringLiteral("Tampering")));
    QMetaObject::invokeMethod(triggers, "addEntry", Q_ARG(QVariant, QStringLiteral("AlarmInput")));
    QQuickItem* input = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        QQuickItem* entry = Entry(triggers, "AlarmInput");
        QObject* inputs = entry ? entry->property("tree").value<QObject*>() : nullptr;
        if (inputs) {
            QMetaObject::invokeMethod(inputs, "expandAll");
        }
        input = inputs ? Row(inputs, "model-d1-1(AlarmIn)") : nullptr;
        return input != nullptr;
    }));
    // The row's check mark, icon, loading ring (hidden: the input is ready) and name.
    const QList<QQuickItem*> parts = input->parentItem()->childItems();
    ASSERT_EQ(parts.size(), 4);
    EXPECT_TRUE(parts[1]->isVisible());
    EXPECT_EQ(parts[1]->property("source").toUrl().fileName(), "alarmInput.svg");
    EXPECT_FALSE(parts[2]->isVisible());
    Save(editor->grabWindow(), "event-rule-editor-alarm-input.png");
}

// The editor opened again while it is shown opens the rule asked for, not a new one.
TEST_F(EventRuleEditorTrees, OpeningAnotherRuleWhileTheEditorIsShownOpensThatRule) {
    QMetaObject::invokeMethod(page, "openEditor", Q_ARG(QVariant, QStringLiteral("r2")));
    ASSERT_TRUE(WaitUntil([&] {
        ScriptedBridge::Settle();
        return editor->isVisible() && Collected(triggers) == "AlarmInput::all";
    })) << Collected(triggers).toStdString();
    EXPECT_EQ(editor->property("eventGuid").toString(), "r2");
    EXPECT_EQ(editor->title(), "Edit event rule");
    EXPECT_EQ(editor->property("nameField").value<QObject*>()->property("text").toString(), "alarm night");
}

} // namespace
} // namespace Vantora::Test::EventRules
