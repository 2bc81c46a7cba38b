#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene.hpp"

namespace enginetest {

// Shared log of lifecycle steps, written as "label:Step".
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back(line); }
    void Clear() { lines.clear(); }
};

// A component that writes every step it receives to a journal, and can be told
// to do something inside a step (switch things off, destroy, add objects...).
class Recorder : public engine::Component {
public:
    using Action = std::function<void(Recorder&)>;

    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    const std::string& label() const { return label_; }

    Action onCreated, onEnabled, onFirstUpdate, onUpdate, onAfterFrame, onDisabled, onDestroyed;
    // After-frame steps are noted only when asked, to keep step lists short.
    bool noteAfterFrame = false;

protected:
    void OnCreated() override { Note("Created", onCreated); }
    void OnEnabled() override { Note("Enabled", onEnabled); }
    void OnFirstUpdate() override { Note("FirstUpdate", onFirstUpdate); }
    void OnUpdate() override { Note("Update", onUpdate); }
    void OnAfterFrame() override {
        if (noteAfterFrame) Note("AfterFrame", onAfterFrame);
    }
    void OnDisabled() override { Note("Disabled", onDisabled); }
    void OnDestroyed() override { Note("Destroyed", onDestroyed); }
    void OnFocusChanged(bool focus) override { journal_.Add(label_ + (focus ? ":Focus" : ":Blur")); }

private:
    void Note(const char* step, const Action& action) {
        journal_.Add(label_ + ":" + step);
        if (action) {
            Action copy = action;  // the action may reassign itself
            copy(*this);
        }
    }

    Journal& journal_;
    std::string label_;
};

using Lines = std::vector<std::string>;

}  // namespace enginetest
