#include "ViewModel/PtzPresetItemModel.h"

void PtzPresetItemModel::setPresetNo(int number) {
    if (number != m_presetNo) {
        m_presetNo = number;
        emit presetNoChanged();
    }
}

void PtzPresetItemModel::setPresetName(const QString& name) {
    if (name != m_presetName) {
        m_presetName = name;
        emit presetNameChanged();
    }
}
