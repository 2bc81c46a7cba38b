/*
 * Exercises two kinds of callback list, Hook and Notifier, with targets that are destroyed and
 * with lists that change while they are being raised. A Hook keeps authored wiring apart from
 * listeners added in code, and a Notifier finds a handler again by its object and member function.
 * Release on the result of an add leaves the handler attached with no connection to hold, while
 * Reset on a kept Connection takes it off. Most handlers write to a log whose order the tests
 * compare.
 */
#include <gtest/gtest.h>

#include "engine/core/hook.hpp"
#include "engine/core/notifier.hpp"
#include "engine/core/scene.hpp"

namespace {

using engine::GameObject;
using engine::Hook;
using engine::Notifier;
using engine::Ref;
using engine::Scene;

class Raiser : public engine::Component {
public:
    Hook<> onDone;
    Hook<float> onProgress;
};

class Listener : public engine::Component {
public:
    std::vector<std::string>* log = nullptr;
    void Done() { log->push_back(gameObject().name() + ".Done"); }
    void Progress(float p) {
        // The fraction is logged as whole percent with the rest cut off, so 0.5 becomes 50.
        log->push_back(gameObject().name() + ".Progress(" + std::to_string(int(p * 100)) + ")");
    }
    void Show(bool on) { log->push_back(gameObject().name() + (on ? ".Show" : ".Hide")); }
};

class Hooks : public ::testing::Test {
protected:
    // The order of these members matters: the scene must exist before raiser is created in it, and
    // the log, declared first, outlives the listeners that point to it.
    std::vector<std::string> log;
    Scene scene;
    Raiser& raiser = scene.CreateObject("raiser").AddComponent<Raiser>();

    Listener& MakeListener(const std::string& name) {
        auto& l = scene.CreateObject(name).AddComponent<Listener>();
        l.log = &log;
        return l;
    }
};

TEST_F(Hooks, AuthoredListenersRunFirstThenCodeListenersEachInOrder) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    // Added before the authored wiring, yet it runs after both authored entries.
    raiser.onDone.AddListener([&] { log.push_back("code1"); }).Release();
    raiser.onDone.AddAuthored(Ref<Listener>(a), &Listener::Done);
    raiser.onDone.AddListener([&] { log.push_back("code2"); }).Release();
    // The true is stored with the wiring and handed to Show at the raise, since this hook carries
    // no argument itself.
    raiser.onDone.AddAuthored(Ref<Listener>(b), &Listener::Show, true);
    raiser.onDone.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Done", "b.Show", "code1", "code2"}));
}

