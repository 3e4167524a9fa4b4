#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace aisle {

class Component;
template <typename T>
class Handle;

// A notification that a game object raises to whoever listens. Each raise calls exactly the
// handlers attached when the raise began, in the order they were attached; attaching or detaching
// during a raise changes only later raises. Handlers are detached by the token Attach returned or
// by the same (object, member) pair. A member handler on a component is skipped once that component
// is gone.
template <typename... Args>
class CallbackList {
    // Declared ahead: Subscription names Core in a member's type, where clang (rightly) wants it
    // declared already.
    struct Core;
    struct Entry;

public:
    using Token = std::uint64_t;

    CallbackList() : core(std::make_shared<Core>()) {}
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    Token Attach(std::function<void(Args...)> handler) {
        return Add(Entry{0, std::move(handler), nullptr, {}});
    }

    // Member handlers are for components, whose handles tell when they are gone; anything else
    // attaches a function and keeps the Subscription.
    template <typename T>
    Token Attach(T& object, void (T::*member)(Args...)) {
        static_assert(std::is_base_of_v<Component, T>,
                      "member handlers must be on components; attach a function instead");
        Handle<T> target(object);
        std::function<void(Args...)> call = [target, member](Args... args) {
            if (T* live = target.Get()) {
                (live->*member)(args...);
            }
        };
        return Add(Entry{0, std::move(call), &object, MemberKey(member)});
    }

    void Detach(Token token) {
        Remove([token](const Entry& e) { return e.token == token; });
    }

    template <typename T>
    void Detach(T& object, void (T::*member)(Args...)) {
        const void* target = &object;
        const auto key = MemberKey(member);
        Remove([target, key](const Entry& e) { return e.object == target && e.member == key; });
    }

    void Raise(Args... args) const { Snap().Raise(args...); }

    bool HasHandlers() const { return !core->entries->empty(); }
    std::size_t Count() const { return core->entries->size(); }
    void Clear() { core->entries = std::make_shared<const std::vector<Entry>>(); }

    // Detaches its handler when it goes, so a component that keeps one as a member stops listening
    // when it is destroyed, whichever of the two goes first.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(const CallbackList& list, Token token) : core(list.core), token(token) {}
        Subscription(Subscription&& other) noexcept { *this = std::move(other); }
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                Cancel();
                core = std::move(other.core);
                token = other.token;
                other.core.reset();
            }
            return *this;
        }
        ~Subscription() { Cancel(); }

        void Cancel() {
            if (auto live = core.lock()) {
                live->Remove([t = token](const Entry& e) { return e.token == t; });
            }
            core.reset();
        }

    private:
        std::weak_ptr<typename CallbackList::Core> core;
        Token token = 0;
    };

    Subscription Subscribe(std::function<void(Args...)> handler) {
        return Subscription(*this, Attach(std::move(handler)));
    }

    // A component's member handler, detached when the Subscription goes.
    template <typename T>
    Subscription Subscribe(T& object, void (T::*member)(Args...)) {
        return Subscription(*this, Attach(object, member));
    }

private:
    using Key = std::array<unsigned char, 16>;

    struct Entry {
        Token token;
        std::function<void(Args...)> call;
        const void* object;
        Key member;
    };

    struct Core {
        std::shared_ptr<const std::vector<Entry>> entries =
            std::make_shared<const std::vector<Entry>>();
        Token nextToken = 1;

        template <typename Predicate>
        void Remove(Predicate matches) {
            auto next = std::make_shared<std::vector<Entry>>(*entries);
            // Only the most recently attached match goes, so a handler attached twice needs two
            // detaches.
            for (auto it = next->rbegin(); it != next->rend(); ++it) {
                if (matches(*it)) {
                    next->erase(std::next(it).base());
                    break;
                }
            }
            entries = std::move(next);
        }
    };

    template <typename Member>
    static Key MemberKey(Member member) {
        static_assert(sizeof(Member) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &member, sizeof(Member));
        return key;
    }

    Token Add(Entry entry) {
        entry.token = core->nextToken++;
        auto next = std::make_shared<std::vector<Entry>>(*core->entries);
        next->push_back(std::move(entry));
        const Token token = next->back().token;
        core->entries = std::move(next);
        return token;
    }

    template <typename Predicate>
    void Remove(Predicate matches) {
        core->Remove(matches);
    }

    std::shared_ptr<Core> core;

public:
    // The handlers attached at the moment it is taken, to raise later. An owner of several lists
    // that raises them as one event takes every snapshot first, so that a handler attached to a
    // later list during the raise waits for the next one.
    class Snapshot {
    public:
        void Raise(Args... args) const {
            for (const Entry& entry : *entries) {
                entry.call(args...);
            }
        }

    private:
        friend class CallbackList;
        explicit Snapshot(std::shared_ptr<const std::vector<Entry>> entries)
            : entries(std::move(entries)) {}

        // Holding the vector keeps the raise immune to changes its handlers make.
        std::shared_ptr<const std::vector<Entry>> entries;
    };

    Snapshot Snap() const { return Snapshot(core->entries); }
};

}  // namespace aisle
