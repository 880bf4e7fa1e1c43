# cmake -DSOURCE_DIR=<tree> -DOUT=<header> -P cmake/BuildVersion.cmake
#
# Writes the source's commit (git describe, "-dirty" with changes) into OUT as
# STACKSHOT_SOURCE_VERSION, touching the file only when the text changes, so a
# build without a new commit recompiles nothing. Outside a git checkout the
# version is "unknown".
cmake_minimum_required(VERSION 3.22)
execute_process(COMMAND git -C ${SOURCE_DIR} describe --always --dirty --abbrev=12
                OUTPUT_VARIABLE version RESULT_VARIABLE status ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0 OR version STREQUAL "")
  set(version "unknown")
endif()
set(text "#pragma once\n#define STACKSHOT_SOURCE_VERSION \"${version}\"\n")
set(old "")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