TEST_F(Hooks, RemoveAllListenersKeepsTheAuthoredWiring) {
    Listener& a = MakeListener("a");
    raiser.onProgress.AddAuthored(Ref<Listener>(a), &Listener::Progress);
    raiser.onProgress.AddListener([&](float) { log.push_back("code"); }).Release();
    // Drops only what was added in code, so a caller cannot clear authored wiring this way.
    raiser.onProgress.RemoveAllListeners();
    raiser.onProgress.Invoke(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Progress(50)"}));
}

TEST_F(Hooks, AuthoredOperationWithoutParametersIgnoresTheHooksArgument) {
    Listener& a = MakeListener("a");
    raiser.onProgress.AddAuthored(Ref<Listener>(a), &Listener::Done);
    raiser.onProgress.Invoke(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Done"}));
}

TEST_F(Hooks, FixedArgumentWiringCanSwitchAnObject) {
    GameObject& panel = scene.CreateObject("panel");
    // A target may be a GameObject as well as a component.
    raiser.onDone.AddAuthored(Ref<GameObject>(panel), &GameObject::SetActive, false);
    raiser.onDone.Invoke();
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(Hooks, DestroyedTargetsAreSkipped) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    raiser.onDone.AddAuthored(Ref<Listener>(a), &Listener::Done);
    // The two targets cover both ways of attaching and both ways of going: a is wired and goes
    // with its object, b is added in code and goes as a single component.
    raiser.onDone.AddListener(b, &Listener::Done).Release();
    engine::DestroyImmediate(a.gameObject());
    engine::DestroyImmediate(b);
    raiser.onDone.Invoke();
    EXPECT_TRUE(log.empty());
}

TEST_F(Hooks, AListenerMayDestroyTheRaiserAndTheRestStillRun) {
    Listener& a = MakeListener("a");
    // The hook is a member of the component destroyed here, so the running Invoke must not depend
    // on the raiser to reach the listeners that are left.
    raiser.onDone.AddListener([&] { engine::DestroyImmediate(raiser.gameObject()); }).Release();
    raiser.onDone.AddListener(a, &Listener::Done).Release();
    raiser.onDone.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Done"}));
    EXPECT_EQ(scene.FindFirst<Raiser>(), nullptr);
}

TEST_F(Hooks, ChangesDuringARaiseApplyFromTheNextRaise) {
    Hook<> hook;
    engine::Connection second;
    // The listener reset here no longer runs in the current raise, and the one added here waits
    // for the next. The second raise adds another copy that waits in turn, so "added" appears once
    // in it.
    hook.AddListener([&] {
            log.push_back("first");
            second.Reset();
            hook.AddListener([&] { log.push_back("added"); }).Release();
        })
        .Release();
    second = hook.AddListener([&] { log.push_back("second"); });
    hook.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    hook.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

// Has no engine base class, so a Notifier target need not be a component. The tests keep the
// watchers alive while they raise.
class ProgressWatcher {
public:
    std::vector<std::string>* log;
    std::string name;
    void OnProgress(float p) { log->push_back(name + ":" + std::to_string(int(p * 100))); }
    void OnOther(float) { log->push_back(name + ":other"); }
};

TEST(Notifiers, RemoveByIdentityWithAFreshlyWrittenHandler) {
    std::vector<std::string> log;
    ProgressWatcher a{&log, "a"}, b{&log, "b"};
    Notifier<float> n;
    n.Add(a, &ProgressWatcher::OnProgress).Release();
    n.Add(b, &ProgressWatcher::OnProgress).Release();
    n.Add(a, &ProgressWatcher::OnOther).Release();
    EXPECT_TRUE(n.Remove(a, &ProgressWatcher::OnProgress));
    // Object and function must both match. The entry for b is OnProgress and OnOther belongs to a,
    // so nothing is found and nothing is removed.
    EXPECT_FALSE(n.Remove(b, &ProgressWatcher::OnOther));
    n.Raise(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"b:50", "a:other"}));
}

TEST(Notifiers, AHandlerAddedTwiceRunsTwiceAndRemoveTakesOneOff) {
    std::vector<std::string> log;
    ProgressWatcher a{&log, "a"};
    Notifier<float> n;
    n.Add(a, &ProgressWatcher::OnProgress).Release();
    n.Add(a, &ProgressWatcher::OnProgress).Release();
    n.Raise(0.1f);
    // Takes off one of two equal entries, so the raise with 0.2 still logs once.
    n.Remove(a, &ProgressWatcher::OnProgress);
    n.Raise(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:10", "a:10", "a:20"}));
}

TEST(Notifiers, ToleratesRemovalAndAdditionDuringARaise) {
    std::vector<std::string> log;
    Notifier<float> n;
    struct SelfRemover {
        Notifier<float>* n;
        std::vector<std::string>* log;
        ProgressWatcher* late;
        void Handle(float) {
            log->push_back("remover");
            // Takes itself off while it runs, then a handler still due in this raise, then adds a
            // new one. The raise with 0.3 logs only "remover", and the raise with 0.4 reaches only
            // the new handler, giving "late:40".
            n->Remove(*this, &SelfRemover::Handle);
            n->Remove(*late, &ProgressWatcher::OnOther);
            n->Add(*late, &ProgressWatcher::OnProgress).Release();
        }
    };
    ProgressWatcher late{&log, "late"};
    SelfRemover remover{&n, &log, &late};
    n.Add(remover, &SelfRemover::Handle).Release();
    n.Add(late, &ProgressWatcher::OnOther).Release();
    n.Raise(0.3f);
    n.Raise(0.4f);
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "late:40"}));
}

TEST(Notifiers, ComponentTargetsAreSkippedOnceDestroyed) {
    std::vector<std::string> log;
    Scene scene;
    auto& l = scene.CreateObject("l").AddComponent<Listener>();
    l.log = &log;
    Notifier<float> n;
    n.Add(l, &Listener::Progress).Release();
    // Destroying the object is enough for a component target; no Remove is needed before the next
    // raise.
    engine::DestroyImmediate(l.gameObject());
    n.Raise(1.0f);
    EXPECT_TRUE(log.empty());
}

}  // namespace

namespace {

TEST(HookCopies, HaveListenersOfTheirOwn) {
    int calls = 0;
    engine::Hook<> original;
    // The connection is kept for the whole test here instead of being released.
    auto kept = original.AddListener([&] { ++calls; });
    engine::Hook<> copy = original;
    // Clearing the copy must not touch the original's list, so the single call counted comes from
    // the original.
    copy.RemoveAllListeners();
    original.Invoke();
    copy.Invoke();
    EXPECT_EQ(calls, 1);
}

}  // namespace
