# The program is built as three static libraries, one per layer, so that a
# lower layer cannot reach up: quillobant_platform (platform/: our stand-ins
# for the system components, nothing of the program), quillobant_records (the
# plain records and their file codecs) and quillobant_core (every other source
# of the program but main()). Each globs its files, so new modules need no
# edit here; scripts/check-layers.sh checks the includes the linker cannot see.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LCMS2 REQUIRED IMPORTED_TARGET lcms2)
pkg_check_modules(LIBRAW REQUIRED IMPORTED_TARGET libraw_r)
pkg_check_modules(MAGICKPP REQUIRED IMPORTED_TARGET Magick++)
pkg_check_modules(SANE REQUIRED IMPORTED_TARGET sane-backends)
pkg_check_modules(LIBTIFF REQUIRED IMPORTED_TARGET libtiff-4)
pkg_check_modules(HUNSPELL REQUIRED IMPORTED_TARGET hunspell)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(LIBARCHIVE REQUIRED IMPORTED_TARGET libarchive)
pkg_check_modules(TESSERACT REQUIRED IMPORTED_TARGET tesseract)
find_package(ZLIB REQUIRED)

set(QB_COMMON_DEFINITIONS
  QT_NO_KEYWORDS
  QB_SOURCE_RESOURCES="${PROJECT_SOURCE_DIR}/resources"
  QB_INSTALL_RESOURCES="${CMAKE_INSTALL_PREFIX}/share/quillobant"
  $<$<NOT:$<CONFIG:Debug>>:QB_RELEASE>)

# ---- platform/ --------------------------------------------------------------
file(GLOB_RECURSE QB_PLATFORM_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/platform/*.cpp ${PROJECT_SOURCE_DIR}/platform/*.h)
add_library(quillobant_platform STATIC ${QB_PLATFORM_SOURCES})
target_include_directories(quillobant_platform PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(quillobant_platform PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets
  PkgConfig::LIBRAW PkgConfig::MAGICKPP PkgConfig::SANE PkgConfig::LIBTIFF ZLIB::ZLIB)
# Only the spelling checker sees Hunspell's headers.
target_link_libraries(quillobant_platform PRIVATE PkgConfig::HUNSPELL)
# Only the QR encoder sees libqrencode's header.
target_link_libraries(quillobant_platform PRIVATE PkgConfig::QRENCODE)
# Only the office document reader sees libarchive's headers.
target_link_libraries(quillobant_platform PRIVATE PkgConfig::LIBARCHIVE)
# Only the text recognition engine sees Tesseract's headers.
target_link_libraries(quillobant_platform PRIVATE PkgConfig::TESSERACT)
# Only the push button's click player sees Qt Multimedia.
find_package(Qt6 REQUIRED COMPONENTS Multimedia)
target_link_libraries(quillobant_platform PRIVATE Qt6::Multimedia)
target_compile_definitions(quillobant_platform PUBLIC ${QB_COMMON_DEFINITIONS})
set_target_properties(quillobant_platform PROPERTIES AUTOMOC ON)

# ---- records ----------------------------------------------------------------
# A record header is named after its record (document/ObjetDessin.h); its file
# form is document/<name>_codecs.cpp. Core's plain records sit in core/ the same way.
file(GLOB QB_RECORD_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/document/*_codecs.cpp ${PROJECT_SOURCE_DIR}/document/*_codecs.h)
add_library(quillobant_records STATIC ${QB_RECORD_SOURCES})
target_link_libraries(quillobant_records PUBLIC quillobant_platform)

# ---- the program ------------------------------------------------------------
set(QB_PROGRAM_FOLDERS
  core app document canvas ui text filters brushes vector tables pages
  pdf svg io browser batch metadata mail i18n templates)

set(QB_CORE_SOURCES)
foreach(folder IN LISTS QB_PROGRAM_FOLDERS)
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  list(APPEND QB_CORE_SOURCES ${folder_sources})
endforeach()
list(REMOVE_ITEM QB_CORE_SOURCES ${PROJECT_SOURCE_DIR}/app/main.cpp ${QB_RECORD_SOURCES})

add_library(quillobant_core STATIC ${QB_CORE_SOURCES})
target_link_libraries(quillobant_core PUBLIC quillobant_records quillobant_platform tarnwick
  PkgConfig::LCMS2)
target_precompile_headers(quillobant_core PRIVATE
  <QString> <QImage> <QPainter> <QWidget> <vector> <string> <cstdint>)
set_target_properties(quillobant_core PROPERTIES AUTOMOC ON)

add_executable(quillobant ${PROJECT_SOURCE_DIR}/app/main.cpp)
target_link_libraries(quillobant PRIVATE quillobant_core)
