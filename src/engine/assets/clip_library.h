#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset_source.h"
#include "engine/assets/clip_pack.h"
#include "engine/assets/clip_source.h"

namespace engine {

/// The clips that the asset build made. A pack is read when one of its classes is first asked for, and then kept.
/// A file that is missing or damaged throws DamagedAsset.
class ClipLibrary : public ClipSource {
public:
    /// Reads the index. `assets` must outlive the library.
    explicit ClipLibrary(AssetSource& assets);

    std::shared_ptr<const ClipDef> find(std::string_view className) override;

    /// Sorted.
    std::vector<std::string> classNames() const;

    /// What a class holds on any of its frames, at any depth.
    struct Uses {
        std::set<std::string> clips;
        std::set<std::string> sounds;  ///< requests
    };
    Uses usesOf(std::string_view className) const;

    /// "file:line: name" of each drawing that no clip shows.
    const std::vector<std::string>& unusedDrawings() const { return unusedDrawings_; }

private:
    struct Entry {
        std::string file;
        std::string aliasOf;  ///< empty unless the class is another one under a new name
        std::vector<std::string> clips;
        std::vector<std::string> sounds;
    };

    std::string read(const std::string& path);

    /// The class and all that it holds.
    std::set<std::string> reachedFrom(std::string_view className) const;

    AssetSource& assets_;
    std::map<std::string, Entry, std::less<>> index_;
    std::vector<std::string> unusedDrawings_;
    ClipsByName loaded_;
};

}  // namespace engine
