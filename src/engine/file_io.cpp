/*
 * Reads whole files up to a size limit, and replaces files so that a reader finds either the old
 * content or all of the new. A write goes to a temporary file beside the target, is synced and
 * closed, and only then renamed over it; the folder is synced last. The temporary name carries the
 * writer's process id, which remove_stale_temporary_files() later reads back to tell abandoned
 * files from those still being written. Failures are returned as false or nullopt, not thrown by
 * the POSIX calls.
 */
#include "engine/file_io.h"

#include "engine/log.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

namespace engine {

namespace {

std::string errno_text() { return std::strerror(errno); }

// Closes a POSIX file descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    // The source is left at -1, so the descriptor is closed once.
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, reporting errors the destructor would swallow.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

  private:
    int fd_;
};

bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        // A signal came before anything was written; the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // write() may take only part of the text, so the loop goes on with the rest.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

constexpr std::string_view kTemporarySuffix = ".tmp";

// A name no other writer uses at the same time: hidden, next to the target, unique per process and call:
// ".<name>.<pid>.<n>.tmp".
std::filesystem::path temporary_path_for(const std::filesystem::path& path) {
    // Atomic, so that threads writing at the same time get different numbers.
    static std::atomic<unsigned> counter{0};
    const std::string name = "." + path.filename().string() + "." + std::to_string(::getpid()) + "." +
                             std::to_string(counter.fetch_add(1)) + std::string(kTemporarySuffix);
    // In the same folder because rename() cannot move a file to another file system.
    return path.parent_path() / name;
}

std::optional<long long> whole_number(std::string_view digits) {
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up: "12a" stops early and gives none, as does a number too large
    // for the type.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The process that made a file named as temporary_path_for names them; none for any other file.
std::optional<pid_t> temporary_file_writer(std::string_view name) {
    if (!name.starts_with('.') || !name.ends_with(kTemporarySuffix)) return std::nullopt;
    name.remove_suffix(kTemporarySuffix.size());
    // Read from the right, as the target's name may hold dots itself: ".save.json.4321.7.tmp"
    // gives counter 7 and process 4321.
    const std::size_t counter_dot = name.rfind('.');
    if (counter_dot == std::string_view::npos || counter_dot == 0) return std::nullopt;
    const std::size_t pid_dot = name.rfind('.', counter_dot - 1);
    if (pid_dot == std::string_view::npos || pid_dot == 0) return std::nullopt;
    const std::optional<long long> pid = whole_number(name.substr(pid_dot + 1, counter_dot - pid_dot - 1));
    // kill() takes zero and negative ids as process groups, so they must not get through; the
    // upper bound keeps the cast exact.
    if (!whole_number(name.substr(counter_dot + 1)) || !pid || *pid <= 0 || *pid > INT32_MAX)
        return std::nullopt;
    return static_cast<pid_t>(*pid);
}

// Signal 0 only asks whether the process exists. EPERM means that it does, but belongs to another
// user.
bool is_process_running(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

std::filesystem::path folder_of(const std::filesystem::path& path) {
    // A bare file name has an empty parent, which open() would not accept as a folder.
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Makes the rename itself survive a power cut. Some file systems cannot sync a folder; the file is in place
// anyway.
void sync_folder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
}

constexpr int kTemporaryNameAttempts = 16;

// A new temporary file beside `path`. A name already taken (left by an ended process that had this id) is
// someone else's file: it is skipped, never opened or removed.
FileDescriptor create_temporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
    for (int attempt = 1;; ++attempt) {
        temporary = temporary_path_for(path);
        // O_EXCL makes open() fail with EEXIST on a name that is taken. The mode is narrowed by
        // the process's umask.
        FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        // Other errors end the search at once, as a new name would not help. The caller gets an
        // invalid descriptor, and errno still tells why.
        if (fd.valid() || errno != EEXIST || attempt == kTemporaryNameAttempts) return fd;
    }
}

bool write_synced(FileDescriptor fd, std::string_view text) {
    // The sync comes before the caller's rename, or a power cut could leave the new name on
    // incomplete content. Taking `fd` by value closes it on failure as well.
    return write_all(fd.get(), text) && ::fsync(fd.get()) == 0 && fd.close();
}

}  // namespace

bool ensure_dir(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The result is judged by what is there now, so a folder that already existed, or that another
    // process just made, counts as success.
    if (std::filesystem::is_directory(path)) return true;
    log_line("cannot create folder " + path.string() + ": " +
             (error ? error.message() : std::string("a file is in the way")));
    return false;
}

bool write_file_atomic(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::path temporary;
    FileDescriptor fd = create_temporary(path, temporary);
    if (!fd.valid()) {
        log_line("cannot create " + temporary.string() + ": " + errno_text());
        return false;
    }
    if (!write_synced(std::move(fd), text)) {
        log_line("cannot write " + temporary.string() + ": " + errno_text());
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        log_line("cannot replace " + path.string() + ": " + errno_text());
        ::unlink(temporary.c_str());
        return false;
    }
    // The new content is already in place, so a failed folder sync does not change the result.
    sync_folder(folder_of(path));
    return true;
}

int remove_stale_temporary_files(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return 0;
    int removed = 0;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::optional<pid_t> writer = temporary_file_writer(entry.path().filename().string());
        // This process counts as running, so its own unfinished writes are kept. If an unrelated
        // process now has the old id, the file stays until a later call.
        if (!writer || is_process_running(*writer) || !entry.is_regular_file(error)) continue;
        if (std::filesystem::remove(entry.path(), error)) {
            log_line("removed " + entry.path().string() + ", left by an interrupted write");
            ++removed;
        }
    }
    return removed;
}

std::optional<std::string> read_file(const std::filesystem::path& path, std::size_t max_bytes) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    // fstat() asks about the open descriptor, so type and size belong to the file being read even
    // if the path is replaced meanwhile.
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    if (static_cast<std::uintmax_t>(info.st_size) > max_bytes) {
        log_line("not reading " + path.string() + ": " + std::to_string(info.st_size) + " bytes, more than " +
                 std::to_string(max_bytes));
        return std::nullopt;
    }

    std::string contents;
    contents.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    while (true) {
        const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) return contents;
        // The size checked above can be out of date, so the limit is checked again before each
        // append. A file of exactly max_bytes is accepted.
        if (contents.size() + static_cast<std::size_t>(count) > max_bytes) {
            log_line("not reading " + path.string() + ": it grew past " + std::to_string(max_bytes) +
                     " bytes");
            return std::nullopt;
        }
        contents.append(buffer, static_cast<std::size_t>(count));
    }
}

}  // namespace engine
