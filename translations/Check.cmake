# Fails when a translation file is out of step with the texts in the
# sources: lupdate, run on a copy, changes it (a new, changed or removed
# text), or an entry is unfinished, vanished or obsolete.
#
#   cmake -DLUPDATE=lupdate "-DOPTIONS=..." -DSOURCES=list.lst -DTS=file.ts
#         -DWORK_DIR=dir -P Check.cmake
foreach(var LUPDATE SOURCES TS WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "Check.cmake needs -D${var}=...")
  endif()
endforeach()

get_filename_component(name ${TS} NAME)
file(MAKE_DIRECTORY ${WORK_DIR})
set(copy ${WORK_DIR}/${name})
configure_file(${TS} ${copy} COPYONLY)
execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCES} -ts ${copy}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${result}):\n${output}")
endif()
# Silent, lupdate speaks only to complain (a tr() it cannot place, say).
if(NOT output STREQUAL "")
  message(FATAL_ERROR "lupdate complains about the sources:\n${output}")
endif()

set(fix "Run `cmake --build <build> --target update_translations` and translate the new entries in ${TS}.")
file(READ ${TS} before)
file(READ ${copy} after)
if(NOT before STREQUAL after)
  execute_process(COMMAND diff -u ${TS} ${copy})
  message(FATAL_ERROR "${name} is out of step with the texts in the sources (above).\n${fix}")
endif()

string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*(<comment>[^<]*</comment>[ \t\r\n]*)?<translation type=\"(unfinished|vanished|obsolete)\"" open "${before}")
if(NOT open AND before MATCHES "type=\"(unfinished|vanished|obsolete)\"")
  set(open "${CMAKE_MATCH_0}")
endif()
if(open)
  string(REPLACE ";" "\n" open "${open}")
  message(FATAL_ERROR "${name} has entries that are not translated or no longer used:\n${open}\n${fix}")
endif()
message(STATUS "${name}: every text translated")
