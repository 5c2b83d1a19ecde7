# Installs the build into PREFIX and checks what a desktop needs of it.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    bin/veltro
    lib/veltro/veltro-graphs.so
    share/veltro/Sample32.mdb
    share/veltro/velt32.hlp
    share/veltro/Velt32.rpt
    share/veltro/Velt32s.rpt
    share/veltro/Velt32t.rpt
    share/applications/org.veltro.Veltro.desktop
    share/metainfo/org.veltro.Veltro.metainfo.xml
    share/icons/hicolor/scalable/apps/org.veltro.Veltro.svg)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/org.veltro.Veltro.png)
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# Data belongs under share/: the program's folder holds the program alone.
file(GLOB programs RELATIVE ${PREFIX}/bin ${PREFIX}/bin/*)
if(NOT programs STREQUAL "veltro")
    message(FATAL_ERROR "bin/ holds more than the program: ${programs}")
endif()

# A PNG icon has the size its folder names: width and height in its header.
file(READ ${PREFIX}/share/icons/hicolor/48x48/apps/org.veltro.Veltro.png header LIMIT 24 HEX)
string(SUBSTRING "${header}" 32 16 dimensions)
if(NOT dimensions STREQUAL "0000003000000030")
    message(FATAL_ERROR "the 48 pixel icon is ${dimensions}")
endif()

if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE}
        ${PREFIX}/share/applications/org.veltro.Veltro.desktop RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "desktop-file-validate refused the desktop entry")
    endif()
endif()
if(APPSTREAMCLI)
    execute_process(COMMAND ${APPSTREAMCLI} validate --no-net
        ${PREFIX}/share/metainfo/org.veltro.Veltro.metainfo.xml RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "appstreamcli refused the metainfo")
    endif()
endif()
