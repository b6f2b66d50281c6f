# The Debian package (cpack -G DEB in the build folder): the program folder under
# /usr/lib/pelorix with the marker that sends each user's data to his own data folder, the
# launcher /usr/bin/pelorix, the desktop entry, the icon, the AppStream metainfo, the manual
# page, the copyright file and the changelog. The launcher, metainfo and manual page are
# installed by `cmake --install` too.
set(PACKAGE_FILES ${CMAKE_BINARY_DIR}/package)

# The package's maintainer is whoever builds it, named as Debian's own tools name him: from
# DEBFULLNAME and DEBEMAIL (or EMAIL) when the build is configured, else the user at this
# machine (which lintian refuses for a machine without a mail domain). It signs the control
# file and the changelog's last entry.
if(DEFINED ENV{DEBEMAIL})
  set(maintainer_address "$ENV{DEBEMAIL}")
elseif(DEFINED ENV{EMAIL})
  set(maintainer_address "$ENV{EMAIL}")
else()
  cmake_host_system_information(RESULT maintainer_host QUERY FQDN)
  execute_process(COMMAND id -un OUTPUT_VARIABLE maintainer_user OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(maintainer_address "${maintainer_user}@${maintainer_host}")
  message(STATUS "Package maintainer guessed as ${maintainer_address}: set DEBEMAIL to sign it")
endif()
if(DEFINED ENV{DEBFULLNAME})
  set(maintainer_name "$ENV{DEBFULLNAME}")
else()
  set(maintainer_name "Pelorix developers")
endif()
set(PELORIX_MAINTAINER "${maintainer_name} <${maintainer_address}>")
configure_file(data/package/changelog.in ${PACKAGE_FILES}/changelog @ONLY)

foreach(doc pelorix.1 changelog)
  if(doc STREQUAL changelog)
    set(doc_source ${PACKAGE_FILES}/changelog)
  else()
    set(doc_source ${CMAKE_SOURCE_DIR}/data/package/${doc})
  endif()
  add_custom_command(OUTPUT ${PACKAGE_FILES}/${doc}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${PACKAGE_FILES}
                     COMMAND gzip -9nc ${doc_source} > ${PACKAGE_FILES}/${doc}.gz
                     DEPENDS ${doc_source})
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
set(CPACK_PACKAGE_CONTACT "${PELORIX_MAINTAINER}")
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
