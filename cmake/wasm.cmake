# The browser's build: its libraries, compiled from the sources that scripts/setup fetches, and its kind of program.

set(sources ${PROJECT_SOURCE_DIR}/build/sources)

file(GLOB_RECURSE box2d_sources ${sources}/box2d/src/*.cpp)
add_library(box2d STATIC ${box2d_sources})
target_include_directories(box2d SYSTEM PUBLIC ${sources}/box2d/include PRIVATE ${sources}/box2d/src)
target_compile_options(box2d PRIVATE -w)
add_library(box2d::box2d ALIAS box2d)

add_library(pugixml STATIC ${sources}/pugixml/src/pugixml.cpp)
target_include_directories(pugixml SYSTEM PUBLIC ${sources}/pugixml/src)
target_compile_options(pugixml PRIVATE -w)
add_library(pugixml::pugixml ALIAS pugixml)

# kibbo_wasm_module(<target> <source>...): the game and the sources as one bare module. It has no generated JavaScript:
# the page supplies its imports (src/platform/browser/imports.h).
function(kibbo_wasm_module target)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE kibbo_browser)
  target_link_options(${target} PRIVATE -fwasm-exceptions --no-entry -sSTANDALONE_WASM -sALLOW_MEMORY_GROWTH
    -sERROR_ON_UNDEFINED_SYMBOLS=0 -sWARN_ON_UNDEFINED_SYMBOLS=0
    # Beside it, the names of its functions by number, for reading a profile.
    --emit-symbol-map)
  set_target_properties(${target} PROPERTIES SUFFIX .wasm RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()
