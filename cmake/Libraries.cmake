# The Debian libraries that the project builds on.

find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(STANDIN REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libqrencode)
pkg_check_modules(MONO REQUIRED mono-2)
find_file(MILKTEA_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)

# Mono is loaded at run time, on the hot-update path only, so nothing links against it.
add_library(mono_headers INTERFACE)
target_include_directories(mono_headers SYSTEM INTERFACE ${MONO_INCLUDE_DIRS})

# libcurl is loaded at run time, by the first request, so that it and the libraries it brings are not
# mapped before the first frame; only its headers are built against.
add_library(curl_headers INTERFACE)
target_include_directories(curl_headers SYSTEM INTERFACE ${CURL_INCLUDE_DIRS})
target_link_libraries(curl_headers INTERFACE ${CMAKE_DL_LIBS})

# What every row may use.
add_library(common INTERFACE)
target_link_libraries(common INTERFACE sanitizers Boost::headers fmt::fmt glm::glm nlohmann_json::nlohmann_json)
milktea_precompiled(precompiled)
