# How targets are declared: sources are globbed per folder and share one precompiled header.

set(BH_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${BH_EMPTY_SOURCE} CONTENT "")

# bh_precompiled_header(NAME HEADER...): a header that other targets reuse. Its bytes depend on
# where the checkout is, so ccache is given a checksum of what really goes into it.
function(bh_precompiled_header name)
  add_library(${name} OBJECT ${BH_EMPTY_SOURCE})
  target_precompile_headers(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
  string(SHA256 sum "${ARGN};${CMAKE_CXX_COMPILER_VERSION};${ClientLibraries_fmt_VERSION};\
${ClientLibraries_protobuf_VERSION};${GTest_VERSION}")
  file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${sum}")
endfunction()

set(BH_COMMON_HEADERS
  <algorithm> <array> <charconv> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem>
  <functional> <list> <map> <memory> <mutex> <numeric> <optional> <ranges> <set> <span>
  <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
  <fmt/core.h> <glm/vec2.hpp> <glm/vec3.hpp> <glm/common.hpp> <glm/geometric.hpp>
  <google/protobuf/message.h> <google/protobuf/repeated_field.h>)
bh_precompiled_header(bh_pch ${BH_COMMON_HEADERS})

# bh_sources(OUT FOLDER... [EXCLUDE REGEX]): every .cpp below the folders except main.cpp.
function(bh_sources out)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" EXCLUDE "")
  list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# bh_library(NAME FOLDER... [EXCLUDE REGEX])
function(bh_library name)
  bh_sources(sources ${ARGN})
  add_library(${name} STATIC ${sources} ${BH_EMPTY_SOURCE})
  target_precompile_headers(${name} REUSE_FROM bh_pch)
endfunction()

# bh_program(NAME SOURCE...)
function(bh_program name)
  add_executable(${name} ${ARGN})
  target_precompile_headers(${name} REUSE_FROM bh_pch)
  if(BANNERHOLD_SANITIZERS MATCHES "address")
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/leak_suppressions.cpp)
  endif()
endfunction()

# bh_add_all(TARGET FOLDER NOUN CLASS [NAMESPACE]) defines AddAll<NOUN>(CLASS&), which calls
# AddSomeName<NOUN> for each FOLDER/some_name.cpp, so that a new file edits no list.
function(bh_add_all target folder noun class)
  file(GLOB files CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(file IN LISTS files)
    cmake_path(GET file STEM stem)
    string(REPLACE "_" ";" words ${stem})
    set(name "")
    foreach(word IN LISTS words)
      string(SUBSTRING ${word} 0 1 initial)
      string(SUBSTRING ${word} 1 -1 rest)
      string(TOUPPER ${initial} initial)
      string(APPEND name ${initial}${rest})
    endforeach()
    string(APPEND declarations "void Add${name}${noun}(${class}&);\n")
    string(APPEND calls "  Add${name}${noun}(all);\n")
  endforeach()
  set(code "class ${class};\n${declarations}\nvoid AddAll${noun}(${class}& all) {\n${calls}}\n")
  if(ARGN)
    set(code "namespace ${ARGN} {\n${code}}\n")
  endif()
  string(TOLOWER all_${noun}.cpp source)
  file(CONFIGURE OUTPUT ${source} CONTENT "${code}")
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${source})
endfunction()
