/*
 * Turns the playback speeds of the selected recorder into menu texts and back. A channel selection
 * looks the device up and rebuilds the speed table and the two limits. getSupportedPlaybackSpeeds
 * then fills m_currentList from that table or from the fixed lists, and speedToIndex and
 * indexToSpeed work on that same list. The view must therefore ask for a direction before it
 * converts indexes of that direction.
 */
#include "PlaybackSpeedModel.h"

#include "MediaControlModel.h"
#include "QCoreServiceDatabase.h"
#include "QCoreServiceManager.h"

#include <algorithm>
#include <cmath>

namespace {

// The texts must match convertSpeedToString character for character, since speedToIndex finds a
// speed by its text.
const QStringList& fixedList(bool forward) {
    static const QStringList forwardList = {" x256", " x128", " x64", " x32", " x16",  " x8",
                                            " x4",   " x2",   " x1",  " x1/2", " x1/4", " x1/8"};
    static const QStringList backwardList = {"-x256", "-x128", "-x64", "-x32", "-x16",  "-x8",
                                             "-x4",   "-x2",   "-x1",  "-x1/2", "-x1/4", "-x1/8"};
    return forward ? forwardList : backwardList;
}

} // namespace

PlaybackSpeedModel::PlaybackSpeedModel(QObject* parent) : QObject(parent), m_currentList(fixedList(true)) {}

// The three fractions are exact in binary, so comparing floats with == is reliable here. For
// example -0.25 gives "-x1/4" and 4 gives " x4".
QString PlaybackSpeedModel::convertSpeedToString(float speed) {
    const float m = std::fabs(speed);
    QString number;
    if (m == 0.125f) {
        number = "1/8";
    } else if (m == 0.25f) {
        number = "1/4";
    } else if (m == 0.5f) {
        number = "1/2";
    } else {
        number = QString::number(static_cast<double>(m), 'g', 6);
    }
    // The prefix is two characters for both signs, which lets indexToSpeed cut it off with mid(2).
    return (speed < 0 ? "-x" : " x") + number;
}

void PlaybackSpeedModel::connectMediaControlModelSignals(MediaControlModel* model) {
    if (model) {
        connect(model, &MediaControlModel::selectedChannelChanged, this, &PlaybackSpeedModel::onSelectedChannelChanged);
    }
}

void PlaybackSpeedModel::onSelectedChannelChanged(const QString& deviceId, const QString& /*channelId*/) {
    // Another channel of the same device changes no speeds, so nothing is rebuilt or signalled.
    if (deviceId == m_selectedDeviceID) {
        return;
    }
    m_selectedDeviceID = deviceId;
    Vantora::Device::Device device;
    QCoreServiceManager* bridge = QCoreServiceManager::Instance();
    m_deviceKnown = !deviceId.isEmpty() && bridge && bridge->DB() &&
                    bridge->DB()->FindDevice(deviceId.toStdString(), device);
    // An unknown device must not keep the previous recorder's speeds.
    m_speedTable.clear();
    if (m_deviceKnown) {
        // Starting at -1 and 1 keeps normal speed within the limits whatever the device announces:
        // speeds 0.5 and 4 give the limits -1 and 4.
        m_maximumBackwardSpeed = -1;
        m_maximumForwardSpeed = 1;
        for (const float speed : device.deviceCapabilities.playbackSpeeds) {
            m_maximumBackwardSpeed = std::min(m_maximumBackwardSpeed, speed);
            m_maximumForwardSpeed = std::max(m_maximumForwardSpeed, speed);
            m_speedTable[speed] = convertSpeedToString(speed);
        }
    } else {
        m_maximumBackwardSpeed = -256;
        m_maximumForwardSpeed = 256;
    }
    emit selectedDeviceChanged();
    emit maximumBackwardSpeedChanged();
    emit maximumForwardSpeedChanged();
}

QStringList PlaybackSpeedModel::getSupportedPlaybackSpeeds(bool forward) {
    if (!m_deviceKnown) {
        m_currentList = fixedList(forward);
        return m_currentList;
    }
    m_currentList.clear();
    if (forward) {
        // The map is sorted ascending, so walking it backwards puts the fastest forward speed
        // first, as in the fixed list.
        for (auto it = m_speedTable.crbegin(); it != m_speedTable.crend(); ++it) {
            if (it->first >= 0) {
                m_currentList.append(it->second);
            }
        }
    } else {
        // Ascending order already starts with the fastest backward speed: -4, -1, 1, 4 gives
        // "-x4", "-x1". A speed of 0 appears in both directions.
        for (const auto& [speed, text] : m_speedTable) {
            if (speed <= 0) {
                m_currentList.append(text);
            }
        }
    }
    return m_currentList;
}

// Gives -1 when the speed is not in the current list, for example a backward speed after the
// forward list was requested.
int PlaybackSpeedModel::speedToIndex(float speed) const { return m_currentList.indexOf(convertSpeedToString(speed)); }

float PlaybackSpeedModel::indexToSpeed(int index) const {
    // An index outside the list, including the -1 of speedToIndex, becomes speed 0.
    if (index < 0 || index >= m_currentList.size()) {
        return 0;
    }
    const QString& text = m_currentList[index];
    const QString number = text.mid(2);
    float value = 0;
    if (number == "1/8") {
        value = 0.125f;
    } else if (number == "1/4") {
        value = 0.25f;
    } else if (number == "1/2") {
        value = 0.5f;
    } else {
        bool ok = false;
        value = number.toFloat(&ok);
        if (!ok) {
            value = 0;
        }
    }
    return text.startsWith('-') ? -value : value;
}
