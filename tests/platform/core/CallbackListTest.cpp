#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace aisle {
namespace {

using Journal = std::vector<std::string>;

class Listener : public Component {
public:
    explicit Listener(Journal& journal) : journal(journal) {}
    void Heard(int value) { journal.push_back("listener " + std::to_string(value)); }

private:
    Journal& journal;
};

TEST(CallbackList, ARaiseCallsExactlyTheHandlersAttachedWhenItBegan) {
    Journal journal;
    CallbackList<int> list;
    CallbackList<int>::Token second = 0;
    // The first handler detaches the second and attaches a third during the raise, as a tutorial
    // step does when it ends and the next one begins.
    list.Attach([&](int v) {
        journal.push_back("first " + std::to_string(v));
        list.Detach(second);
        list.Attach([&](int w) { journal.push_back("third " + std::to_string(w)); });
    });
    second = list.Attach([&](int v) { journal.push_back("second " + std::to_string(v)); });

    list.Raise(1);
    EXPECT_EQ(journal, (Journal{"first 1", "second 1"}));
    journal.clear();
    list.Raise(2);
    EXPECT_EQ(journal, (Journal{"first 2", "third 2"}));
}

TEST(CallbackList, MemberHandlersDetachByIdentityAndGoneComponentsAreSkipped) {
    Journal journal;
    Scene scene;
    auto& listener = scene.CreateObject("l").AddComponent<Listener>(journal);
    CallbackList<int> list;
    list.Attach(listener, &Listener::Heard);
    list.Attach(listener, &Listener::Heard);
    list.Detach(listener, &Listener::Heard);  // one of the two copies goes
    list.Raise(1);
    EXPECT_EQ(journal, (Journal{"listener 1"}));

    scene.Destroy(listener.Owner());
    scene.RunFrame(0.0f);
    list.Raise(2);  // the listener is gone: nothing is called, nothing breaks
    EXPECT_EQ(journal, (Journal{"listener 1"}));
}

TEST(CallbackList, SubscriptionDetachesWhenItGoesWhicheverGoesFirst) {
    int calls = 0;
    CallbackList<> list;
    {
        auto subscription = list.Subscribe([&] { ++calls; });
        list.Raise();
    }
    list.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(list.HasHandlers());

    auto outliving = std::make_unique<CallbackList<>>();
    auto subscription = outliving->Subscribe([&] { ++calls; });
    outliving.reset();
    subscription.Cancel();  // the list is gone already: harmless
}

}  // namespace
}  // namespace aisle
