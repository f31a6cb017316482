#pragma once

// What the list model tests share: every emission of the row and data signals written out
// as short text, so that a table row states the signals of a script in one line each.
#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vantora::Test {

// Spies on a list model's row and data signals. Each text joins one entry per emission
// with spaces: inserted/removed "first", moved "start>destination", changed
// "top-bottom:role,role" ("-1" for an invalid top).
class RowSignals {
public:
    explicit RowSignals(QAbstractItemModel* model)
        : m_inserted(registered(model), &QAbstractItemModel::rowsInserted), m_removed(model, &QAbstractItemModel::rowsRemoved),
          m_moved(model, &QAbstractItemModel::rowsMoved), m_changed(model, &QAbstractItemModel::dataChanged),
          m_reset(model, &QAbstractItemModel::modelReset) {}

    std::string inserted() const { return rows(m_inserted, 1); }
    std::string removed() const { return rows(m_removed, 1); }
    std::string moved() const {
        QStringList out;
        for (const QList<QVariant>& args : m_moved) {
            out << QStringLiteral("%1>%2").arg(args.at(1).toInt()).arg(args.at(4).toInt());
        }
        return out.join(QLatin1Char(' ')).toStdString();
    }
    std::string changed() const {
        QStringList out;
        for (const QList<QVariant>& args : m_changed) {
            QStringList roles;
            for (int role : args.at(2).value<QVector<int>>()) {
                roles << QString::number(role);
            }
            const QModelIndex top = args.at(0).toModelIndex();
            const QModelIndex bottom = args.at(1).toModelIndex();
            const QString range = top.row() == bottom.row() && top.isValid()
                                      ? QString::number(top.row())
                                      : QStringLiteral("%1-%2").arg(top.row()).arg(bottom.row());
            out << range + QLatin1Char(':') + roles.join(QLatin1Char(','));
        }
        return out.join(QLatin1Char(' ')).toStdString();
    }
    int resets() const { return m_reset.count(); }

private:
    // The role lists of dataChanged reach the spy as QVariants.
    static QAbstractItemModel* registered(QAbstractItemModel* model) {
        qRegisterMetaType<QVector<int>>();
        return model;
    }
    static std::string rows(const QSignalSpy& spy, int argument) {
        QStringList out;
        for (const QList<QVariant>& args : spy) {
            out << QString::number(args.at(argument).toInt());
        }
        return out.join(QLatin1Char(' ')).toStdString();
    }

    QSignalSpy m_inserted;
    QSignalSpy m_removed;
    QSignalSpy m_moved;
    QSignalSpy m_changed;
    QSignalSpy m_reset;
};

// The values a spy on a one-argument signal saw, joined with spaces.
inline std::string SpyValues(const QSignalSpy& spy) {
    QStringList out;
    for (const QList<QVariant>& args : spy) {
        out << args.at(0).toString();
    }
    return out.join(QLatin1Char(' ')).toStdString();
}

inline std::unique_ptr<QAbstractItemModelTester> Tester(QAbstractItemModel* model) {
    return std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
}

// Writes each named property twice with the same value: both writes store it and emit the
// notify signal, with the value where the signal carries one.
inline void ExpectEveryWriteEmits(QObject& object, const QVariantMap& values) {
    const QMetaObject* meta = object.metaObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QMetaProperty property = meta->property(meta->indexOfProperty(it.key().toLatin1().constData()));
        ASSERT_TRUE(property.isValid() && property.hasNotifySignal());
        QSignalSpy spy(&object, property.notifySignal());
        ASSERT_TRUE(property.write(&object, it.value()));
        ASSERT_TRUE(property.write(&object, it.value()));
        EXPECT_EQ(property.read(&object), it.value());
        ASSERT_EQ(spy.count(), 2);
        if (property.notifySignal().parameterCount() == 1) {
            EXPECT_EQ(spy.at(1).at(0), it.value());
        }
    }
}

// Spies on the notify signal of every property of an object: fired() names the properties
// whose signal came, in property order.
class PropertySignals {
public:
    explicit PropertySignals(QObject* object) {
        const QMetaObject* meta = object->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.hasNotifySignal()) {
                m_spies.emplace_back(property.name(), std::make_unique<QSignalSpy>(object, property.notifySignal()));
            }
        }
    }
    std::string fired() const {
        std::string out;
        for (const auto& [name, spy] : m_spies) {
            if (!spy->isEmpty()) {
                out += (out.empty() ? "" : " ") + name;
            }
        }
        return out;
    }

private:
    std::vector<std::pair<std::string, std::unique_ptr<QSignalSpy>>> m_spies;
};

} // namespace Vantora::Test
