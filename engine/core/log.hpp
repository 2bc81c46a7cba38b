#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The game's console. Lines go to every installed sink; with no sink they go to
// stderr. Tests install a capture to read what was logged.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects log lines while alive; lines still reach stderr only when no other
// sink is installed, so captured tests stay quiet.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    int id_;
};

}  // namespace engine
