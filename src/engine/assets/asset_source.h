#pragma once

#include <optional>
#include <string>

namespace engine {

/// The files that the asset build made, wherever the platform keeps them.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// The bytes of a file, named relative to the root of the built assets; none when there is no such file.
    virtual std::optional<std::string> read(const std::string& path) = 0;
};

}  // namespace engine
