# Run by CPack over the staged files before it packs them: what only the package carries.
# file(COPY), not file(INSTALL): CPack has set DESTDIR, which file(INSTALL) would add again.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT EXISTS "${usr}/lib/pelorix/Pelorix")
  message(FATAL_ERROR "no program staged in ${usr}/lib/pelorix")
endif()
# The program folder belongs to the system: each user's data lives in his own data folder.
file(COPY "${CPACK_PELORIX_PACKAGE_DIR}/user-data-folder" DESTINATION "${usr}/lib/pelorix"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(COPY "${CPACK_PELORIX_PACKAGE_DIR}/copyright" "${CPACK_PELORIX_CHANGELOG}"
     DESTINATION "${usr}/share/doc/pelorix"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
