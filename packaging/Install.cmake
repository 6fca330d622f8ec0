# Installation into an FHS prefix and the Debian package (included by the top-level list).
#   bin/<program>                  the programs below
#   share/mindlark/                the demo data generated at build time (the program finds it
#                                  as ../share/mindlark beside itself and never writes there)
#   share/applications, share/metainfo, share/icons   the menu entries and their description
#   share/man/man1/<program>.1.gz  a manual page per program, made from its --help
#   share/doc/mindlark/            copyright and changelog
include(GNUInstallDirs)

set(packaging ${CMAKE_CURRENT_LIST_DIR})
set(MINDLARK_APP_ID org.mindlark.Mindlark)

# The programs of the package. A program joins by being built: the picture editor,
# mindlark-editor, comes in with its target, its menu entry (any packaging/*.desktop is
# installed) and packaging/man/mindlark-editor.h2m for its manual page.
set(MINDLARK_PROGRAMS)
foreach(program mindlark mindlark-pack mindlark-editor)
    if(TARGET ${program})
        list(APPEND MINDLARK_PROGRAMS ${program})
    endif()
endforeach()

install(TARGETS ${MINDLARK_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The generator writes the data beside the programs; the programs themselves stay out.
list(JOIN MINDLARK_PROGRAMS "|" programs_alternatives)
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mindlark
        REGEX "/(${programs_alternatives}|mindlark-demo-data)$" EXCLUDE)

file(GLOB desktop_entries CONFIGURE_DEPENDS ${packaging}/*.desktop)
install(FILES ${desktop_entries} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${MINDLARK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging}/${MINDLARK_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages from each program's --help, with the sections of packaging/man/<program>.h2m
# (name, description, files, licence), in UTF-8. The programs run once, without a display; a
# sanitizer build's leak check at their exit is not what is being made here.
find_program(HELP2MAN help2man)
find_program(GZIP gzip)
if(HELP2MAN AND GZIP)
    set(man_pages)
    foreach(program ${MINDLARK_PROGRAMS})
        set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
        set(include ${packaging}/man/${program}.h2m)
        set(include_option)
        if(EXISTS ${include})
            set(include_option --include=${include})
        else()
            message(WARNING "${program}: no ${include}; its manual page has no description")
        endif()
        add_custom_command(
            OUTPUT ${page}.gz
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
            COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                    ${HELP2MAN} --no-info --locale=C.UTF-8 --section=1 --version-string=${PROJECT_VERSION}
                    ${include_option} --output=${page} $<TARGET_FILE:${program}>
            COMMAND ${GZIP} -9nf ${page}
            DEPENDS ${program} ${include}
            COMMENT "Manual page of ${program}"
            VERBATIM)
        list(APPEND man_pages ${page}.gz)
    endforeach()
    add_custom_target(man-pages ALL DEPENDS ${man_pages})
    install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
    message(STATUS "help2man or gzip not found: no manual pages (scripts/install-deps installs them)")
endif()

# Every licence the package ships has a paragraph in the copyright file: data brought in
# under a licence of its own adds one paragraph there.
install(FILES ${packaging}/debian/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/mindlark)
# The changelog of a package without a Debian revision is changelog.gz, compressed the way
# lintian expects (best, no name or time in the header).
if(GZIP)
    set(changelog ${CMAKE_BINARY_DIR}/doc/changelog)
    add_custom_command(
        OUTPUT ${changelog}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${packaging}/debian/changelog ${changelog}
        COMMAND ${GZIP} -9nf ${changelog}
        DEPENDS ${packaging}/debian/changelog
        VERBATIM)
    add_custom_target(changelog ALL DEPENDS ${changelog}.gz)
    install(FILES ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/mindlark)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mindlark)
set(CPACK_PACKAGE_VENDOR "Mindlark")
set(CPACK_PACKAGE_CONTACT "Mindlark developers <developers@mindlark.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture exercises for children aged 3 to 7")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Mindlark is a full-screen suite of picture exercises for young children:\n"
    "counting, comparing, sums, matching pictures and words, puzzles, colouring,\n"
    "mazes, memory games and writing characters, with a complete demo course in\n"
    "Chinese. mindlark-pack lets teachers add their own lessons.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/mindlark/mindlark")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # mindlark_<version>_<arch>.deb
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The shared libraries come from dpkg-shlibdeps; what the program loads at run time by
# name (Qt's platform and image plugins, the SQLite driver of the record of play, GStreamer
# for sound, the voice data, the fonts the windows are drawn in, the handwriting model) is
# named here. Qt SQL's PostgreSQL driver is recommended, not required.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6sql6-sqlite, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, espeak-ng-data, fonts-noto-cjk, fonts-noto-color-emoji, tegaki-zinnia-simplified-chinese, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-psql")
include(CPack)
