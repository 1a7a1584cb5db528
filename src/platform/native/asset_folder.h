#pragma once

#include <filesystem>

#include "engine/assets/asset_source.h"

namespace platform {

/// The built assets, read from a folder.
class AssetFolder : public engine::AssetSource {
public:
    explicit AssetFolder(std::filesystem::path root) : root_(std::move(root)) {}

    /// The nearest folder of built assets beside or above the running program. Throws when there is none.
    static std::filesystem::path ofThisBuild();

    std::optional<std::string> read(const std::string& path) override;

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

/// The bytes of a file; none when it is not a file or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

}  // namespace platform
