# The Debian package (cpack -G DEB in the build folder): the program folder under
# /usr/lib/pelorix with the marker that sends each user's data to his own data folder, the
# launcher /usr/bin/pelorix, the desktop entry, the icon, the AppStream metainfo, the manual
# page, the copyright file and the changelog. The launcher, metainfo and manual page are
# installed by `cmake --install` too.
set(PACKAGE_FILES ${CMAKE_BINARY_DIR}/package)
foreach(doc pelorix.1 changelog)
  add_custom_command(OUTPUT ${PACKAGE_FILES}/${doc}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${PACKAGE_FILES}
                     COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/data/package/${doc}
                             > ${PACKAGE_FILES}/${doc}.gz
                     DEPENDS ${CMAKE_SOURCE_DIR}/data/package/${doc})
  list(APPEND PACKAGE_DOCS ${PACKAGE_FILES}/${doc}.gz)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${PACKAGE_DOCS})

install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK ../${PELORIX_INSTALL_DIR}/Pelorix
       \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/pelorix\" SYMBOLIC)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/pelorix\")
")
install(FILES data/desktop/org.pelorix.Pelorix.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PACKAGE_FILES}/pelorix.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME pelorix)
set(CPACK_PACKAGE_VENDOR "Pelorix developers")
# Debian requires the maintainer's address here and in the changelog's trailer (lintian refuses
# a name alone). The project has no public mailbox yet: this one is to be replaced by the real
# one together with the changelog's trailer.
set(CPACK_PACKAGE_CONTACT "Pelorix developers <support@pelorix.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "size a planned trade and weigh its risk")
# The synopsis is the summary above; this is the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Pelorix sizes a planned trade on the stock, futures and Forex markets before
the investor enters it: the market risk and the yield in percent and in money,
a verdict on the trade, and the optimal position for the share of the capital
the investor accepts to risk. Each user keeps his own settings and reference
database in ~/.local/share/pelorix.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# No Homepage: the project has no site; the help is inside the program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# The desktop entry names the program by its final path, not the staging folder's.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/package_extras.cmake)
set(CPACK_PELORIX_PACKAGE_DIR ${CMAKE_SOURCE_DIR}/data/package)
set(CPACK_PELORIX_CHANGELOG ${PACKAGE_FILES}/changelog.gz)
include(CPack)
