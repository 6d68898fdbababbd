# Builds the Debian package and checks what it declares and holds.
# cmake -DBUILD_DIR=... -DWORK_DIR=... -DAPP_ID=... -DDPKG_DEB=... -DCPACK=... -P CheckDeb.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${out}")
endif()
file(GLOB debs ${WORK_DIR}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${debs}")
endif()

execute_process(COMMAND ${DPKG_DEB} --field ${debs} Package Version Section Depends
                OUTPUT_VARIABLE fields RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot read ${debs}")
endif()
message(STATUS "${fields}")
foreach(want "Package: orvalle-game" "Version: 2.0.0.1-1" "Section: games")
  string(FIND "${fields}" "${want}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the package lacks \"${want}\"")
  endif()
endforeach()
string(REGEX MATCH "Depends: [^\n]*" depends "${fields}")
foreach(dep libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libqt6charts6 libqt6multimedia6 libqt6sql6-sqlite libjpeg62-turbo fonts-ipafont-gothic
            qt6-translations-l10n)
  if(NOT depends MATCHES "(^Depends: |, )${dep}( |,|$)")
    message(FATAL_ERROR "the package does not depend on ${dep}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND ${DPKG_DEB} --contents ${debs} OUTPUT_VARIABLE contents)
foreach(f ./usr/bin/orvalle-game ./usr/lib/orvalle-game/orvalle-audio.so ./usr/lib/orvalle-game/orvalle-rooms.so ./usr/share/applications/orvalle-game.desktop
          ./usr/share/metainfo/${APP_ID}.metainfo.xml
          ./usr/share/doc/orvalle-game/copyright
          ./usr/share/icons/hicolor/16x16/apps/orvalle-game.png
          ./usr/share/icons/hicolor/256x256/apps/orvalle-game.png)
  string(FIND "${contents}" " ${f}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "the package does not hold ${f}")
  endif()
endforeach()
