/*
 * Turns a key-value table into the text of a store file and back. Encode walks the table in key
 * order and writes the header, the entries and a counted end line through the append helpers.
 * Decode cuts the same layout apart, checks it piece by piece and fills a new table, leaving at
 * the first problem through Refuse. The two must change together: a separator, escape or kind
 * letter written by one needs its counterpart in the other.
 */
#include "engine/storage/key_value_file_format.hpp"

#include <charconv>
#include <optional>
#include <vector>

namespace engine::key_value_file_format {
namespace {

constexpr std::string_view kMagic = "kvstore";
constexpr std::string_view kVersion = "1";

// Decode cuts lines at line feeds and fields at tabs before it unescapes, so neither may reach the
// file raw from inside a key or text. The backslash is escaped too, or a text holding a backslash
// and a 't' would read back as a tab.
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
}

// Strict inverse of AppendEscaped: gives none for an escape that AppendEscaped never writes,
// rather than guessing at the text meant.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the letter after the backslash; a backslash that ends the text has none.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// The number must fill the whole field. from_chars stops at the first character it cannot use, so
// "42x" leaves ptr short of end and is refused; so are a leading space or plus sign and a value
// out of T's range.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || text.empty()) return std::nullopt;
    return value;
}

template <class T>
void AppendNumber(std::string& out, T value) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;  // 64 bytes hold any int or shortest float
    out.append(buffer, ptr);
}

// Empty parts are kept, so an entry with an empty text still splits into three fields. The parts
// are views into `line` and live only as long as its characters do.
std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = line.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(line.substr(start));
            return parts;
        }
        parts.push_back(line.substr(start, at - start));
        start = at + 1;
    }
}

// The table in the result stays empty, so entries read before the problem are not passed on as a
// shorter store.
DecodeResult Refuse(DecodeStatus status, std::string problem) {
    DecodeResult r;
    r.status = status;
    r.problem = std::move(problem);
    return r;
}

}  // namespace

std::string Encode(const KeyValueTable& table) {
    std::string out;
    out += kMagic;
    out += ' ';
    out += kVersion;
    out += '\n';
    for (const auto& [key, value] : table.All()) {
        // Indexed by the order of KeyValue's alternatives: int 0 gives 'i', float 1 'f', string 2
        // 's'. Reordering the variant without this string would mislabel entries.
        out += "ifs"[value.index()];
        out += '\t';
        AppendEscaped(out, key);
        out += '\t';
        if (const int* i = std::get_if<int>(&value)) AppendNumber(out, *i);
        if (const float* f = std::get_if<float>(&value)) AppendNumber(out, *f);
        if (const std::string* s = std::get_if<std::string>(&value)) AppendEscaped(out, *s);
        out += '\n';
    }
    out += "end\t";
    AppendNumber(out, table.All().size());
    out += '\n';
    return out;
}

DecodeResult Decode(std::string_view text) {
    std::size_t headerEnd = text.find('\n');
    std::string_view header = text.substr(0, headerEnd);
    auto headerParts = Split(header, ' ');
    if (headerParts.size() != 2 || headerParts[0] != kMagic)
        return Refuse(DecodeStatus::Foreign, "not a key-value store file");
    // Another version counts as Foreign, not Damaged: the file may be sound, only not readable
    // here.
    if (headerParts[1] != kVersion)
        return Refuse(DecodeStatus::Foreign, "unsupported store version " + std::string(headerParts[1]));
    // Must come before headerEnd + 1 below, which would wrap npos round to 0 and read the header
    // again as an entry.
    if (headerEnd == std::string_view::npos) return Refuse(DecodeStatus::Damaged, "cut off after its header");

    DecodeResult result;
    std::size_t lineNumber = 1;
    std::size_t pos = headerEnd + 1;
    while (pos < text.size()) {
        ++lineNumber;
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            return Refuse(DecodeStatus::Damaged, "line " + std::to_string(lineNumber) + " is cut off");
        std::string_view line = text.substr(pos, end - pos);
        // Moved on before the line is examined, so that the end line can tell by pos whether
        // anything follows it.
        pos = end + 1;
        auto where = [&](std::string_view what) {
            return "line " + std::to_string(lineNumber) + ": " + std::string(what);
        };

        auto fields = Split(line, '\t');
        if (fields.size() == 2 && fields[0] == "end") {
            auto count = ParseNumber<std::size_t>(fields[1]);
            // Repeated keys are refused below, so the table's size equals the number of entry
            // lines read so far.
            if (!count || *count != result.table.All().size())
                return Refuse(DecodeStatus::Damaged, where("entry count does not match"));
            if (pos != text.size()) return Refuse(DecodeStatus::Damaged, where("text after the end line"));
            return result;
        }
        if (fields.size() != 3 || fields[0].size() != 1)
            return Refuse(DecodeStatus::Damaged, where("not an entry"));
        auto key = Unescape(fields[1]);
        if (!key) return Refuse(DecodeStatus::Damaged, where("bad escape in key"));
        // Set would quietly overwrite the earlier value, so the repeat has to be caught here.
        if (result.table.Find(*key) != nullptr) return Refuse(DecodeStatus::Damaged, where("repeated key"));

        KeyValue value;
        switch (fields[0][0]) {
            case 'i': {
                auto i = ParseNumber<int>(fields[2]);
                if (!i) return Refuse(DecodeStatus::Damaged, where("bad integer"));
                value = *i;
                break;
            }
            case 'f': {
                auto f = ParseNumber<float>(fields[2]);
                if (!f) return Refuse(DecodeStatus::Damaged, where("bad float"));
                value = *f;
                break;
            }
            case 's': {
                auto s = Unescape(fields[2]);
                if (!s) return Refuse(DecodeStatus::Damaged, where("bad escape in text"));
                value = std::move(*s);
                break;
            }
            default:
                return Refuse(DecodeStatus::Damaged, where("unknown entry kind"));
        }
        result.table.Set(*key, std::move(value));
    }
    // Reached when the text stops exactly between two lines, where no single line looks cut off.
    return Refuse(DecodeStatus::Damaged, "cut off before its end line");
}

}  // namespace engine::key_value_file_format
