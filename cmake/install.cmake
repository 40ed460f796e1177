# What `cmake --install` puts where (GNU directory layout): the program, and on Linux desktops
# its menu entry, its icon in the theme at two sizes and its software-centre entry. The package
# (package.cmake) is made from these same rules.
include(GNUInstallDirs)
install(TARGETS koltsemer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
    set(resources ${PROJECT_SOURCE_DIR}/resources)
    set(KOLTSEMER_METAINFO ${PROJECT_BINARY_DIR}/org.example.koltsemer.metainfo.xml)
    configure_file(${resources}/org.example.koltsemer.metainfo.xml.in ${KOLTSEMER_METAINFO}
        @ONLY)
    set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    install(FILES ${resources}/koltsemer.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${resources}/koltsemer.png DESTINATION ${icons}/48x48/apps)
    install(FILES ${resources}/koltsemer.svg DESTINATION ${icons}/scalable/apps)
    install(FILES ${KOLTSEMER_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()
