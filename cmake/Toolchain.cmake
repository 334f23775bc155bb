# Language level, warnings, sanitizers, and what keeps a build quick.
option(REELWALL_WERROR "Treat warnings as errors" OFF)
option(REELWALL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(REELWALL_FUZZ "Build the fuzz targets, with clang, libFuzzer and both sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Designated initialisers leave fields at their defaults on purpose. Contraction would make play differ by processor.
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT FMT_SHARED)
if(REELWALL_WERROR)
  add_compile_options(-Werror)
endif()
if(REELWALL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

if(REELWALL_FUZZ)
  # clang 14 cannot emit the check of calls through function pointers in a coroutine, so that one is left out.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# A library made of every source below `folder` but main.cpp.
function(reelwall_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
  # The host's libraries bring definitions of their own, so their users cannot share the engine's precompiled header.
  if(name MATCHES "^(engine|platform|playtesting)$")
    target_precompile_headers(${name} PRIVATE
      <algorithm> <any> <array> <chrono> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
      <span> <string> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/ext/quaternion_float.hpp>)
  else()
    target_precompile_headers(${name} REUSE_FROM engine)
  endif()
endfunction()
