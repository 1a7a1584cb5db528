#!/usr/bin/env bash
# Includes point one way. The linker sees to the rest, but cannot tell a header that is merely included.
cd "$(dirname "$0")/../../src" || exit 2
status=0

# refuse RULE PATTERN FOLDER [ALLOWED]: no file of the folder has such a line, but for those whose path matches ALLOWED.
refuse() {
  grep -rnE "$2" "$3" | grep -vE "^(${4:-$^})" | sed "s|^|$1: |" | grep . && status=1
}

refuse "the engine knows nothing of the game" '#include "(game|platform)/' engine
refuse "the game knows no platform" '#include ("platform/|<(SDL|cairo|pango|curl|emscripten))' game
refuse "the frame knows nothing that is built on it" '#include "game/([^f]|f[^r])' game/frame
refuse "only the physics layer includes Box2D" '#include <box2d' . './engine/physics/'
refuse "only the factory names a world" '#include "game/worlds/' . './game/(worlds/|level/element_factory.cpp)'
refuse "only a platform asks which it is" '#\s*if.*(EMSCRIPTEN|__linux__|_WIN32)' . './platform/'
refuse "time and chance come from the runtime" '#include <(chrono|random|ctime)>' . './platform/'
exit $status
