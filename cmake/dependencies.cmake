# The libraries of packages.txt. Programs keep only those they really call (--as-needed).

find_package(PkgConfig REQUIRED)
pkg_check_modules(ClientLibraries REQUIRED
  sdl2 SDL2_image SDL2_mixer fontconfig freetype2 harfbuzz
  fmt libcrypto libcurl libdeflate libpcre2-8 libpng libzip lua5.4-c++ protobuf pugixml zlib)
pkg_check_modules(SandboxLibraries REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)

# Their feature macros are left out: they would contradict the precompiled header.
add_library(bh_third_party INTERFACE)
target_include_directories(bh_third_party SYSTEM INTERFACE ${ClientLibraries_INCLUDE_DIRS})
target_link_libraries(bh_third_party INTERFACE ${ClientLibraries_LINK_LIBRARIES})
