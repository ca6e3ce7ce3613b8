# Installs the build into a scratch prefix and plays a few headless frames with the installed
# program from an unrelated folder: it must find all its content beside itself.
# cmake -DBUILD=<build dir> -DPREFIX=<scratch prefix> -P installed_run.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}): ${err}")
endif()

set(elsewhere ${PREFIX}/elsewhere)
file(MAKE_DIRECTORY ${elsewhere})
execute_process(
  COMMAND ${PREFIX}/bin/skybat --headless --frames 40 --data-dir ${elsewhere}/data
          --screenshot 30:${elsewhere}/title.png --trace ${elsewhere}/trace.jsonl
  WORKING_DIRECTORY ${elsewhere}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed program exited with ${rc}: ${err}")
endif()
if(NOT EXISTS ${elsewhere}/title.png)
  message(FATAL_ERROR "the installed program wrote no screenshot: ${err}")
endif()
# Every piece of content it could not find is an error in its trace.
file(STRINGS ${elsewhere}/trace.jsonl errors REGEX "\"event\":\"error\"")
if(errors)
  message(FATAL_ERROR "the installed program reported errors:\n${errors}")
endif()
file(STRINGS ${elsewhere}/trace.jsonl scenes REGEX "\"event\":\"scene\"")
if(NOT scenes)
  message(FATAL_ERROR "the installed program loaded no scene: ${err}")
endif()
