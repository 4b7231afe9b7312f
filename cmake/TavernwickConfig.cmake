include(CMakeFindDependencyMacro)
find_dependency(Qt6 6.4 COMPONENTS Widgets Sql)

include(${CMAKE_CURRENT_LIST_DIR}/TavernwickTargets.cmake)
