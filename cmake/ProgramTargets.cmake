# quillobant_core holds every source of the program but main(); each subsystem
# folder adds its .cpp files simply by existing, so new modules need no edit here.
set(QB_PROGRAM_FOLDERS
  platform app document canvas ui text filters brushes vector tables pages
  pdf svg io browser batch metadata mail i18n templates)

set(QB_CORE_SOURCES)
foreach(folder IN LISTS QB_PROGRAM_FOLDERS)
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  list(APPEND QB_CORE_SOURCES ${folder_sources})
endforeach()
list(REMOVE_ITEM QB_CORE_SOURCES ${PROJECT_SOURCE_DIR}/app/main.cpp)

find_package(PkgConfig REQUIRED)
pkg_check_modules(LCMS2 REQUIRED IMPORTED_TARGET lcms2)
pkg_check_modules(LIBRAW REQUIRED IMPORTED_TARGET libraw_r)
pkg_check_modules(MAGICKPP REQUIRED IMPORTED_TARGET Magick++)
pkg_check_modules(SANE REQUIRED IMPORTED_TARGET sane-backends)

add_library(quillobant_core STATIC ${QB_CORE_SOURCES})
target_include_directories(quillobant_core PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(quillobant_core PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets tarnwick
  PkgConfig::LCMS2 PkgConfig::LIBRAW PkgConfig::MAGICKPP PkgConfig::SANE)
target_compile_definitions(quillobant_core PUBLIC
  QT_NO_KEYWORDS
  QB_SOURCE_RESOURCES="${PROJECT_SOURCE_DIR}/resources"
  QB_INSTALL_RESOURCES="${CMAKE_INSTALL_PREFIX}/share/quillobant"
  $<$<NOT:$<CONFIG:Debug>>:QB_RELEASE>)
target_precompile_headers(quillobant_core PRIVATE
  <QString> <QImage> <QPainter> <QWidget> <vector> <string> <cstdint>)
set_target_properties(quillobant_core PROPERTIES AUTOMOC ON)

add_executable(quillobant ${PROJECT_SOURCE_DIR}/app/main.cpp)
target_link_libraries(quillobant PRIVATE quillobant_core)
