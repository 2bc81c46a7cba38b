/*
 * Reads whole files under a size limit and deals with what can lie around them: leftover temporary
 * files, and damaged files to be renamed. ReadSavedFile fixes the order: wait for the writer
 * thread, clear the temporary file, see what stands at the path, then read. I/O failures come back
 * as an empty optional or an enum value, with the reason in a problem text.
 */
#include "engine/storage/saved_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/storage/damaged_name.hpp"
#include "engine/storage/file_writer.hpp"

namespace engine {
namespace {

// Whole mebibytes are shown as such: 16 << 20 gives "16 MiB", while 1500000 gives "1500000 bytes".
// The text has no subject, so the caller can put the file's name before it.
std::string TooLarge(std::uintmax_t most) {
    const std::string size = most >= (1u << 20) && most % (1u << 20) == 0
                                 ? std::to_string(most >> 20) + " MiB"
                                 : std::to_string(most) + " bytes";
    return "is larger than the " + size + " such a file may have";
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::uintmax_t most,
                                         std::string& problem) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        problem = std::string("cannot be opened (") + std::strerror(errno) + ")";
        return std::nullopt;
    }
    // Closes the descriptor on every way out below, exceptions included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        problem = std::string("cannot be read (") + std::strerror(errno) + ")";
        return std::nullopt;
    }
    // Known before a byte is read; the count while reading catches a file that
    // grows, or one whose size the system does not tell.
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > most) {
        problem = TooLarge(most);
        return std::nullopt;
    }
    std::string text;
    // Reserving and appending are where memory can run out, so both sit inside the try.
    try {
        text.reserve(static_cast<std::size_t>(info.st_size));
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0) {
                // A signal arrived before any byte was read; nothing is lost by reading again.
                if (errno == EINTR) continue;
                problem = std::string("cannot be read (") + std::strerror(errno) + ")";
                return std::nullopt;
            }
            if (n == 0) return text;
            // Checked before appending, so the text never grows past `most`; a file of exactly
            // `most` bytes still passes.
            if (text.size() + static_cast<std::size_t>(n) > most) {
                problem = TooLarge(most);
                return std::nullopt;
            }
            text.append(buffer, static_cast<std::size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        problem = "cannot be read (not enough memory)";
        return std::nullopt;
    }
}

std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& file, std::string& problem) {
    // The name has to be free because rename replaces an existing file without asking.
    // symlink_status looks at a link itself, so even a dangling link counts as a name in use.
    const std::filesystem::path aside = FirstFreeDamagedName(file.string(), [](const std::string& candidate) {
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::symlink_status(candidate, ec));
    });
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        problem = ec.message();
        return std::nullopt;
    }
    return aside;
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& file) {
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    return tmp;
}

// Looks at the name itself rather than at a link's target, and remove likewise deletes only the
// link. A directory with something in it cannot be removed this way and gives InTheWay.
UnfinishedWrite RemoveUnfinishedWrite(const std::filesystem::path& temporary, std::string& problem) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(temporary, ec)))
        return UnfinishedWrite::None;
    if (std::filesystem::remove(temporary, ec)) return UnfinishedWrite::Removed;
    problem = ec.message();
    return UnfinishedWrite::InTheWay;
}

SavedFileRead ReadSavedFile(const std::filesystem::path& file, std::uintmax_t most, std::string_view owner) {
    // Has to come first: a write still under way uses the temporary file that is removed next.
    FileWriter::Wait(file);
    const std::filesystem::path tmp = TemporaryPathFor(file);
    std::string problem;
    switch (RemoveUnfinishedWrite(tmp, problem)) {
        case UnfinishedWrite::None:
            break;
        case UnfinishedWrite::Removed:
            Log::Warning(std::string(owner) + ": discarded the unfinished write " + tmp.string());
            break;
        case UnfinishedWrite::InTheWay:
            Log::Warning(std::string(owner) + ": " + tmp.string() +
                         " is in the way of saving and cannot be removed (" + problem + ")");
            break;
    }

    SavedFileRead read;
    std::error_code ec;
    // Follows links, so a link to a regular file is read like the file itself.
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) return read;
    // Settled before opening, since opening a FIFO for reading would block until something opened
    // it for writing.
    if (!std::filesystem::is_regular_file(status)) {
        read.found = SavedFileRead::Found::NotAFile;
        return read;
    }
    std::optional<std::string> text = ReadWholeFile(file, most, read.problem);
    if (!text) {
        read.found = SavedFileRead::Found::Unreadable;
        return read;
    }
    read.found = SavedFileRead::Found::Text;
    read.text = std::move(*text);
    return read;
}

}  // namespace engine
