find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
pkg_check_modules(PACKAGES REQUIRED IMPORTED_TARGET sdl2 glesv2 freetype2 raqm openal stb yaml-cpp)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
# Inflates the pictures' rows, in one call.
pkg_check_modules(DEFLATE REQUIRED IMPORTED_TARGET libdeflate)

# The only libraries that the game's own code may name.
add_library(public_libraries INTERFACE)
target_link_libraries(public_libraries INTERFACE fmt::fmt glm::glm)
target_compile_definitions(public_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE box2d::box2d PkgConfig::PACKAGES PkgConfig::DEFLATE ${RECAST} ${DETOUR})
