// The kit page in a real window: every control loads without a QML warning, the primary
// colour is where the orange button is, and the grabs are kept for a person to look at.
#include "StyleTestSetup.h"
#include "TestModels.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QtMath>
#include <QtCore/QMetaProperty>
#include <QtCore/QMutex>
#include <QtCore/QStringList>
#include <QtGui/QGuiApplication>
#include <QtGui/QImageReader>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickItemGrabResult>
#include <QtQuick/QQuickView>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

namespace {

// Every warning Qt or QML writes while a capture lives.
class WarningCapture {
public:
    WarningCapture()
    {
        current_ = this;
        previous_ = qInstallMessageHandler(&WarningCapture::handle);
    }
    ~WarningCapture()
    {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    QStringList warnings() const
    {
        QMutexLocker lock(&mutex_);
        return warnings_;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (current_ && type != QtDebugMsg && type != QtInfoMsg) {
            QMutexLocker lock(&current_->mutex_);
            current_->warnings_.append(message);
        }
        if (current_ && current_->previous_)
            current_->previous_(type, context, message);
    }

    static inline WarningCapture* current_ = nullptr;
    QtMessageHandler previous_ = nullptr;
    mutable QMutex mutex_;
    QStringList warnings_;
};

QString screenshotPath(const QString& name)
{
    const QString folder = QStringLiteral(VANTORA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

// The item as drawn. Item grabs work with every scene graph backend (the software one
// offscreen has no window grab), so the same test runs offscreen and on a display.
QImage grabItem(QQuickItem* item)
{
    QSharedPointer<QQuickItemGrabResult> result = item->grabToImage();
    if (!result)
        return {};
    QSignalSpy ready(result.data(), &QQuickItemGrabResult::ready);
    if (!ready.wait(5000))
        return {};
    return result->image();
}

// Only QML's own lines count: the offscreen platform's backing-store notes are not ours.
QStringList qmlWarnings(const QStringList& all)
{
    QStringList result;
    for (const QString& line : all)
        if (line.contains(QLatin1String("qrc:/")) || line.contains(QLatin1String(".qml"))
            || line.contains(QLatin1String("QML")))
            result.append(line);
    return result;
}

TEST(KitPage, EveryControlLoadsWithoutWarningAndShowsThePrimaryColour)
{
    WarningCapture capture;
    QQuickView view;
    Vantora::Test::addStyleImportPath(*view.engine());
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.setSource(QUrl::fromLocalFile(QStringLiteral(VANTORA_KIT_PAGE)));
    ASSERT_EQ(view.status(), QQuickView::Ready) << qPrintable(capture.warnings().join('\n'));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    QObject* page = view.rootObject();
    std::vector<std::pair<QQuickWindow*, QString>> windows;
    for (const char* name : {"popupWindow", "messageDialog", "askDialog"}) {
        auto* window = qobject_cast<QQuickWindow*>(page->property(name).value<QObject*>());
        ASSERT_NE(window, nullptr) << name;
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << name;
        windows.emplace_back(window, QString::fromLatin1(name));
    }
    // The trees and the table make their rows when the window is next polished; the grab
    // below renders (and so polishes) the scene first.
    const QImage grab = grabItem(view.contentItem());
    ASSERT_FALSE(grab.isNull());
    EXPECT_TRUE(grab.save(screenshotPath(QStringLiteral("kit-page.png"))));
    for (const auto& [window, name] : windows) {
        const QImage windowGrab = grabItem(window->contentItem());
        EXPECT_FALSE(windowGrab.isNull()) << qPrintable(name);
        EXPECT_TRUE(windowGrab.save(screenshotPath(name + QStringLiteral(".png")))) << qPrintable(name);
    }

    auto* button = page->findChild<QQuickItem*>(QStringLiteral("kitOrangeButton"));
    ASSERT_NE(button, nullptr);
    // A point of the button's face clear of its text.
    const QPointF corner = button->mapToScene(QPointF(4, button->height() / 2));
    const QColor colour = grab.pixelColor(qRound(corner.x()), qRound(corner.y()));
    EXPECT_EQ(colour.name(), QStringLiteral("#f37321"));

    EXPECT_TRUE(qmlWarnings(capture.warnings()).isEmpty()) << qPrintable(capture.warnings().join('\n'));
    for (const auto& [window, name] : windows)
        window->close();
}

// The shown item below `root` of that object name and, when given, that text.
QQuickItem* findShown(QQuickItem* root, const QString& name, const QString& text = QString()) {
    if (root->isVisible() && root->objectName() == name && (text.isNull() || root->property("text").toString() == text))
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findShown(child, name, text))
            return found;
    return nullptr;
}

// A disabled control is drawn disabled: lines one step darker than an idle control's, text
// no brighter than the disabled grey, and a disabled tree shows its ticked row without the
// primary colour or the ticked row's white.
TEST(KitPage, DisabledControlsLookDisabled) {
    WarningCapture capture;
    QQuickView view;
    Vantora::Test::addStyleImportPath(*view.engine());
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.setSource(QUrl::fromLocalFile(QStringLiteral(VANTORA_KIT_PAGE)));
    ASSERT_EQ(view.status(), QQuickView::Ready) << qPrintable(capture.warnings().join('\n'));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QImage grab = grabItem(view.contentItem());
    ASSERT_FALSE(grab.isNull());
    QQuickItem* page = view.rootObject();
    const auto colourAt = [&grab](QQuickItem* item, QPointF at) {
        const QPointF p = item->mapToScene(at);
        return grab.pixelColor(qFloor(p.x()), qFloor(p.y())).name().toStdString();
    };
    const std::string disabledLine = "#313131";

    QQuickItem* textBox = findShown(page, QStringLiteral("kitDisabledTextBox"));
    ASSERT_NE(textBox, nullptr);
    EXPECT_EQ(colourAt(textBox, QPointF(textBox->width() / 2, textBox->height() - 1)), disabledLine) << "underline";
    QQuickItem* comboBox = findShown(page, QStringLiteral("kitDisabledComboBox"));
    ASSERT_NE(comboBox, nullptr);
    EXPECT_EQ(colourAt(comboBox, QPointF(0, comboBox->height() / 2)), disabledLine) << "border";

    QQuickItem* tree = findShown(page, QStringLiteral("kitDisabledTree"));
    ASSERT_NE(tree, nullptr);
    const QRect treeArea = tree->mapRectToScene(QRectF(0, 0, tree->width(), tree->height())).toAlignedRect();
    int primary = 0;
    for (int y = treeArea.top(); y <= treeArea.bottom(); ++y)
        for (int x = treeArea.left(); x <= treeArea.right(); ++x) {
            const QColor c = grab.pixelColor(x, y);
            if (c.red() > 0xC0 && c.green() < 0x90 && c.blue() < 0x50)
                ++primary;
        }
    EXPECT_EQ(primary, 0) << "pixels of the primary colour in the disabled tree";
    QQuickItem* ticked = findShown(tree, QStringLiteral("rowText"), QStringLiteral("Front door"));
    ASSERT_NE(ticked, nullptr);
    const QRect textArea = ticked->mapRectToScene(QRectF(0, 0, ticked->width(), ticked->height())).toAlignedRect();
    int brightest = 0;
    for (int y = textArea.top(); y <= textArea.bottom(); ++y)
        for (int x = textArea.left(); x <= textArea.right(); ++x) {
            const QColor c = grab.pixelColor(x, y);
            brightest = std::max({brightest, c.red(), c.green(), c.blue()});
        }
    EXPECT_LE(brightest, 0x90) << "the ticked row's text";
    EXPECT_TRUE(qmlWarnings(capture.warnings()).isEmpty()) << qPrintable(capture.warnings().join('\n'));
}

// Every key of VantoraImage names a picture in the resources that loads.
TEST(KitPage, EveryIconKeyLoads)
{
    WarningCapture capture;
    QQmlEngine engine;
    Vantora::Test::addStyleImportPath(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nimport VantoraStyle 1.0\nQtObject { property var images: VantoraImage }",
                      QUrl(QStringLiteral("qrc:/IconKeys.qml")));
    std::unique_ptr<QObject> holder(component.create());
    ASSERT_NE(holder, nullptr) << qPrintable(component.errorString());
    QObject* images = holder->property("images").value<QObject*>();
    ASSERT_NE(images, nullptr);

    const QMetaObject* meta = images->metaObject();
    int keys = 0;
    int mediaController = 0;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString key = QString::fromLatin1(property.name());
        const QUrl url = property.read(images).toUrl();
        ASSERT_EQ(url.scheme(), QStringLiteral("qrc")) << qPrintable(key);
        const QString path = url.path();
        if (key.startsWith(QLatin1String("mediaController_"))) {
            ++mediaController;
            EXPECT_TRUE(path.startsWith(QLatin1String("/Assets/Icon/Monitoring/MediaController/"))) << qPrintable(key);
        } else {
            EXPECT_TRUE(path.startsWith(QLatin1String("/VantoraStyle/Icon/"))) << qPrintable(key);
        }
        QImageReader reader(QLatin1Char(':') + path);
        EXPECT_FALSE(reader.read().isNull()) << qPrintable(key) << " " << qPrintable(reader.errorString());
        ++keys;
    }
    EXPECT_EQ(keys, 241);
    EXPECT_EQ(mediaController, 67);
    EXPECT_TRUE(qmlWarnings(capture.warnings()).isEmpty()) << qPrintable(capture.warnings().join('\n'));
}

// The module's 65 components, each made from its name alone as a view would.
TEST(KitPage, EveryComponentIsInTheModule)
{
    static const char* const names[] = {
    "VantoraButton", "VantoraCheckBox", "VantoraMenuItem", "VantoraMenuSeparator", "VantoraTextBox",
    "VantoraPasswordBox", "VantoraButton2", "VantoraComboBox", "VantoraEditBox",
    "VantoraIpTextInput", "VantoraPasswordImageBox", "VantoraLabel", "VantoraTabButton",
    "VantoraSpinBox", "VantoraBusyIndicator", "VantoraText", "VantoraRowLayoutHeadText",
    "VantoraRowLayoutLine", "VantoraPaddingRect", "VantoraCopyButton", "VantoraSlider",
    "VantoraCellItem", "VantoraCellItemTitle", "VantoraTreeContextMenu", "VantoraTable",
    "VantoraCell", "VantoraSearchBox", "VantoraSearchFilter", "VantoraTextButton",
    "VantoraImageButton", "VantoraImageAndTextButton", "VantoraDivider", "VantoraTransparentButton",
    "VantoraOrangeButton", "VantoraGrayButton", "VantoraCheckBox2", "VantoraCalendar",
    "VantoraTimeEditor", "VantoraPopupCloseButton", "VantoraTextField", "VantoraDateEditor",
    "VantoraTabIconButton", "VantoraTableCellText", "VantoraTableCellLine",
    "VantoraDeviceSelectionTree", "VantoraEventFilterTree", "VantoraUserFilterTree",
    "VantoraDialogButtonBox", "VantoraStateImageButton", "VantoraAllDeviceCheckBox",
    "VantoraSetupDeleteButton", "VantoraSetupAddButton", "VantoraScrollBar", "VantoraTreeViewStyle",
    "VantoraColorLabel", "VantoraSetupTextButton", "VantoraPopupWindowBase", "VantoraMessageDialog",
    "VantoraToggleButton", "VantoraPasswordRuleButton", "VantoraSetupTableCheckRectangle",
    "VantoraSetupTableDefaultRect", "VantoraSaveCheckQuestionButton", "VantoraSetupAskDialog",
    "VantoraSetupApplyResultMessage",
    };
    static_assert(std::size(names) == 65);
    WarningCapture capture;
    QQmlEngine engine;
    Vantora::Test::addStyleImportPath(engine);
    for (const char* name : names) {
        // A style is made by the control it styles.
        const QByteArray declaration = qstrcmp(name, "VantoraTreeViewStyle") == 0
            ? QByteArray("C1.TreeView { style: VantoraTreeViewStyle {} }")
            : QByteArray(name) + " {}";
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nimport QtQuick.Controls 1.4 as C1\nimport VantoraStyle 1.0\n"
                              + declaration + "\n",
                          QUrl(QStringLiteral("qrc:/Component.qml")));
        std::unique_ptr<QObject> object(component.create());
        EXPECT_NE(object, nullptr) << name << ": " << qPrintable(component.errorString());
    }
    EXPECT_TRUE(qmlWarnings(capture.warnings()).isEmpty()) << qPrintable(capture.warnings().join('\n'));
}

} // namespace

// The window test main (an Xvfb display of the run's own) creates the application; the
// style's resources and the test models are set up before the first test.
class StyleEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        Vantora::Test::initStyleResources();
        Vantora::Test::registerTestModels();
    }
};

const ::testing::Environment* const kStyleEnvironment = ::testing::AddGlobalTestEnvironment(new StyleEnvironment);
