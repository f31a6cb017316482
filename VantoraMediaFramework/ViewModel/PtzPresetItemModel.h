#pragma once

#include <QObject>
#include <QString>

// One PTZ preset of a channel, as a tile's QML lists them; global, as the frame
// sources' preset list names it.
class PtzPresetItemModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int presetNo READ presetNo NOTIFY presetNoChanged)
    Q_PROPERTY(QString presetName READ presetName NOTIFY presetNameChanged)
public:
    explicit PtzPresetItemModel(QObject* parent = nullptr) : QObject(parent) {}
    ~PtzPresetItemModel() override;

    int presetNo() const { return m_presetNo; }
    QString presetName() const { return m_presetName; }
    void setPresetNo(int number);
    void setPresetName(const QString& name);

signals:
    void presetNoChanged();
    void presetNameChanged();

private:
    int m_presetNo = 0;
    QString m_presetName;
};
