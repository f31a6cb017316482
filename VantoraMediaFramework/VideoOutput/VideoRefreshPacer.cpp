#include "VideoOutput/VideoRefreshPacer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Vantora::Media {

namespace {

// A stream that brought no picture for this long no longer sets the pace.
constexpr std::chrono::seconds kStreamGone{1};
// Steps between two pictures' times beyond this are seeks or gaps, not the stream's rate.
constexpr double kLongestStepMs = 1000.0;
// The display rate when no screen reports one.
constexpr double kFallbackDisplayRate = 60.0;

} // namespace

VideoRefreshPacer::VideoRefreshPacer(std::shared_ptr<const MediaClock> clock, QObject* parent)
    : QObject(parent),
      m_clock(std::move(clock)) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &VideoRefreshPacer::refresh);
}

VideoRefreshPacer* VideoRefreshPacer::instance() {
    static QPointer<VideoRefreshPacer> pacer;
    if (pacer.isNull()) {
        if (QCoreApplication* app = QCoreApplication::instance()) {
            pacer = new VideoRefreshPacer(MediaClock::System(), app);
        }
    }
    return pacer.data();
}

bool VideoRefreshPacer::hold(QObject* owner, const Picture& picture, double speed, Show show) {
    if (owner == nullptr || owner == m_showing) {
        return false;
    }
    const MediaClock::TimePoint now = m_clock->now();
    bool collides = false;
    {
        Entry& entry = m_entries[owner];
        if (entry.guard.isNull()) {
            // A new owner, or a new object where a gone one was.
            entry = Entry{};
            entry.guard = owner;
        }
        collides = entry.waiting;
        learnPace(entry, picture.timeMsec, speed, now, collides);
    }
    ++m_held;
    if (collides) {
        // The owner's last picture is not on screen yet: show it, with every other one, rather
        // than drop it. The refreshes keep their times.
        showWaiting();
    }
    Entry& entry = m_entries[owner];
    entry.guard = owner; // anew, should a shown picture's owner have forgotten it meanwhile
    entry.waiting = true;
    entry.picture = picture;
    entry.show = std::move(show);
    m_waitingOrder.push_back(owner);
    if (!m_timer.isActive()) {
        const Duration wait = m_refreshed ? Duration(m_lastRefresh - now) + period() : Duration(0);
        if (wait.count() <= 0) {
            // After a quiet spell the picture needs no company.
            refresh();
        } else {
            m_due = now + std::chrono::duration_cast<MediaClock::TimePoint::duration>(wait);
            m_timer.start(static_cast<int>(std::ceil(wait.count())));
        }
    }
    return true;
}

void VideoRefreshPacer::forget(QObject* owner) {
    m_entries.remove(owner);
}

void VideoRefreshPacer::refresh() {
    m_timer.stop();
    const MediaClock::TimePoint now = m_clock->now();
    if (!m_waitingOrder.empty()) {
        // Set first: a picture held from inside a `show` waits for the next refresh.
        m_lastRefresh = now;
        m_refreshed = true;
        showWaiting();
    }
    prune(now);
}

void VideoRefreshPacer::showWaiting() {
    std::vector<std::tuple<QPointer<QObject>, Picture, Show>> due;
    due.reserve(m_waitingOrder.size());
    for (QObject* owner : m_waitingOrder) {
        auto it = m_entries.find(owner);
        if (it == m_entries.end() || !it->waiting) {
            continue;
        }
        it->waiting = false;
        due.emplace_back(it->guard, std::move(it->picture), std::move(it->show));
        it->picture = Picture{};
        it->show = nullptr;
    }
    m_waitingOrder.clear();
    if (due.empty()) {
        return;
    }
    ++m_refreshes;
    QObject* const outer = m_showing;
    for (auto& [guard, picture, show] : due) {
        if (guard.isNull() || !show) {
            continue;
        }
        m_showing = guard.data();
        show(picture);
        ++m_shown;
    }
    m_showing = outer;
}

void VideoRefreshPacer::prune(MediaClock::TimePoint now) {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!it->waiting && (it->guard.isNull() || now - it->lastSeen > kStreamGone)) {
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

VideoRefreshPacer::Duration VideoRefreshPacer::displayInterval() const {
    double rate = m_displayRate;
    if (rate <= 0) {
        for (const QScreen* screen : QGuiApplication::screens()) {
            rate = std::max(rate, screen->refreshRate());
        }
    }
    return Duration(1000.0 / (rate >= 1.0 ? rate : kFallbackDisplayRate));
}

VideoRefreshPacer::Duration VideoRefreshPacer::period() const {
    const MediaClock::TimePoint now = m_clock->now();
    const Duration display = displayInterval();
    // With no stream's rate known yet, the display's.
    Duration fastest = display;
    bool known = false;
    for (const Entry& entry : m_entries) {
        if (entry.paceMs > 0 && now - entry.lastSeen <= kStreamGone && !entry.guard.isNull()) {
            const Duration needed(entry.paceMs);
            fastest = known ? std::min(fastest, needed) : needed;
            known = true;
        }
    }
    return std::max(display, std::min(fastest, kLongestWait));
}

void VideoRefreshPacer::learnPace(Entry& entry, qint64 timeMsec, double speed, MediaClock::TimePoint now,
                                  bool collides) {
    if (entry.hasLastTime && speed != 0) {
        const double step = std::abs(double(timeMsec - entry.lastTimeMsec)) / std::abs(speed);
        if (step > 0 && step <= kLongestStepMs) {
            // Smoothed, so that one late or early picture does not move the pace much.
            entry.intervalMs = entry.intervalMs > 0 ? entry.intervalMs + (step - entry.intervalMs) / 8 : step;
            entry.paceMs = entry.paceMs > 0 ? entry.paceMs + (entry.intervalMs - entry.paceMs) / 8 : entry.intervalMs;
        }
    }
    if (collides && entry.paceMs > 0) {
        // Its pictures came closer than the refreshes: refresh as soon after each other as they
        // came, for a while. A burst after a stall halves the pace at most.
        const double came = Duration(now - entry.lastSeen).count();
        entry.paceMs = std::min(entry.paceMs, std::max(came, entry.intervalMs / 2));
    }
    entry.lastTimeMsec = timeMsec;
    entry.hasLastTime = true;
    entry.lastSeen = now;
}

} // namespace Vantora::Media
