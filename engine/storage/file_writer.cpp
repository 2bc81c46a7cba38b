#include "engine/storage/file_writer.hpp"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/storage/atomic_file_write.hpp"

namespace engine {

namespace detail {

// Every field but the fixed ones is guarded by the writer's mutex.
struct QueuedWrite {
    std::filesystem::path file;
    std::filesystem::path temporary;
    std::string contents;
    FileWrite::Outcome outcome = FileWrite::Outcome::Waiting;
    std::string error;
};

}  // namespace detail

namespace {

using detail::QueuedWrite;
using Outcome = FileWrite::Outcome;

constexpr int kNice = 10;

// The writer's handle in a forked child, kept reachable: it has no thread to join.
std::thread* orphanedInChild = nullptr;

class WriterThread {
public:
    static WriterThread& Instance() {
        static WriterThread writer;
        return writer;
    }

    std::shared_ptr<QueuedWrite> Queue(std::shared_ptr<QueuedWrite> write) {
        std::vector<std::shared_ptr<QueuedWrite>> finished;
        std::lock_guard lock(mutex_);
        finished.swap(finished_);
        for (auto it = waiting_.begin(); it != waiting_.end(); ++it)
            if ((*it)->file == write->file) {
                (*it)->outcome = Outcome::Replaced;
                (*it)->contents.clear();
                waiting_.erase(it);
                ended_.notify_all();
                break;  // there is never more than one waiting per file
            }
        waiting_.push_back(write);
        if (!thread_) thread_ = std::make_unique<std::thread>([this] { Run(); });
        work_.notify_one();
        return write;
    }

    void WaitFor(const QueuedWrite& write) {
        WaitUntil([&] { return write.outcome != Outcome::Waiting; });
    }
    void WaitForFile(const std::filesystem::path& file) {
        WaitUntil([&] {
            if (current_ && current_->file == file) return false;
            return std::none_of(waiting_.begin(), waiting_.end(),
                                [&](const auto& w) { return w->file == file; });
        });
    }
    void WaitForAll() {
        WaitUntil([&] { return !current_ && waiting_.empty(); });
    }

    Outcome OutcomeOf(const QueuedWrite& write) {
        std::lock_guard lock(mutex_);
        return write.outcome;
    }
    std::string ErrorOf(const QueuedWrite& write) {
        std::lock_guard lock(mutex_);
        return write.error;
    }

private:
    WriterThread() { ::pthread_atfork(&BeforeFork, &AfterForkInParent, &AfterForkInChild); }

    // Every queued write is finished before the process ends.
    ~WriterThread() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        work_.notify_one();
        if (thread_) thread_->join();
    }

    void Run() {
        // Saving gives way to the frame: a wake-up of this thread should not
        // take the processor from the thread that queued the write.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kNice);
        std::unique_lock lock(mutex_);
        for (;;) {
            work_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
            if (waiting_.empty()) return;
            current_ = std::move(waiting_.front());
            waiting_.pop_front();
            const std::shared_ptr<QueuedWrite> write = current_;
            lock.unlock();
            std::string error;
            const bool ok = WriteFileAtomically(write->file, write->temporary, write->contents, error);
            lock.lock();
            write->outcome = ok ? Outcome::Written : Outcome::Failed;
            write->error = std::move(error);
            // Freed by the thread that queued the next write, not here: the
            // text was allocated there, and freeing it here would share that
            // thread's allocator lock with a thread it may have to wait for.
            finished_.push_back(std::move(current_));
            ended_.notify_all();
        }
    }

    // A forked child has only the thread that forked, so the writer thread is
    // gone there; what the parent had queued or under way stays the parent's
    // to write, and is failed in the child so that its owner writes again.
    template <class Done>
    void WaitUntil(Done done) {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, done);
    }

    static void BeforeFork() { Instance().mutex_.lock(); }
    static void AfterForkInParent() { Instance().mutex_.unlock(); }
    static void AfterForkInChild() {
        WriterThread& w = Instance();
        orphanedInChild = w.thread_.release();
        auto fail = [](QueuedWrite& write) {
            write.outcome = Outcome::Failed;
            write.error = "left to the process that forked this one";
            write.contents.clear();
        };
        if (w.current_) fail(*w.current_);
        for (auto& write : w.waiting_) fail(*write);
        w.current_.reset();
        w.waiting_.clear();
        // The parent's writer was waiting on these, and the copies still count
        // it: a second signal here would wait forever for a waiter that does
        // not exist. Nothing in the child waits on them yet, so they start
        // afresh (the old ones hold no resource to release).
        std::construct_at(&w.work_);
        std::construct_at(&w.ended_);
        w.mutex_.unlock();
    }

    std::mutex mutex_;
    std::condition_variable work_;   // the thread waits for writes
    std::condition_variable ended_;  // callers wait for writes to end
    std::deque<std::shared_ptr<QueuedWrite>> waiting_;
    std::shared_ptr<QueuedWrite> current_;
    std::vector<std::shared_ptr<QueuedWrite>> finished_;
    std::unique_ptr<std::thread> thread_;
    bool stopping_ = false;
};

}  // namespace

FileWrite::Outcome FileWrite::outcome() const {
    return write_ ? WriterThread::Instance().OutcomeOf(*write_) : Outcome::None;
}

std::string FileWrite::error() const {
    return write_ ? WriterThread::Instance().ErrorOf(*write_) : std::string();
}

void FileWrite::Wait() const {
    if (write_) WriterThread::Instance().WaitFor(*write_);
}

FileWrite FileWriter::Queue(std::filesystem::path file, std::filesystem::path temporary,
                            std::string contents) {
    auto write = std::make_shared<QueuedWrite>();
    write->file = std::move(file);
    write->temporary = std::move(temporary);
    write->contents = std::move(contents);
    return FileWrite(WriterThread::Instance().Queue(std::move(write)));
}

void FileWriter::Wait(const std::filesystem::path& file) {
    WriterThread::Instance().WaitForFile(file);
}

void FileWriter::WaitAll() {
    WriterThread::Instance().WaitForAll();
}

}  // namespace engine
