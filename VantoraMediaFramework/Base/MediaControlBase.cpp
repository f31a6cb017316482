/*
 * Holds the settings of one opened media and passes size changes on to its frame source. The
 * members are written before the source is looked up, so a call made while there is no source
 * still leaves its values behind.
 */
#include "Base/MediaControlBase.h"

#include "Base/FrameSourceBase.h"
#include "QCoreServiceManager.h"

namespace Vantora::Media {

MediaControlBase::MediaControlBase(QObject* parent)
    : QObject(parent), mediaId(QCoreServiceManager::CreateNewUUidQString()) {}

MediaControlBase::~MediaControlBase() = default;

void MediaControlBase::setMediaParam(const VantoraMediaParam* param) {
    if (param != nullptr) {
        mediaParam = param->data;
    }
}

void MediaControlBase::updateOutputParam(double ratio, int width, int height) {
    outputSize = QSize(width, height);
    screenPixelRatio = ratio;
    FrameSourceBase* frameSource = source();
    if (frameSource == nullptr) {
        return;
    }
    // Ratios of 1 or less leave the size alone: 640x360 at 1.5 goes on as 960x540, while
    // outputSize keeps 640x360.
    if (ratio > 1.0) {
        frameSource->setOutputSize(QSize(static_cast<int>(width * ratio), static_cast<int>(height * ratio)));
    } else {
        frameSource->setOutputSize(QSize(width, height));
    }
}

void MediaControlBase::setKeepOriginalSize(bool keep) {
    keepOriginalSize = keep;
    if (FrameSourceBase* frameSource = source()) {
        frameSource->setKeepOriginalSize(keep);
    }
}

} // namespace Vantora::Media
