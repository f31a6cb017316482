/*
 * Stores a preset's number and name, and emits a change signal only when the value differs, so
 * setting the same value again causes no binding updates.
 */
#include "ViewModel/PtzPresetItemModel.h"

#include "Logging.h"

namespace {
constexpr const char* kTag = "[PtzPresetItemModel] ";
}

PtzPresetItemModel::~PtzPresetItemModel() { VLOG_DEBUG(kTag, "PtzPresetItemModel::~PtzPresetItemModel()"); }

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
