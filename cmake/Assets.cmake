# The baked assets lie beside the programs, in ../share/milktea, in the build folder and when installed.
# This file copies what needs no baking; each bake tool under tools/ adds its own target to `assets`.

set(MILKTEA_SHARE ${PROJECT_BINARY_DIR}/share/milktea)
add_custom_target(assets ALL)

# milktea_baked(<target> <file>...): makes the outputs of some bake commands part of `assets`.
function(milktea_baked target)
    add_custom_target(${target} DEPENDS ${ARGN})
    add_dependencies(assets ${target})
endfunction()

file(GLOB_RECURSE plain CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    assets/*.node.json assets/*.scene.json assets/*.style.json assets/*.skeleton.json assets/*.animator.json assets/*.html
    config/*.json)
foreach(file IN LISTS plain)
    add_custom_command(OUTPUT ${MILKTEA_SHARE}/${file} DEPENDS ${file} COMMENT "Copying ${file}"
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${file} ${MILKTEA_SHARE}/${file})
endforeach()
list(TRANSFORM plain PREPEND ${MILKTEA_SHARE}/)
milktea_baked(plain_assets ${plain})

file(CONFIGURE OUTPUT generated/BuildInfo.h CONTENT [[
#pragma once
#define MILKTEA_VERSION "@PROJECT_VERSION@"
#define MILKTEA_FONT "@MILKTEA_FONT@"
]])
include_directories(${PROJECT_BINARY_DIR}/generated)
