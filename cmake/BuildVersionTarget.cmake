# The build's version for the program (apps/stackshot/replay/BuildVersion.cpp):
# cmake/BuildVersion.cmake runs at every build and rewrites the header only
# when the commit changed. Included by the native and the browser build.
set(STACKSHOT_GENERATED ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${STACKSHOT_GENERATED})
add_custom_target(stackshot_build_version
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUT=${STACKSHOT_GENERATED}/stackshot_build_version.h
          -P ${CMAKE_SOURCE_DIR}/cmake/BuildVersion.cmake
  BYPRODUCTS ${STACKSHOT_GENERATED}/stackshot_build_version.h
  COMMENT "" VERBATIM)
add_dependencies(stackshot_apps stackshot_build_version)
target_include_directories(stackshot_apps PRIVATE ${STACKSHOT_GENERATED})
