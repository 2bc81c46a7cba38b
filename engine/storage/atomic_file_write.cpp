/*
 * Carries one success flag through write, sync, close and rename. The first failure stores its
 * message and clears the flag, which skips a later sync or rename, though the descriptor is closed
 * either way. The folder is synced only after a successful rename. A hook, when set, is called
 * around the steps on the calling thread.
 */
#include "engine/storage/atomic_file_write.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

std::string Describe(const char* step, const std::filesystem::path& path, int err) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(err);
}

bool WriteAll(int fd, std::string_view contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        // A write may take only part of the text: with 10 bytes left and 6 taken, the next round
        // sends the last 4.
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Without this the rename may be lost on power failure even though the data
// itself reached the disk.
bool SyncFolder(const std::filesystem::path& folder, std::string& error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Describe("cannot open folder", folder, errno);
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    // Kept before close, which may change errno.
    int err = errno;
    ::close(fd);
    if (!ok) error = Describe("cannot sync folder", folder, err);
    return ok;
}

// Set by a test's main thread, read on the writer thread.
std::atomic<WriteStepHook> writeStepHook = nullptr;

// Borrows the caller's path and text, so it must not outlive the call that made it.
struct Steps {
    const std::filesystem::path& file;
    std::string_view contents;

    void Reach(WriteStep step, bool done) const {
        const int saved = errno;  // the step's own error is read after this
        // Loaded once, so the pointer tested is the one called even if the hook is changed
        // meanwhile.
        if (WriteStepHook hook = writeStepHook.load()) hook(step, done, file, contents);
        errno = saved;
    }
};

}  // namespace

void SetWriteStepHook(WriteStepHook hook) {
    writeStepHook.store(hook);
}

bool WriteFileAtomically(const std::filesystem::path& file, const std::filesystem::path& temporary,
                         std::string_view contents, std::string& error) {
    std::filesystem::path folder = file.parent_path();
    // A bare file name has no parent path, and an empty path can be neither created nor opened.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The error code decides, because create_directories also returns false when the folder
    // already exists.
    if (ec) {
        error = "cannot create folder " + folder.string() + ": " + ec.message();
        return false;
    }

    const Steps steps{file, contents};
    // Truncating drops a leftover's text, so shorter contents cannot end in an old tail.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Describe("cannot create", temporary, errno);
        return false;
    }
    steps.Reach(WriteStep::Write, false);
    bool ok = WriteAll(fd, contents);
    steps.Reach(WriteStep::Write, true);
    if (!ok) error = Describe("cannot write", temporary, errno);
    steps.Reach(WriteStep::Sync, false);
    if (ok && ::fsync(fd) != 0) {
        error = Describe("cannot sync", temporary, errno);
        ok = false;
    }
    steps.Reach(WriteStep::Sync, true);
    // close can report a deferred write error on some file systems.
    if (::close(fd) != 0 && ok) {
        error = Describe("cannot close", temporary, errno);
        ok = false;
    }
    steps.Reach(WriteStep::Rename, false);
    // Comes after sync and close: renamed earlier, the file's name could lead to data that a power
    // loss cuts short.
    if (ok && std::rename(temporary.c_str(), file.c_str()) != 0) {
        error = Describe("cannot replace", file, errno);
        ok = false;
    }
    steps.Reach(WriteStep::Rename, true);
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    steps.Reach(WriteStep::SyncFolder, false);
    ok = SyncFolder(folder, error);
    steps.Reach(WriteStep::SyncFolder, true);
    return ok;
}

}  // namespace engine
