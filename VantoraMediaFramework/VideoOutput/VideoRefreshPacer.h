#pragma once

#include "MediaClock.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVideoFrame>

#include <functional>
#include <memory>
#include <vector>

namespace Vantora::Media {

// Gathers the pictures of the tiles of Qt Quick scenes and shows them together, one refresh
// at a time. Each picture presented on its own makes its window draw a whole frame; sixteen
// unsynchronised streams of 25 frames a second would have it drawn several hundred times a
// second, or as often as the rasteriser manages. Here a window draws once per refresh, and
// refreshes come no faster than the display refreshes and the fastest stream shown brings
// new pictures: its frame interval, from the pictures' own times and the playing speed.
//
// A picture waits at most one refresh, and never longer than kLongestWait; a picture that
// arrives after a quiet spell longer than a refresh is shown at once. An owner has one
// picture waiting at most, and a newer one never replaces it unseen: when an owner's next
// picture comes before its held one was shown, everything held is shown at once, and that
// stream sets the pace for a while by how soon its picture came, so that its pictures stop
// falling between the same two refreshes. Lives on the GUI thread; nothing in it waits.
class VideoRefreshPacer : public QObject {
    Q_OBJECT
public:
    struct Picture {
        QVideoFrame frame;
        qint64 timeMsec = 0;
        bool jpegColorSpace = false;
    };
    using Show = std::function<void(const Picture&)>;
    using Duration = std::chrono::duration<double, std::milli>;

    // The longest a picture waits for its refresh, whatever the streams' rates: pictures of
    // sparse streams are still shown promptly.
    static constexpr Duration kLongestWait{100.0};

    explicit VideoRefreshPacer(std::shared_ptr<const MediaClock> clock = MediaClock::System(),
                               QObject* parent = nullptr);

    // The GUI thread's pacer, made at the first call and gone with the application; null
    // without an application.
    static VideoRefreshPacer* instance();

    // Keeps `picture` as `owner`'s newest until the next refresh, which calls `show` with it,
    // and answers true. Answers false, keeping nothing, for the owner whose picture is being
    // shown: the call comes from its `show`, which then shows the picture itself. `speed` is
    // the owner's playing speed, by which its pictures' times advance.
    bool hold(QObject* owner, const Picture& picture, double speed, Show show);
    // Drops the picture `owner` has waiting (it closed) and what is known of its stream.
    void forget(QObject* owner);
    // Shows every picture held now; the timer's slot.
    void refresh();

    // The time between two refreshes as the streams shown now need it.
    Duration period() const;
    // The display's refresh rate, in Hz; 0 (the default) takes the fastest screen's.
    void setDisplayRefreshRate(double hz) { m_displayRate = hz; }
    // Whether a refresh is waiting, and when it is due.
    bool refreshPending() const { return m_timer.isActive(); }
    MediaClock::TimePoint nextRefresh() const { return m_due; }

    // Pictures taken in, pictures shown and refreshes that showed any, since the start.
    qint64 held() const { return m_held; }
    qint64 shown() const { return m_shown; }
    qint64 refreshes() const { return m_refreshes; }

private:
    struct Entry {
        QPointer<QObject> guard;
        bool waiting = false;
        Picture picture;
        Show show;
        qint64 lastTimeMsec = 0;
        bool hasLastTime = false;
        double intervalMs = 0; // the stream's frame interval, smoothed; 0 while unknown
        double paceMs = 0;     // the refresh it needs: the interval, or less after a collision
        MediaClock::TimePoint lastSeen;
    };

    Duration displayInterval() const;
    static void learnPace(Entry& entry, qint64 timeMsec, double speed, MediaClock::TimePoint now, bool collides);
    void showWaiting();
    void prune(MediaClock::TimePoint now);

    std::shared_ptr<const MediaClock> m_clock;
    QTimer m_timer;
    QHash<QObject*, Entry> m_entries;
    std::vector<QObject*> m_waitingOrder; // owners with a picture waiting, first come first
    QObject* m_showing = nullptr;
    MediaClock::TimePoint m_lastRefresh;
    MediaClock::TimePoint m_due;
    bool m_refreshed = false;
    double m_displayRate = 0;
    qint64 m_held = 0;
    qint64 m_shown = 0;
    qint64 m_refreshes = 0;
};

} // namespace Vantora::Media
