/*
 * Checks the writer that carries out queued file writes on a thread of its own, and the handles
 * that report how each write ended. To look at a write under way, a test calls HoldNext before
 * queuing, WaitUntilHeld after it, and Release once the queue is set up. Without that order the
 * writer could finish a write before the test has looked at it. The last tests cover a forked
 * process and a handle with no write behind it.
 */
#include "engine/storage/file_writer.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/storage/temp_folder.hpp"
#include "tests/engine/storage/write_gate.hpp"

namespace {

namespace fs = std::filesystem;
using engine::FileWrite;
using engine::FileWriter;
using engine::testing_support::ReadText;
using engine::testing_support::TempFolder;
using engine::testing_support::WriteGate;

class FileWriterTest : public ::testing::Test {
protected:
    fs::path File(const std::string& name) const { return folder_.Path() / name; }
    // Returns the handle of the new write without waiting for it, so a caller that needs the
    // result on disk has to wait.
    FileWrite Queue(const std::string& name, std::string contents) {
        return FileWriter::Queue(File(name), File(name + ".tmp"), std::move(contents));
    }
    // Lists the writes in the order the writer began them, such as "a=2". A write that was
    // replaced while waiting does not show up.
    std::vector<std::string> Written() const {
        std::vector<std::string> out;
        for (const auto& b : gate_.begun()) out.push_back(b.file.filename().string() + "=" + b.contents);
        return out;
    }

    TempFolder folder_;
    // Declared after folder_, so it is destroyed first, while the folder still exists.
    WriteGate gate_;
};

TEST_F(FileWriterTest, WritesRunInOrderAndANewerWriteReplacesOneStillWaiting) {
    gate_.HoldNext();
    const FileWrite first = Queue("held", "0");
    gate_.WaitUntilHeld();
    // "held" keeps the writer busy, so these three stay in the queue together. The second write of
    // "a" drops the first and goes behind "b", giving held, b, a instead of held, a, b.
    const FileWrite a1 = Queue("a", "1");
    const FileWrite b = Queue("b", "1");
    const FileWrite a2 = Queue("a", "2");
    EXPECT_TRUE(first.pending());
    EXPECT_EQ(a1.outcome(), FileWrite::Outcome::Replaced) << "a newer write of the same file took its place";
    EXPECT_TRUE(a2.pending());

    gate_.Release();
    FileWriter::WaitAll();
    EXPECT_EQ(Written(), (std::vector<std::string>{"held=0", "b=1", "a=2"}))
        << "the newer write joins the end, after what was asked before it";
    for (const FileWrite* w : {&first, &b, &a2}) EXPECT_EQ(w->outcome(), FileWrite::Outcome::Written);
    EXPECT_EQ(ReadText(File("a")), "2");
    EXPECT_EQ(ReadText(File("b")), "1");
    EXPECT_FALSE(fs::exists(File("a.tmp")));
}

TEST_F(FileWriterTest, AWriteUnderWayIsNotReplacedButFollowed) {
    gate_.HoldNext();
    const FileWrite old = Queue("a", "old");
    gate_.WaitUntilHeld();
    // The old write has already begun, so the new one must queue behind it. Waiting for the new
    // one is then enough for both to be finished.
    const FileWrite newer = Queue("a", "new");
    gate_.Release();
    newer.Wait();
    EXPECT_EQ(old.outcome(), FileWrite::Outcome::Written);
    EXPECT_EQ(newer.outcome(), FileWrite::Outcome::Written);
    EXPECT_EQ(ReadText(File("a")), "new");
}

TEST_F(FileWriterTest, WaitingForAFileWaitsForItsWriteOnly) {
    gate_.HoldNext();
    const FileWrite held = Queue("slow", "s");
    gate_.WaitUntilHeld();
    // Would hang if it waited for the whole queue, since the gate is released further down by this
    // same thread.
    FileWriter::Wait(File("other"));  // nothing of it queued: returns at once
    EXPECT_TRUE(held.pending());
    gate_.Release();
    FileWriter::Wait(File("slow"));
    EXPECT_FALSE(held.pending());
    EXPECT_EQ(ReadText(File("slow")), "s");
}

TEST_F(FileWriterTest, AFailedWriteSaysWhyAndLeavesTheFileAsItWas) {
    // Puts a finished file in place first, so that the failing write has something it could
    // damage.
    Queue("a", "kept").Wait();
    fs::create_directory(File("a.tmp"));  // the temporary name is taken
    const FileWrite failed = Queue("a", "lost");
    failed.Wait();
    EXPECT_TRUE(failed.failed());
    EXPECT_NE(failed.error().find("a.tmp"), std::string::npos) << failed.error();
    EXPECT_EQ(ReadText(File("a")), "kept");
}

// The parent's writer sits waiting for work when the process forks; the
// child, which has no writer thread, must still write through a new one.
TEST_F(FileWriterTest, AForkedChildWritesThroughAWriterOfItsOwn) {
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "ThreadSanitizer does not start threads in a child forked from several";
#endif
    // Makes sure the writer thread is running before the fork. Only the thread that calls fork
    // exists in the child.
    Queue("parent", "p").Wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the writer back to waiting
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(10);  // a hung child fails the test instead of hanging it
        // The child reports through its exit code, since a failed expectation there would not
        // reach the parent. It leaves with _exit, which skips destructors, so the folder the
        // parent still uses is not removed.
        bool written = true;
        for (const char* text : {"c1", "c2", "c3"}) {
            const FileWrite w = Queue("child", text);
            w.Wait();
            written =
                written && w.outcome() == FileWrite::Outcome::Written && ReadText(File("child")) == text;
        }
        ::_exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by the alarm has not exited normally, so WIFEXITED is false and a hang shows
    // as a failure.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    // The parent's own writer must go on working after the fork.
    Queue("parent", "p2").Wait();
    EXPECT_EQ(ReadText(File("parent")), "p2");
}

TEST(FileWriteHandle, AnEmptyHandleIsNoWriteAtAll) {
    const FileWrite none;
    EXPECT_EQ(none.outcome(), FileWrite::Outcome::None);
    EXPECT_FALSE(none.pending());
    EXPECT_FALSE(none.failed());
    // Waiting on an empty handle must return at once, so callers need not check whether they ever
    // queued a write.
    none.Wait();
}

}  // namespace
