#include "platform/file_preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/json_guard.h"
#include "engine/log.h"

namespace tess {

namespace fs = std::filesystem;

namespace {

constexpr const char* FormatName = "tessellia-preferences";
constexpr int FormatVersion = 1;
// Our own files nest two levels; anything far deeper is not ours and is refused before the
// parser builds it (deep documents overflow the stack when copied or destroyed).
constexpr int MaxNesting = 64;
constexpr const char* CorruptSuffix = ".corrupt-";

std::string Escape(std::string_view bytes) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || byte == '%') {
            text += '%';
            text += hex[byte >> 4];
            text += hex[byte & 0x0F];
        } else {
            text += c;
        }
    }
    return text;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Bytes other than '%' stand for themselves, so a hand-edited file with plain UTF-8 text
// still reads; a '%' must be followed by two hex digits.
std::optional<std::string> Unescape(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return bytes;
}

bool FitsInt(const nlohmann::json& number) {
    if (number.is_number_unsigned()) return number.get<std::uint64_t>() <= INT_MAX;
    if (!number.is_number_integer()) return false;
    const auto value = number.get<std::int64_t>();
    return value >= INT_MIN && value <= INT_MAX;
}

// Reads the whole file, or says why not. Reads one byte past the cap to tell "too big".
std::optional<std::string> ReadCapped(const fs::path& path, std::string& reason) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "it cannot be opened";
        return std::nullopt;
    }
    std::string text(FilePreferences::MaxFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        reason = "reading it failed";
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > FilePreferences::MaxFileBytes) {
        reason = "it is larger than 1 MiB";
        return std::nullopt;
    }
    return text;
}

// Checks the whole document before taking any value, so a damaged file is refused as a
// whole rather than half read.
using Store = std::map<std::string, std::variant<std::string, int>>;

bool ParseValues(const std::string& text, Store& values, std::string& reason) {
    if (!JsonNestingWithin(text, MaxNesting)) {
        reason = "it nests too deeply";
        return false;
    }
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        reason = "it is not valid JSON";
        return false;
    }
    const auto format = root.find("format");  // end() for anything but an object
    if (!root.is_object() || format == root.end() || !format->is_string() || *format != FormatName) {
        reason = "it is not a preferences file";
        return false;
    }
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer() || *version != FormatVersion) {
        reason = "its version is not supported";
        return false;
    }
    const auto strings = root.find("strings");
    const auto ints = root.find("ints");
    if (strings == root.end() || !strings->is_object() || ints == root.end() || !ints->is_object()) {
        reason = "its \"strings\" or \"ints\" member is missing or not an object";
        return false;
    }
    Store read;
    for (const auto& [escapedKey, escapedValue] : strings->items()) {
        const auto key = Unescape(escapedKey);
        const auto value =
            escapedValue.is_string() ? Unescape(escapedValue.get<std::string>()) : std::nullopt;
        if (!key || !value) {
            reason = "a string value is malformed";
            return false;
        }
        read[*key] = *value;
    }
    for (const auto& [escapedKey, number] : ints->items()) {
        const auto key = Unescape(escapedKey);
        if (!key || !FitsInt(number) || read.count(*key) != 0) {
            reason = "an integer value is malformed, out of range or shares its key";
            return false;
        }
        read[*key] = static_cast<int>(number.get<std::int64_t>());
    }
    values = std::move(read);
    return true;
}

bool LogFailure(const fs::path& path, const std::string& step, int error) {
    LogLine("Preferences not saved to " + path.string() + ": " + step + " failed (" + std::strerror(error) +
            ")");
    return false;
}

}  // namespace

FilePreferences::FilePreferences(fs::path folder, std::string fileName)
    : folder_(std::move(folder)), filePath_(folder_ / fileName) {
    Load();
}

bool FilePreferences::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

std::string FilePreferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    return fallback;
}

int FilePreferences::GetInt(const std::string& key, int fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const auto* number = std::get_if<int>(&it->second)) return *number;
    return fallback;
}

void FilePreferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}
void FilePreferences::SetInt(const std::string& key, int value) {
    values_[key] = value;
}
void FilePreferences::DeleteKey(const std::string& key) {
    values_.erase(key);
}
void FilePreferences::DeleteAll() {
    values_.clear();
}

void FilePreferences::Load() {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(filePath_, error))) return;  // first start: nothing to read
    std::string reason;
    const auto text = ReadCapped(filePath_, reason);
    if (text && ParseValues(*text, values_, reason)) return;
    values_.clear();
    unreadableFileInPlace_ = true;
    LogLine("Preferences file " + filePath_.string() + " cannot be read (" + reason +
            "); starting from defaults");
    MoveAside();
}

bool FilePreferences::MoveAside() {
    const std::string prefix = filePath_.filename().string() + CorruptSuffix;
    std::vector<long> numbers;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_.empty() ? fs::path(".") : folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        numbers.push_back(std::stol(digits));
    }
    long next = 1;
    for (long number : numbers) next = std::max(next, number + 1);
    const fs::path target = folder_ / (prefix + std::to_string(next));
    fs::rename(filePath_, target, error);
    if (error) {
        LogLine("Preferences file " + filePath_.string() + " could not be moved aside (" + error.message() +
                "); it is kept and saving is refused until it can be");
        return false;
    }
    unreadableFileInPlace_ = false;
    LogLine("Unreadable preferences file kept as " + target.string());
    // Only the newest few are kept; the one just moved is always among them.
    for (long number : numbers) {
        if (number <= next - KeptCorruptFiles) fs::remove(folder_ / (prefix + std::to_string(number)), error);
    }
    return true;
}

std::string FilePreferences::Serialise() const {
    nlohmann::ordered_json strings = nlohmann::ordered_json::object();
    nlohmann::ordered_json ints = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values_) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            strings[Escape(key)] = Escape(*text);
        } else {
            ints[Escape(key)] = std::get<int>(value);
        }
    }
    nlohmann::ordered_json root;
    root["format"] = FormatName;
    root["version"] = FormatVersion;
    root["strings"] = std::move(strings);
    root["ints"] = std::move(ints);
    return root.dump(2) + "\n";
}

bool FilePreferences::Save() {
    if (unreadableFileInPlace_ && !MoveAside()) {
        LogLine("Preferences not saved to " + filePath_.string() + ": an unreadable file is in the way");
        return false;
    }
    std::error_code ignored;
    fs::create_directories(folder_, ignored);  // the open below reports what really failed
    const std::string text = Serialise();
    fs::path temporary = filePath_;
    temporary += ".tmp";

    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return LogFailure(filePath_, "creating " + temporary.string(), errno);
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(file, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            const int failure = count < 0 ? errno : EIO;
            ::close(file);
            ::unlink(temporary.c_str());
            return LogFailure(filePath_, "writing", failure);
        }
        written += static_cast<std::size_t>(count);
    }
    // A failed fsync is not retried: the kernel may have dropped the dirty pages and a second
    // call could report success for data that never reached the disk.
    if (::fsync(file) != 0) {
        const int failure = errno;
        ::close(file);
        ::unlink(temporary.c_str());
        return LogFailure(filePath_, "flushing the new file", failure);
    }
    if (::close(file) != 0) {
        const int failure = errno;
        ::unlink(temporary.c_str());
        return LogFailure(filePath_, "closing the new file", failure);
    }
    if (::rename(temporary.c_str(), filePath_.c_str()) != 0) {
        const int failure = errno;
        ::unlink(temporary.c_str());
        return LogFailure(filePath_, "replacing the old file", failure);
    }
    // The rename only survives a power cut once the folder itself is flushed.
    const fs::path folder = folder_.empty() ? fs::path(".") : folder_;
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return LogFailure(filePath_, "opening the folder to flush it", errno);
    if (::fsync(directory) != 0) {
        const int failure = errno;
        ::close(directory);
        return LogFailure(filePath_, "flushing the folder", failure);
    }
    ::close(directory);
    return true;
}

}  // namespace tess
