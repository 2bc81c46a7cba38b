#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces `file` with `contents` so that a crash at any point leaves either
// the old file or the new one, never a mix: the text goes to `temporary` (in
// the same folder, so the rename cannot cross file systems), is synced, renamed
// over `file`, and the folder is synced so the rename itself survives a power
// loss. Creates the folder when missing. On failure the old file is untouched,
// the temporary file is removed and `error` says why.
bool WriteFileAtomically(const std::filesystem::path& file, const std::filesystem::path& temporary,
                         std::string_view contents, std::string& error);

// Test seam: a crash test sets a hook to stop the program before (done false)
// and after (done true) each step a write passes. It runs on the thread that
// writes (for queued writes, the writer thread) and is told which file the
// write replaces and with what, as writes are coalesced and their number
// depends on timing. None is set in the game.
enum class WriteStep { Write, Sync, Rename, SyncFolder };
using WriteStepHook = void (*)(WriteStep step, bool done, const std::filesystem::path& file,
                               std::string_view contents);
void SetWriteStepHook(WriteStepHook hook);

}  // namespace engine
