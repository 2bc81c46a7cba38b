#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/atomic_file_write.hpp"
#include "engine/storage/file_writer.hpp"

namespace engine::testing_support {

// Watches every atomic write through the write-step hook: records which file
// each write replaces, with what, and can hold the writer at the start of a
// write until the test lets it go, so that a test decides what is waiting
// and what is under way. One at a time per process; installed for its
// lifetime.
class WriteGate {
public:
    struct Begun {
        std::filesystem::path file;
        std::string contents;
    };

    WriteGate() {
        active = this;
        SetWriteStepHook(&OnStep);
    }
    ~WriteGate() {
        Release();
        FileWriter::WaitAll();
        SetWriteStepHook(nullptr);
        active = nullptr;
    }
    WriteGate(const WriteGate&) = delete;
    WriteGate& operator=(const WriteGate&) = delete;

    // The next write to begin stops there until Release.
    void HoldNext() {
        std::lock_guard lock(mutex_);
        hold_ = true;
        held_ = false;
    }
    // Blocks until a write is held.
    void WaitUntilHeld() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return held_; });
    }
    void Release() {
        std::lock_guard lock(mutex_);
        hold_ = false;
        changed_.notify_all();
    }

    std::vector<Begun> begun() const {
        std::lock_guard lock(mutex_);
        return begun_;
    }

private:
    static void OnStep(WriteStep step, bool done, const std::filesystem::path& file,
                       std::string_view contents) {
        if (step != WriteStep::Write || done) return;
        WriteGate& gate = *active;
        std::unique_lock lock(gate.mutex_);
        gate.begun_.push_back({file, std::string(contents)});
        if (!gate.hold_) return;
        gate.held_ = true;
        gate.changed_.notify_all();
        gate.changed_.wait(lock, [&] { return !gate.hold_; });
    }

    static inline WriteGate* active = nullptr;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool hold_ = false;
    bool held_ = false;
    std::vector<Begun> begun_;
};

}  // namespace engine::testing_support
