#pragma once

#include <memory>
#include <utility>

namespace Vantora {

// A callable bound to a weak pointer of its owner: once the owner is destroyed,
// calling it does nothing. Asynchronous completions are wrapped in it so that a
// late reply never touches a freed object.
template <typename Owner, typename Callable>
class weak_callback_details {
public:
    weak_callback_details(std::weak_ptr<Owner> owner, Callable callable)
        : m_owner(std::move(owner)), m_callable(std::move(callable)) {}

    template <typename... Args>
    void operator()(Args&&... args) {
        if (auto owner = m_owner.lock()) {
            m_callable(std::forward<Args>(args)...);
        }
    }

    template <typename... Args>
    void operator()(Args&&... args) const {
        if (auto owner = m_owner.lock()) {
            m_callable(std::forward<Args>(args)...);
        }
    }

    bool expired() const { return m_owner.expired(); }

private:
    std::weak_ptr<Owner> m_owner;
    Callable m_callable;
};

template <typename Owner, typename Callable>
weak_callback_details<Owner, std::decay_t<Callable>> weak_callback(const std::shared_ptr<Owner>& owner,
                                                                   Callable&& callable) {
    return {owner, std::forward<Callable>(callable)};
}

template <typename Owner, typename Callable>
weak_callback_details<Owner, std::decay_t<Callable>> weak_callback(std::weak_ptr<Owner> owner, Callable&& callable) {
    return {std::move(owner), std::forward<Callable>(callable)};
}

} // namespace Vantora
