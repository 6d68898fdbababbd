# Installs the build into a scratch prefix and checks that every file a
# desktop looks for is in its place.
# cmake -DBUILD_DIR=... -DWORK_DIR=... -DAPP_ID=... -P CheckInstall.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/usr
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

set(root ${WORK_DIR}/usr)
foreach(f bin/orvalle-game lib/orvalle-game/orvalle-audio.so lib/orvalle-game/orvalle-rooms.so share/applications/orvalle-game.desktop
          share/metainfo/${APP_ID}.metainfo.xml share/doc/orvalle-game/copyright)
  if(NOT EXISTS ${root}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(READ ${root}/bin/orvalle-game magic LIMIT 4 HEX)
execute_process(COMMAND test -x ${root}/bin/orvalle-game RESULT_VARIABLE not_executable)
if(NOT magic STREQUAL "7f454c46" OR not_executable)
  message(FATAL_ERROR "bin/orvalle-game is no executable program")
endif()

# Each icon stands in the folder of its own size: a PNG keeps its width and
# height as two 32-bit numbers from byte 16.
foreach(size 16 32 48 64 128 256)
  set(icon ${root}/share/icons/hicolor/${size}x${size}/apps/orvalle-game.png)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "no ${size}x${size} icon")
  endif()
  file(READ ${icon} header OFFSET 16 LIMIT 8 HEX)
  math(EXPR expected "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${expected}" 2 -1 expected)
  string(LENGTH "${expected}" n)
  while(n LESS 8)
    string(PREPEND expected 0)
    math(EXPR n "${n} + 1")
  endwhile()
  if(NOT header STREQUAL "${expected}${expected}")
    message(FATAL_ERROR "icon in ${size}x${size} has the header ${header}")
  endif()
endforeach()

# The entry starts the program and shows the icon that were installed.
file(STRINGS ${root}/share/applications/orvalle-game.desktop entry)
foreach(line "Exec=orvalle-game" "Icon=orvalle-game")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
file(READ ${root}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">orvalle-game.desktop</launchable>")
  message(FATAL_ERROR "the metainfo does not launch orvalle-game.desktop")
endif()
message(STATUS "installed tree complete under ${root}")
