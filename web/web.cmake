# The browser build (make web): the same engine, game and app libraries compiled
# to WebAssembly by emscripten, linked twice: into the page (build-web/, a folder
# any static web host can serve) and into the unit suite that node runs.
#
# Included by CMakeLists.txt when the compiler is emscripten; the native build
# never reads this file.

# Where scripts/setup.sh web put what Debian does not package for emscripten.
set(WEB_DEPS ${CMAKE_SOURCE_DIR}/build-deps CACHE PATH "SQLite's amalgamation, unpacked by scripts/setup.sh web")
set(WEB_SITE ${CMAKE_SOURCE_DIR}/build-web CACHE PATH "The page and everything it loads")
set(WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# -fexceptions: the engine reports load and store errors as exceptions.
# No -mtail-call: this compiler's tail calls free a caller's stack frame before
# the callee reads the by-value arguments copied there (a Vector3 passed on
# arrives as garbage), and sequences hand over without tail calls anyway. The
# node suite runs with tail calls switched off, so a module that has one fails.
set(WEB_FLAGS -fexceptions)
# Two roundings for a * b + c, as natively.
add_compile_options(-Wall -Wextra -ffp-contract=off ${WEB_FLAGS} -Wno-deprecated-experimental-coroutine)
option(STACKSHOT_WERROR "Treat compiler warnings as errors" OFF)
if(STACKSHOT_WERROR)
  add_compile_options(-Werror)
endif()
add_link_options(${WEB_FLAGS})

# Stand-ins for what the browser build's older standard library lacks; first
# on the include path so that <coroutine>, <bit> and <charconv> find them.
include_directories(BEFORE ${CMAKE_SOURCE_DIR}/engine/compat/include)
# Header-only libraries Debian installs for the native build, seen through a
# folder of their own so that none of the host's C headers leak in.
set(WEB_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${WEB_HOST_HEADERS})
include_directories(SYSTEM ${WEB_HOST_HEADERS})
foreach(dir nlohmann stb)
  file(CREATE_LINK /usr/include/${dir} ${WEB_HOST_HEADERS}/${dir} SYMBOLIC)
endforeach()

# SQLite for the SQLite store's own tests (the page keeps its preferences in the
# browser's storage); one thread, no extensions.
add_library(web_sqlite3 STATIC ${WEB_DEPS}/sqlite3/sqlite3.c)
target_include_directories(web_sqlite3 SYSTEM PUBLIC ${WEB_DEPS}/sqlite3)
target_compile_definitions(web_sqlite3 PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0)
target_compile_options(web_sqlite3 PRIVATE -w)

# The modules of cmake/ModuleTable.cmake, as the native build forms them. The
# browser build leaves out libcurl's HTTP worker (fetch carries the requests),
# the desktop window and the native platform parts, and the programs' mains.
set(STACKSHOT_MODULE_EXCLUDE ".*/game/net/HttpWorker\\.cpp$" ".*/apps/stackshot/window/.*"
    ".*/engine/platform/(PngWriter|Window)\\.cpp$" ".*/main\\.cpp$")
include(${CMAKE_SOURCE_DIR}/cmake/Modules.cmake)
stackshot_add_modules()

target_link_libraries(stackshot_engine_prefs PUBLIC web_sqlite3)
target_compile_definitions(stackshot_apps PUBLIC STACKSHOT_SOURCE_CONTENT="/content")
include(${CMAKE_SOURCE_DIR}/cmake/BuildVersionTarget.cmake)

set(WEB_LINK -sALLOW_MEMORY_GROWTH=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFETCH=1 -lopenal)

# The page's program: build-web/stackshot.{js,wasm,data}.
file(GLOB WEB_MAIN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/src/*.cpp)
add_executable(stackshot_web ${WEB_MAIN_SOURCES})
target_link_libraries(stackshot_web PRIVATE stackshot_app)
set_target_properties(stackshot_web PROPERTIES OUTPUT_NAME stackshot RUNTIME_OUTPUT_DIRECTORY ${WEB_SITE})
target_link_options(stackshot_web PRIVATE ${WEB_LINK} -sENVIRONMENT=web,worker -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${WEB_FONT}@${WEB_FONT}")
file(GLOB_RECURSE WEB_CONTENT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_property(TARGET stackshot_web APPEND PROPERTY LINK_DEPENDS ${WEB_CONTENT})

# The page itself: its HTML, script, manifest, icon and service worker. The
# worker's cache is named after the build, so a new build replaces the old one.
file(GLOB WEB_STATIC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/site/*)
add_custom_command(OUTPUT ${WEB_SITE}/.site-stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_STATIC} ${WEB_SITE}/
  COMMAND node ${CMAKE_SOURCE_DIR}/web/stamp-cache.mjs ${WEB_SITE}
  COMMAND ${CMAKE_COMMAND} -E touch ${WEB_SITE}/.site-stamp
  DEPENDS ${WEB_STATIC} ${CMAKE_SOURCE_DIR}/web/stamp-cache.mjs stackshot_web
  COMMENT "Writing the page into ${WEB_SITE}")
add_custom_target(web_site ALL DEPENDS ${WEB_SITE}/.site-stamp)

# The unit suite under node, on the real filesystem (content, font, store files).
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
file(GLOB_RECURSE TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
# The libFuzzer mains are native programs; their entry points are in the suite.
list(FILTER TEST_SOURCES EXCLUDE REGEX ".*/tests/fuzz/main/.*")
add_executable(stackshot_tests ${TEST_SOURCES})
target_link_libraries(stackshot_tests PRIVATE stackshot_app gtest gtest_main gmock)
target_compile_definitions(stackshot_tests PRIVATE
  STACKSHOT_BINARY="/nonexistent/stackshot"
  STACKSHOT_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content"
  STACKSHOT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  STACKSHOT_FUZZ_REGRESSIONS="${CMAKE_SOURCE_DIR}/tests/fuzz/regressions")
target_link_options(stackshot_tests PRIVATE ${WEB_LINK} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  -sINITIAL_MEMORY=268435456)
