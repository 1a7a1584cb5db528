/*
 * Finds the assets by climbing from the running program's folder, and reads files whole into
 * memory.
 */
#include "platform/native/asset_folder.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform {

namespace fs = std::filesystem;

fs::path AssetFolder::ofThisBuild() {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    // From /a/b/kibbo this looks in /a/b and then /a; the root has no relative path and ends the
    // search.
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / "assets/levels.xml")) return folder / "assets";
    }
    throw std::runtime_error("the built assets were not found near " + program.string() + ": run scripts/build");
}

std::optional<std::string> AssetFolder::read(const std::string& path) {
    return readFile(root_ / path);
}

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    // On Linux a folder can be opened like a file, so it is ruled out separately.
    if (!file || fs::is_directory(path, ignored)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace platform
