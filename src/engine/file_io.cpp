#include "engine/file_io.h"

#include "engine/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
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
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A name no other writer uses at the same time: hidden, next to the target, unique per process and call.
std::filesystem::path temporary_path_for(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    const std::string name = "." + path.filename().string() + "." + std::to_string(::getpid()) + "." +
                             std::to_string(counter.fetch_add(1)) + ".tmp";
    return path.parent_path() / name;
}

std::filesystem::path folder_of(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Makes the rename itself survive a power cut. Some file systems cannot sync a folder; the file is in place
// anyway.
void sync_folder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
}

bool write_synced(const std::filesystem::path& temporary, std::string_view text, std::string& error) {
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.valid()) {
        error = "cannot create " + temporary.string() + ": " + errno_text();
        return false;
    }
    if (!write_all(fd.get(), text) || ::fsync(fd.get()) != 0 || !fd.close()) {
        error = "cannot write " + temporary.string() + ": " + errno_text();
        return false;
    }
    return true;
}

}  // namespace

bool ensure_dir(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (std::filesystem::is_directory(path)) return true;
    log_line("cannot create folder " + path.string() + ": " +
             (error ? error.message() : std::string("a file is in the way")));
    return false;
}

bool write_file_atomic(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path temporary = temporary_path_for(path);
    std::string error;
    if (!write_synced(temporary, text, error)) {
        ::unlink(temporary.c_str());
        log_line(error);
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        log_line("cannot replace " + path.string() + ": " + errno_text());
        ::unlink(temporary.c_str());
        return false;
    }
    sync_folder(folder_of(path));
    return true;
}

std::optional<std::string> read_file(const std::filesystem::path& path, std::size_t max_bytes) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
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
        if (contents.size() + static_cast<std::size_t>(count) > max_bytes) {
            log_line("not reading " + path.string() + ": it grew past " + std::to_string(max_bytes) + " bytes");
            return std::nullopt;
        }
        contents.append(buffer, static_cast<std::size_t>(count));
    }
}

}  // namespace engine
