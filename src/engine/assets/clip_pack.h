#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/clip_def.h"

namespace engine {

using ClipsByName = std::map<std::string, std::shared_ptr<const ClipDef>, std::less<>>;

/// The classes of one pack, as tools/assets/art/pack.mjs wrote it. Throws DamagedAsset, which names `path`.
ClipsByName readClipPack(const std::string& path, std::string_view bytes);

}  // namespace engine
