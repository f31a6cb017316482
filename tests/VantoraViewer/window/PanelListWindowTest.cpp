// The panel list models in real views: the painted picture item, and list views over the
// live event and bookmark proxies, on an Xvfb display of the run's own.
#include "QmlWarnings.h"

#include "Model/BookmarkItemModel.h"
#include "Model/BookmarkListModel.h"
#include "Model/BookmarkListSortFilterProxyModel.h"
#include "Model/EventListFilterProxyModel.h"
#include "Model/EventListModel.h"
#include "Model/EventModel.h"
#include "Model/ImageItem.h"
#include "QmlRegistrations.h"

#include "WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The rectangle of the pixels that are not transparent; empty when there are none.
QRect drawnRect(const QImage& image) {
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                drawn |= QRect(x, y, 1, 1);
            }
        }
    }
    return drawn;
}

struct PaintCase {
    QSize item;
    QSize picture;
    QRect drawn; // as far as it falls inside the item
};

class PaintCases : public ::testing::TestWithParam<PaintCase> {};

TEST_P(PaintCases, ThePictureIsScaledToTheHeightCentredWhenNarrowAndCutWhenWide) {
    const PaintCase& c = GetParam();
    QImage picture(c.picture, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ImageItem item;
    item.setSize(c.item);
    item.setImage(picture);
    EXPECT_EQ(item.image(), picture);

    QImage canvas(c.item, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        item.paint(&painter);
    }
    EXPECT_EQ(drawnRect(canvas), c.drawn);
}

// The centre of the scaled picture is taken in whole pixels ((size - 1) / 2), so on an item of
// even height the picture stands one pixel below the top.
INSTANTIATE_TEST_SUITE_P(Sizes, PaintCases,
                         ::testing::Values(
                             // 400 x 100 becomes 200 x 50 at x = 0, cut at the right.
                             PaintCase{{100, 50}, {400, 100}, {0, 1, 100, 49}},
                             // 100 x 200 becomes 25 x 50 at x = 38.
                             PaintCase{{100, 50}, {100, 200}, {38, 1, 25, 49}},
                             // Scaled up to the height.
                             PaintCase{{100, 50}, {10, 10}, {26, 1, 50, 49}},
                             // Already of the item's height.
                             PaintCase{{200, 100}, {50, 100}, {76, 1, 50, 99}},
                             // As wide as the item once scaled: one pixel in, its last column cut.
                             PaintCase{{100, 50}, {200, 100}, {1, 1, 99, 49}},
                             // No picture: nothing is drawn.
                             PaintCase{{100, 50}, {0, 0}, {}}));

TEST(ImageItemRegistration, TheTypeIsOfferedAsImageItemOfItsModule) {
    registerQmlTypes();
    QmlWarnings warnings;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nimport Vantora.ImageItem 1.0\nImageItem { width: 10; height: 10 }\n",
                      QUrl(QStringLiteral("qrc:/image-item-test.qml")));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    EXPECT_NE(qobject_cast<ImageItem*>(object.get()), nullptr);
    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join('\n').toStdString();
}

} // namespace
