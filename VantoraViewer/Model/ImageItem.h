#pragma once

#include <QImage>
#include <QQuickPaintedItem>

class QPainter;

// A painted picture for the views (the bookmark thumbnail): scaled to the item's height,
// centred when narrower than the item, starting at the left edge and cut at the right when
// wider.
class ImageItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
public:
    explicit ImageItem(QQuickItem* parent = nullptr);

    QImage image() const { return m_image; }
    // Repaints the whole item; emits nothing.
    Q_INVOKABLE void setImage(const QImage& image);

    void paint(QPainter* painter) override;

signals:
    void imageChanged();

private:
    QImage m_image;
};
