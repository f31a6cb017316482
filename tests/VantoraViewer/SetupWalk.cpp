#include "SetupWalk.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace Vantora::Test::Walk {
namespace {

QString quoted(QString word) {
    return QLatin1Char('\'') + word.replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}

QStringList clickLine(QPoint at, int count) {
    return {"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2", "click", "--repeat",
            QString::number(count), "--delay", "150", "1", "sleep", "0.3"};
}

void collectAll(QQuickItem* root, const char* name, QList<QQuickItem*>& found) {
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == QLatin1String(name) && child->isVisible() && child->width() > 0) {
            found << child;
        }
        collectAll(child, name, found);
    }
}

} // namespace

Hands::~Hands() {
    m_process.waitForFinished(10000);
}

void Hands::act(const QList<QStringList>& lines) {
    QStringList script;
    for (const QStringList& line : lines) {
        QStringList words{QStringLiteral("xdotool")};
        for (const QString& word : line) {
            words << quoted(word);
        }
        script << words.join(QLatin1Char(' '));
    }
    m_process.waitForFinished(10000);
    m_process.start(QStringLiteral("sh"), {QStringLiteral("-c"), script.join(QStringLiteral(" && "))});
}

QStringList Hands::click(QPoint at, int count) { return clickLine(at, count); }

QStringList Hands::click(QQuickItem* item, int count) {
    return clickLine(item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint(), count);
}

QStringList Hands::click(QWidget* widget) { return clickLine(widget->mapToGlobal(widget->rect().center()), 1); }

QStringList Hands::keys(const QStringList& names) {
    QStringList line{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")};
    return line + names;
}

QStringList Hands::type(const QString& text) { return {"type", "--delay", "40", text}; }

QQuickWindow* setupWindow() { return window("setupWindow"); }

QQuickItem* inWindow(QQuickWindow* shown, const char* name) {
    return shown ? firstShown(shown->contentItem(), name) : nullptr;
}

QQuickItem* inSetup(const char* name) { return inWindow(setupWindow(), name); }

QList<QQuickItem*> textItems(QQuickItem* root, const char* name, const QString& text) {
    QList<QQuickItem*> found;
    if (root == nullptr) {
        return found;
    }
    collectAll(root, name, found);
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&](QQuickItem* item) { return item->property("text").toString() != text; }),
                found.end());
    std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    return found;
}

QQuickItem* setupTreeRow(const QString& text, int nth) {
    QQuickWindow* setup = setupWindow();
    const QList<QQuickItem*> rows = textItems(setup ? setup->contentItem() : nullptr, "setupTreeRowText", text);
    return nth < rows.size() ? rows[nth] : nullptr;
}

QQuickItem* setupPage(const char* name) {
    QQuickWindow* setup = setupWindow();
    auto* page = setup ? setup->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    return page && page->isVisible() ? page : nullptr;
}

QFileDialog* shownFileDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

QWidget* pathBox(QFileDialog* dialog) {
    return dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
}

bool widgetPopupShown() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowType() == Qt::Popup) {
            return true;
        }
    }
    return false;
}

QList<QStringList> typePathAndReturn(QFileDialog* dialog, const QString& path) {
    return {Hands::click(pathBox(dialog)), Hands::keys({"ctrl+a", "BackSpace"}), Hands::type(path),
            {"sleep", "0.5"}, Hands::keys({"Return"})};
}

QString sql(const char* database, const QString& query) {
    const QString file = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QLatin1Char('/') +
                         QLatin1String(database) + QStringLiteral(".sqlite");
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), file, query});
    if (!sqlite.waitForFinished(30000) || sqlite.exitCode() != 0) {
        ADD_FAILURE() << "sqlite3 " << query.toStdString() << ": " << sqlite.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
}

std::vector<Step> setupPrefix(const RecorderSimProcess& recorder, FirstStepsState& state, const QString& shots) {
    std::vector<Step> steps = firstSteps(recorder, state, shots);
    const auto drag = std::find_if(steps.begin(), steps.end(),
                                   [](const Step& s) { return std::string(s.name) == "channel in the tree"; });
    steps.erase(drag, steps.end());
    steps.push_back({"setup closed", [] { return setupWindow() == nullptr && shown("shortcutBoxView"); }, [] {}});
    return steps;
}

std::vector<Step> openSetupPage(Hands& hands, const QString& rowText, int nth, const char* pageName) {
    return {
        {"open the setup window", [&hands] { return hands.idle() && shown("setupButton"); },
         [&hands] {
             if (setupWindow() == nullptr) {
                 hands.act({Hands::click(item("setupButton"))});
             }
         }},
        {"choose the page", [&hands, rowText, nth] { return hands.idle() && setupTreeRow(rowText, nth) != nullptr; },
         [&hands, rowText, nth] { hands.act({Hands::click(setupTreeRow(rowText, nth))}); }},
        {"page shown", [&hands, pageName] { return hands.idle() && setupPage(pageName) != nullptr; }, [] {}},
    };
}

Step closeSetup(Hands& hands) {
    return {"close the setup window", [&hands] { return hands.idle() && inSetup("setupCloseButton") != nullptr; },
            [&hands] { hands.act({Hands::click(inSetup("setupCloseButton"))}); }};
}

} // namespace Vantora::Test::Walk
