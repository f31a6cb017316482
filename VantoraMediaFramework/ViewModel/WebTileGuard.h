#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class MediaLayoutItemViewModel;

// What a web tile may load and whom its stored credentials may answer. The page's password
// never leaves C++: the tile's QML hands the web view's authentication request here and the
// answer goes straight into that request.
class WebTileGuard : public QObject {
    Q_OBJECT
    // The tile's MediaLayoutItemViewModel; a QObject so QML can hand over any item model.
    Q_PROPERTY(QObject* itemModel READ itemModel WRITE setItemModel NOTIFY itemModelChanged)
    // The page's address when the tile may load it, else empty (an empty page).
    Q_PROPERTY(QUrl pageUrl READ pageUrl NOTIFY pageUrlChanged)
    Q_PROPERTY(double zoomStep READ zoomStep CONSTANT)
    Q_PROPERTY(double minimumZoom READ minimumZoom CONSTANT)
    Q_PROPERTY(double maximumZoom READ maximumZoom CONSTANT)

public:
    static constexpr double kZoomStep = 0.1;
    static constexpr double kMinimumZoom = 0.3;
    static constexpr double kMaximumZoom = 5.0;

    explicit WebTileGuard(QObject* parent = nullptr);

    QObject* itemModel() const;
    void setItemModel(QObject* model);
    QUrl pageUrl() const;
    double zoomStep() const { return kZoomStep; }
    double minimumZoom() const { return kMinimumZoom; }
    double maximumZoom() const { return kMaximumZoom; }

    // Only the web's own schemes: a tile never opens local files or other protocols.
    Q_INVOKABLE static bool isLoadableUrl(const QUrl& url);
    // Scheme, host and port equal, with the scheme's default port where none is written.
    static bool sameOrigin(const QUrl& a, const QUrl& b);

    // A navigation of the tile's view: true when it may go on; a refused one is reported.
    Q_INVOKABLE bool allowNavigation(const QUrl& url);
    // Answers the web view's authentication request (an object with url, type, accepted
    // and dialogAccept(user, password)) with the stored credentials when the tile
    // uses them, the request is the server's (not a proxy's), it comes from the page's own
    // origin and no request was answered since the tile was made or its use of
    // authentication changed. Returns false when it leaves the request to the view.
    Q_INVOKABLE bool answerAuthentication(QObject* request);

    // A server certificate that failed the standard verification (the view's certificate
    // error: url, description, rejectCertificate()) is refused: such a page never loads.
    Q_INVOKABLE void refuseCertificate(QObject* error);

    Q_INVOKABLE static double zoomedIn(double zoom);
    Q_INVOKABLE static double zoomedOut(double zoom);
    // The zoom as a whole percentage, "120%".
    Q_INVOKABLE static QString zoomText(double zoom);

signals:
    void itemModelChanged();
    void pageUrlChanged();
    void navigationRefused(const QUrl& url);
    void authenticationAnswered(const QUrl& url);
    void authenticationDeclined(const QUrl& url);
    void certificateRefused(const QUrl& url);

private:
    void onUrlChanged();
    void onAuthChanged();
    void decline(const QUrl& url, const char* reason);

    QPointer<MediaLayoutItemViewModel> m_item;
    // One answer per arming: wrong stored credentials must not be sent again and again.
    bool m_armed = true;
    bool m_useAuth = false;
};

// Registers the web tile's C++ types and its QML file's resources into "VantoraMediaFramework".
void registerWebTileQml();
