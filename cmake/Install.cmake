# What `cmake --install` puts under the prefix:
#   bin/quillobant                       the program (finds the rest relative to itself)
#   <libdir>/libtarnwick.so              the pixel library
#   <libdir>/libquillobant_*.so          the modules over ImageMagick, LibRaw, ... (opened on first use)
#   share/quillobant/                    resources and language files
#   share/applications/quillobant.desktop, share/mime/packages/quillobant.xml
#                                        so that a file manager opens .qbt projects with it
# A packager may add share/quillobant/addresses.ini (see docs/ARCHITECTURE.md).
include(GNUInstallDirs)

# The installed program finds libtarnwick.so next to it wherever the prefix is moved.
file(RELATIVE_PATH qb_bin_to_lib
  ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR})
set_target_properties(quillobant PROPERTIES INSTALL_RPATH "$ORIGIN/${qb_bin_to_lib}")

install(TARGETS quillobant RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tarnwick LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
if(QB_SHARED_LAYERS)
  # The layers find libtarnwick.so and one another beside themselves.
  set_target_properties(quillobant_platform quillobant_records quillobant_core PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS quillobant_platform quillobant_records quillobant_core LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endif()
# The modules opened on first use sit beside libtarnwick.so, in the same run path.
install(TARGETS ${QB_MODULES} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
# The program looks for its resources in <bindir>/../share/quillobant.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION share/quillobant)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/quillobant.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/quillobant-mime.xml
  DESTINATION share/mime/packages RENAME quillobant.xml)

# A package's triggers refresh the MIME database; a direct install into a
# prefix refreshes it here, so that the .qbt type takes effect at once.
install(CODE [[
  if(NOT DEFINED ENV{DESTDIR} OR "$ENV{DESTDIR}" STREQUAL "")
    find_program(QB_UPDATE_MIME update-mime-database)
    if(QB_UPDATE_MIME)
      execute_process(COMMAND ${QB_UPDATE_MIME} "${CMAKE_INSTALL_PREFIX}/share/mime"
                      RESULT_VARIABLE qb_mime_result OUTPUT_QUIET ERROR_QUIET)
    endif()
  endif()
]])
