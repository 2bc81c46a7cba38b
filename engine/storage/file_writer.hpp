#pragma once

// Files written on a thread of their own, so that no frame waits on the disk.
// One writer thread serves the whole process; it owns a queue of whole-file
// writes, each carried out by WriteFileAtomically (temporary file, sync,
// rename, folder sync), so the crash guarantees are those of one such write.
//
//   FileWrite w = FileWriter::Queue(file, temporary, std::move(text));  // returns at once
//   ...
//   FileWriter::Wait(file);   // before reading the file back
//   if (w.failed()) Log::Error(w.error());
//
// - In order: a write starts only after every write queued before it ended.
// - Coalesced: a write of a file that is still waiting (not yet begun) is
//   dropped, marked replaced, for the newer one, which joins the end of the
//   queue; a file is never written with anything older than what its last
//   write carried. Paths are compared as given.
// - Nothing here logs: the owner of a write reads its outcome on its own
//   thread and reports it there.
// The thread starts with the first write and finishes every queued write
// before the process ends.

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

namespace detail {
struct QueuedWrite;
}

// What became of one queued write. Copies share the same write; an empty
// handle stands for no write at all and reads as finished, neither written
// nor failed.
class FileWrite {
public:
    enum class Outcome { None, Waiting, Written, Failed, Replaced };

    FileWrite() = default;

    Outcome outcome() const;
    // Still queued or being written.
    bool pending() const { return outcome() == Outcome::Waiting; }
    bool failed() const { return outcome() == Outcome::Failed; }
    // Why it failed; empty otherwise.
    std::string error() const;
    // Blocks until it is written, has failed or was replaced.
    void Wait() const;

private:
    friend class FileWriter;
    explicit FileWrite(std::shared_ptr<detail::QueuedWrite> write) : write_(std::move(write)) {}

    std::shared_ptr<detail::QueuedWrite> write_;
};

class FileWriter {
public:
    // Replaces `file` with `contents` through `temporary`, on the writer thread.
    static FileWrite Queue(std::filesystem::path file, std::filesystem::path temporary, std::string contents);
    // Blocks until no write of `file` is queued or under way.
    static void Wait(const std::filesystem::path& file);
    // Blocks until every queued write has ended.
    static void WaitAll();
};

}  // namespace engine
