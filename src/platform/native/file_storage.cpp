/*
 * Saves a store by replacing its file whole, and keeps a file that cannot be read from being
 * written over. `read` moves such a file out of the way through `setAside`, so that the next
 * `write` starts a new one; if the move fails, the name joins `untouchable_` and `write` leaves it
 * alone. Failed writes and moves end in `complain` and do not reach the caller.
 */
#include "platform/native/file_storage.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/native/asset_folder.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

/// An open file or folder, closed with the object.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }

    int number() const { return number_; }

private:
    int number_;
};

// Has to run straight after the failed call. In `return lastError()` the value is made before the
// descriptors close, so closing cannot change it.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// Writes a draft beside the file, waits until it is on the disk, and only then gives it the file's name.
std::error_code replaceFile(const fs::path& file, std::string_view text) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) return error;

    // Two running games take turns with the one draft.
    const Descriptor folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
    ::flock(folder.number(), LOCK_EX);

    // For `a.xml` this is `a.xml.new` in the same folder, since a rename replaces a file in one
    // step only within one file system.
    const fs::path draftPath = fs::path(file) += ".new";
    const Descriptor draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    if (draft.number() < 0) return lastError();
    // A write may take only part of the text or be interrupted, so the loop goes on with what is
    // left.
    while (!text.empty()) {
        const ssize_t written = ::write(draft.number(), text.data(), text.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fdatasync(draft.number()) != 0) return lastError();
    fs::rename(draftPath, file, error);
    return error;
}

}  // namespace

fs::path FileStorage::userFolder() {
    // The XDG rules have a relative path ignored.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return fs::path(data) / "kibbo";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : ".";
    }
    return fs::path(home) / ".local/share/kibbo";
}

std::optional<std::string> FileStorage::read(const std::string& name) {
    auto text = readFile(fileOf(name));
    std::error_code ignored;
    // A missing file is no damage: the result is empty and nothing is moved.
    if (!text && fs::exists(fileOf(name), ignored)) setAside(name);
    return text;
}

void FileStorage::write(const std::string& name, const std::string& text) {
    if (untouchable_.contains(name)) return;
    if (const std::error_code error = replaceFile(fileOf(name), text)) complain(error);
}

void FileStorage::setAside(const std::string& name) {
    std::error_code error;
    fs::path aside;
    int number = 0;
    do {
        // If `a.damaged-1.xml` exists, the next one becomes `a.damaged-2.xml`, so earlier damaged
        // files are kept.
        aside = folder_ / (name + ".damaged-" + std::to_string(++number) + ".xml");
    } while (fs::exists(aside, error));

    fs::rename(fileOf(name), aside, error);
    if (error) {
        untouchable_.insert(name);
        complain(error);
    }
}

void FileStorage::complain(const std::error_code& error) {
    if (std::exchange(complained_, true)) return;
    complaints_ << "kibbo: progress cannot be saved in " << folder_.string() << ": " << error.message() << '\n';
}

}  // namespace platform
