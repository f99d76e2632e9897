# Language level, warnings, sanitizers and the means of building fast.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# g++ 12 reports overlaps that cannot happen (-Wrestrict) inside std::string.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-restrict -pthread)
add_link_options(-pthread LINKER:--as-needed)
include_directories(src .)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

option(MILKTEA_SANITIZE "Build the game with the address and undefined-behaviour sanitizers" OFF)
add_library(sanitizers INTERFACE)
if(MILKTEA_SANITIZE)
    target_compile_options(sanitizers INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_link_options(sanitizers INTERFACE -fsanitize=address,undefined)
endif()

# milktea_precompiled(<name> <header>...): a target whose precompiled header others reuse.
function(milktea_precompiled name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE common)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <coroutine> <deque> <filesystem> <functional> <map> <memory>
        <mutex> <optional> <set> <span> <string> <unordered_map> <variant> <vector>
        <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
        <nlohmann/json_fwd.hpp> ${ARGN})
endfunction()
