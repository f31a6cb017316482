#pragma once

// Runs the session API and everything above it over the in-memory pipe back-end: while a
// BackendScope lives, every handle of type 0 gets a PipeBackend to the given device end.

#include "LinkoraClient.h"
#include "PipeBackend.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tunnaratest {

class BackendScope {
public:
    explicit BackendScope(DeviceEmulator& emulator, PipeBackend::Options options = {})
        : m_state(std::make_shared<State>()) {
        auto state = m_state;
        m_previous = LinkoraClient::SetBackendFactory(
            [state, &emulator, options](const LinkoraClient::Config& config) -> std::unique_ptr<tavosip::LinkoraSdkClient> {
                {
                    std::lock_guard<std::mutex> lock(state->lock);
                    state->configs.push_back(config);
                }
                if (state->failBuild) {
                    throw tavosip::EXC_SESSION_OPEN_FAIL;
                }
                // Sessions of every back-end are links of the one device end: keep them apart.
                PipeBackend::Options own = options;
                own.firstSid += 100 * state->built;
                return std::make_unique<Backend>(emulator, own, state);
            });
    }
    ~BackendScope() { LinkoraClient::SetBackendFactory(m_previous); }
    BackendScope(const BackendScope&) = delete;
    BackendScope& operator=(const BackendScope&) = delete;

    // What connectionType answers from now on; -1 leaves it to the pipe back-end.
    void setConnectionType(int type) { m_state->kind = type; }
    void failBuilds(bool fail) { m_state->failBuild = fail; }
    int built() { return m_state->built; }
    int destroyed() { return m_state->destroyed; }
    std::vector<LinkoraClient::Config> configs() {
        std::lock_guard<std::mutex> lock(m_state->lock);
        return m_state->configs;
    }

private:
    struct State {
        std::mutex lock;
        std::vector<LinkoraClient::Config> configs;
        std::atomic<int> kind{-1};
        std::atomic<int> built{0};
        std::atomic<int> destroyed{0};
        std::atomic<bool> failBuild{false};
    };

    class Backend : public PipeBackend {
    public:
        Backend(DeviceEmulator& emulator, PipeBackend::Options options, std::shared_ptr<State> state)
            : PipeBackend(emulator, options), m_state(std::move(state)) {
            ++m_state->built;
        }
        ~Backend() override { ++m_state->destroyed; }
        int connectionType(int sid) override {
            const int kind = m_state->kind;
            return kind < 0 ? PipeBackend::connectionType(sid) : kind;
        }

    private:
        std::shared_ptr<State> m_state;
    };

    std::shared_ptr<State> m_state;
    LinkoraClient::BackendFactory m_previous;
};

} // namespace tunnaratest
