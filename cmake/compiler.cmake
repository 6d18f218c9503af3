# Flags shared by every target, which is what lets them all reuse one precompiled header.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Thin archives only list their objects, so a one-file edit rewrites no large library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

add_compile_options(
  -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers -pthread
  # Clang reports what std::stable_sort does inside the standard library of Debian 12.
  -Wno-deprecated-declarations
  # The game's formulas must match the server's to the unit.
  -ffp-contract=off)
add_compile_definitions(FMT_SHARED _GLIBCXX_ASSERTIONS)
# Code marked cold (the hot-fix hook's asking, for one) goes apart from the rest, so that it takes
# none of the pages that the running game keeps in memory.
add_link_options(-fuse-ld=mold -pthread -Wl,--as-needed -Wl,-z,keep-text-section-prefix)

# Generated sources go to the same relative place under generated/ as their inputs under src/.
set(BH_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${BH_GENERATED_DIR})
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR} ${BH_GENERATED_DIR})

set(BANNERHOLD_SANITIZERS "" CACHE STRING "Comma-separated list for -fsanitize")
if(BANNERHOLD_SANITIZERS)
  add_compile_options(-fsanitize=${BANNERHOLD_SANITIZERS} -fno-sanitize-recover=all
                      -fno-sanitize=vptr,function -fno-omit-frame-pointer
                      -fsanitize-address-outline-instrumentation)
  add_link_options(-fsanitize=${BANNERHOLD_SANITIZERS})
endif()

# Paths are hashed relative to the checkout and the precompiled header by its checksum file (see
# targets.cmake), so that every checkout on a machine shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp" -fdebug-compilation-dir=.)
  # CMake's own form also names the header, by an absolute path that ccache would hash.
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()
