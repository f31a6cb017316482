#pragma once

// The application object: it creates the window manager and, through it, the first window.
#include <QObject>

#include <memory>

class LanguageManager;
class MultiWindowHandler;
class QQmlApplicationEngine;

class VantoraViewer : public QObject {
    Q_OBJECT
public:
    explicit VantoraViewer(LanguageManager* languageManager);
    ~VantoraViewer() override;

    MultiWindowHandler* windowHandler() const { return m_handler.get(); }
    // The engine of the oldest open window; null once every window has been deleted.
    QQmlApplicationEngine* window() const;

private:
    LanguageManager* m_languageManager;
    std::unique_ptr<MultiWindowHandler> m_handler;
};
