#include "engine/core/log.hpp"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct Sinks {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> list;
    int nextId = 1;
};

Sinks& sinks() {
    static Sinks s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        case LogLevel::Info:
            break;
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = sinks();
    std::vector<Sink> targets;
    {
        std::lock_guard lock(s.mutex);
        for (auto& [id, sink] : s.list) targets.push_back(sink);
    }
    if (targets.empty()) {
        std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
        return;
    }
    LogEntry entry{level, std::string(text)};
    for (auto& sink : targets) sink(entry);
}

int Log::AddSink(Sink sink) {
    auto& s = sinks();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.list.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = sinks();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.list, [id](const auto& e) { return e.first == id; });
}

LogCapture::LogCapture() : id_(Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); })) {}

LogCapture::~LogCapture() {
    Log::RemoveSink(id_);
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& e : entries_)
        if (e.level == level && e.text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
