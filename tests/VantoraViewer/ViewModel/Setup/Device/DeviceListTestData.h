#pragma once

// What the device list tests share: the requests made since a mark, and a reply of one code.
#include "ModelTestSupport.h"
#include "ScriptedBridge.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>
#include <string>
#include <vector>

namespace Vantora::Test::DeviceList {

// While it lives, every text of the "VantoraLinguist" context reads "<text>" translated, so
// a test sees which texts go through that context.
class MarkedLinguist : public QTranslator {
public:
    MarkedLinguist() { QCoreApplication::installTranslator(this); }
    ~MarkedLinguist() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override {
        return QString(context) == "VantoraLinguist" ? "<" + QString(source) + ">" : QString();
    }
};

class CallMark {
public:
    CallMark() : m_base(ScriptedBridge::Service().Calls().size()) {}
    // The operations called since the mark, in order.
    std::vector<std::string> Operations() const {
        std::vector<std::string> names;
        const auto calls = ScriptedBridge::Service().Calls();
        for (std::size_t i = m_base; i < calls.size(); ++i) {
            names.push_back(calls[i].operation);
        }
        return names;
    }
    template <typename Request>
    std::vector<std::shared_ptr<Request>> Requests(const std::string& operation) const {
        std::vector<std::shared_ptr<Request>> requests;
        const auto calls = ScriptedBridge::Service().Calls();
        for (std::size_t i = m_base; i < calls.size(); ++i) {
            if (calls[i].operation == operation) {
                requests.push_back(std::static_pointer_cast<Request>(calls[i].request));
            }
        }
        return requests;
    }

private:
    std::size_t m_base;
};

} // namespace Vantora::Test::DeviceList
