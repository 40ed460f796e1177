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

# The command line's manual page and bash completion, and the package's copyright and changelog
# where Debian keeps them; the manual page and the changelog compressed as Debian wants them
# (gzip -9, no name or time stamp inside).
if(UNIX AND NOT APPLE)
    include(${CMAKE_CURRENT_LIST_DIR}/changelog_date.cmake)
    set(docs ${PROJECT_BINARY_DIR}/docs)
    configure_file(${resources}/koltsemer.1 ${docs}/koltsemer.1 @ONLY)
    configure_file(${resources}/changelog.in ${docs}/changelog @ONLY)
    find_program(GZIP gzip REQUIRED)
    foreach(file koltsemer.1 changelog)
        add_custom_command(OUTPUT ${docs}/${file}.gz
            COMMAND ${GZIP} -9n -c ${docs}/${file} > ${docs}/${file}.gz
            DEPENDS ${docs}/${file} VERBATIM)
    endforeach()
    add_custom_target(compressed_docs ALL DEPENDS ${docs}/koltsemer.1.gz ${docs}/changelog.gz)

    install(FILES ${docs}/koltsemer.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    # Where bash-completion looks under /usr and, through XDG_DATA_DIRS, under /usr/local.
    install(FILES ${resources}/koltsemer.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME koltsemer)
    set(packageDocs ${CMAKE_INSTALL_DATADIR}/doc/koltsemer)
    install(FILES ${resources}/copyright ${docs}/changelog.gz DESTINATION ${packageDocs})
endif()
