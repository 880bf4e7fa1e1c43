# Forms one static library per module of cmake/ModuleTable.cmake, linked to the
# modules its row names and nothing else, and makes every build check the
# includes against the same table first (cmake/CheckIncludes.cmake): an include
# of a module a row does not reach fails the build, naming the file and the edge.
#
# Included by CMakeLists.txt and by web/web.cmake, so both builds form the same
# libraries. Before calling stackshot_add_modules the including file sets
#   STACKSHOT_MODULE_EXCLUDE  regexes of sources this build leaves out
# and afterwards links each module's outside libraries (SQLite, JSON, curl, the
# window's) to its target: engine/prefs is stackshot_engine_prefs, apps is
# stackshot_apps. stackshot_engine, stackshot_game and stackshot_app stand for
# the layers as a whole.
include_guard(GLOBAL)

set(STACKSHOT_MODULES "")

function(stackshot_module name)
  cmake_parse_arguments(PARSE_ARGV 1 M "" "" "FOLDERS;USES")
  set(STACKSHOT_MODULES ${STACKSHOT_MODULES} ${name} PARENT_SCOPE)
  set(STACKSHOT_MODULE_FOLDERS_${name} ${M_FOLDERS} PARENT_SCOPE)
  set(STACKSHOT_MODULE_USES_${name} ${M_USES} PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/ModuleTable.cmake)

# engine/render -> stackshot_engine_render
function(stackshot_module_target module out)
  string(REPLACE "/" "_" target "stackshot_${module}")
  set(${out} ${target} PARENT_SCOPE)
endfunction()

function(stackshot_add_modules)
  # The check runs again whenever a source is added, removed or edited.
  set(checked "")
  foreach(module ${STACKSHOT_MODULES})
    foreach(folder ${STACKSHOT_MODULE_FOLDERS_${module}})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
      list(APPEND checked ${found})
    endforeach()
  endforeach()
  set(stamp ${CMAKE_BINARY_DIR}/include-rules.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DSTAMP=${stamp}
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${checked} ${CMAKE_SOURCE_DIR}/cmake/ModuleTable.cmake ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking includes against cmake/ModuleTable.cmake")
  add_custom_target(stackshot_include_rules DEPENDS ${stamp})

  foreach(module ${STACKSHOT_MODULES})
    stackshot_module_target(${module} target)
    # A module's own folders hold its sources; a folder inside them that is a
    # module of its own (engine/render/gl) keeps its sources.
    set(sources "")
    foreach(folder ${STACKSHOT_MODULE_FOLDERS_${module}})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
      list(APPEND sources ${found})
    endforeach()
    foreach(other ${STACKSHOT_MODULES})
      if(NOT other STREQUAL module)
        foreach(nested ${STACKSHOT_MODULE_FOLDERS_${other}})
          foreach(folder ${STACKSHOT_MODULE_FOLDERS_${module}})
            string(FIND "${nested}" "${folder}/" at)
            if(at EQUAL 0)
              list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${nested}/")
            endif()
          endforeach()
        endforeach()
      endif()
    endforeach()
    foreach(regex ${STACKSHOT_MODULE_EXCLUDE})
      list(FILTER sources EXCLUDE REGEX "${regex}")
    endforeach()
    set(uses "")
    foreach(used ${STACKSHOT_MODULE_USES_${module}})
      stackshot_module_target(${used} used_target)
      list(APPEND uses ${used_target})
    endforeach()
    if(sources)
      add_library(${target} STATIC ${sources})
      target_link_libraries(${target} PUBLIC ${uses})
      add_dependencies(${target} stackshot_include_rules)
      set(scope PUBLIC)
    else()
      add_library(${target} INTERFACE)
      target_link_libraries(${target} INTERFACE ${uses})
      set(scope INTERFACE)
    endif()
    target_include_directories(${target} ${scope} ${CMAKE_SOURCE_DIR})
  endforeach()

  # The layers as a whole, for the programs, the suite and the benchmarks:
  # stackshot_engine (without the platform), stackshot_game, stackshot_app.
  add_library(stackshot_engine INTERFACE)
  add_library(stackshot_game INTERFACE)
  foreach(module ${STACKSHOT_MODULES})
    stackshot_module_target(${module} target)
    if(module MATCHES "^engine/" AND NOT module STREQUAL "engine/platform")
      target_link_libraries(stackshot_engine INTERFACE ${target})
    elseif(module MATCHES "^game/")
      target_link_libraries(stackshot_game INTERFACE ${target})
    endif()
  endforeach()
  target_link_libraries(stackshot_game INTERFACE stackshot_engine)
  add_library(stackshot_app INTERFACE)
  target_link_libraries(stackshot_app INTERFACE stackshot_apps stackshot_game)
endfunction()
