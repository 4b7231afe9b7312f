include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Tavernwick)

install(TARGETS Tavernwick EXPORT TavernwickTargets)
install(DIRECTORY Source/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tavernwick
        FILES_MATCHING PATTERN "*.h" PATTERN "private" EXCLUDE)
install(EXPORT TavernwickTargets NAMESPACE Tavernwick:: DESTINATION ${package_dir})

write_basic_package_version_file(TavernwickConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/TavernwickConfig.cmake ${PROJECT_BINARY_DIR}/TavernwickConfigVersion.cmake
        DESTINATION ${package_dir})
