#pragma once

#include <QObject>
#include <QString>

// One tab of a window's header: the layout (or other openable item) it shows, by id, and
// its caption. Every write emits, also for an unchanged value.
class LayoutTabModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int itemType READ itemType WRITE setItemType NOTIFY itemTypeChanged)
    Q_PROPERTY(QString uuid READ uuid WRITE setUuid NOTIFY uuidChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    explicit LayoutTabModel(QObject* parent = nullptr);
    ~LayoutTabModel() override;

    int itemType() const { return m_itemType; }
    QString uuid() const { return m_uuid; }
    QString text() const { return m_text; }

    void setItemType(int value);
    void setUuid(const QString& value);
    void setText(const QString& value);

signals:
    void itemTypeChanged(int itemType);
    void uuidChanged(QString uuid);
    void textChanged(QString text);

private:
    int m_itemType = 7; // VantoraItemType::Layout
    QString m_uuid;
    QString m_text;
};
