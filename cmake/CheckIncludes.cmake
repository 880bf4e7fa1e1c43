# cmake -DSOURCE_DIR=<tree> [-DSTAMP=<file>] -P cmake/CheckIncludes.cmake
#
# Fails when a file under engine/, game/ or apps/ includes ("...") a file of a
# module that its own module's row in cmake/ModuleTable.cmake does not reach
# (directly or through the rows it names), or when a file or an include lies in
# no module. Writes STAMP when everything passes. The suite's include-rule test
# checks the same table the same way, and the table in docs/architecture.md
# against it.
cmake_minimum_required(VERSION 3.22)

set(STACKSHOT_MODULES "")
function(stackshot_module name)
  cmake_parse_arguments(PARSE_ARGV 1 M "" "" "FOLDERS;USES")
  set(STACKSHOT_MODULES ${STACKSHOT_MODULES} ${name} PARENT_SCOPE)
  set(STACKSHOT_MODULE_FOLDERS_${name} ${M_FOLDERS} PARENT_SCOPE)
  set(STACKSHOT_MODULE_USES_${name} ${M_USES} PARENT_SCOPE)
endfunction()
include(${SOURCE_DIR}/cmake/ModuleTable.cmake)

# The module a path belongs to: the one with the longest folder that holds it.
function(module_of path out)
  set(best "")
  set(best_length 0)
  foreach(module ${STACKSHOT_MODULES})
    foreach(folder ${STACKSHOT_MODULE_FOLDERS_${module}})
      string(LENGTH "${folder}/" length)
      string(SUBSTRING "${path}" 0 ${length} head)
      if(head STREQUAL "${folder}/" AND length GREATER best_length)
        set(best ${module})
        set(best_length ${length})
      endif()
    endforeach()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# Every module a module reaches through its row, itself included.
foreach(module ${STACKSHOT_MODULES})
  set(reach ${module})
  set(queue ${STACKSHOT_MODULE_USES_${module}})
  while(queue)
    list(POP_FRONT queue next)
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      list(APPEND queue ${STACKSHOT_MODULE_USES_${next}})
    endif()
  endwhile()
  set(REACH_${module} ${reach})
endforeach()

set(errors "")
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp
     ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp
     ${SOURCE_DIR}/apps/*.h ${SOURCE_DIR}/apps/*.cpp)
foreach(file ${files})
  module_of(${file} from)
  if(from STREQUAL "")
    list(APPEND errors "${file}: in no module of cmake/ModuleTable.cmake")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    if(NOT line MATCHES "\"([^\"]+)\"")
      continue()
    endif()
    set(included ${CMAKE_MATCH_1})
    if(NOT included MATCHES "^(engine|game|apps)/")
      continue()
    endif()
    module_of(${included} to)
    if(to STREQUAL "")
      list(APPEND errors "${file}: includes ${included}, which is in no module")
    elseif(NOT to IN_LIST REACH_${from})
      list(APPEND errors "${file}: includes ${included}: ${from} may not use ${to}")
    endif()
  endforeach()
endforeach()

if(errors)
  list(JOIN errors "\n  " text)
  message(FATAL_ERROR "Includes outside the module table:\n  ${text}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
