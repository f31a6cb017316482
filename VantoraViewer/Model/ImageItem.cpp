#include "ImageItem.h"

#include <QPainter>

ImageItem::ImageItem(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void ImageItem::setImage(const QImage& image) {
    m_image = image;
    update();
}

void ImageItem::paint(QPainter* painter) {
    // Nothing to draw, and scaling a null image only warns.
    if (m_image.isNull()) {
        return;
    }
    const QRectF bounds = boundingRect();
    const QImage scaled = m_image.scaledToHeight(static_cast<int>(bounds.height()), Qt::FastTransformation);
    // The centre in whole pixels, as the picture's own pixel grid has it.
    const int centreX = (scaled.width() - 1) / 2;
    const int centreY = (scaled.height() - 1) / 2;
    const qreal x = qMax<qreal>(0, bounds.x() + bounds.width() * 0.5 - centreX);
    const qreal y = qMax<qreal>(0, bounds.y() + bounds.height() * 0.5 - centreY);
    painter->drawImage(QPointF(x, y), scaled);
}
