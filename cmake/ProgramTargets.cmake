# The program is built as three libraries, one per layer, so that a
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

# The three layers are static for the program users run. A test tree may make
# them shared: every test program then links the layers instead of holding
# the whole program, and under the sanitizers each of them weighs some 300 MB
# static, which made the test tree take most of a build machine's disk.
option(QB_SHARED_LAYERS "Build the three layer libraries shared (test trees)" OFF)
if(QB_SHARED_LAYERS)
  set(QB_LAYER_TYPE SHARED)
else()
  set(QB_LAYER_TYPE STATIC)
endif()

set(QB_COMMON_DEFINITIONS
  QT_NO_KEYWORDS
  QB_SOURCE_RESOURCES="${PROJECT_SOURCE_DIR}/resources"
  QB_INSTALL_RESOURCES="${CMAKE_INSTALL_PREFIX}/share/quillobant"
  $<$<NOT:$<CONFIG:Debug>>:QB_RELEASE>)

# ---- platform/ --------------------------------------------------------------
# The program links only what it calls at once: a library none of its objects
# uses leaves the dynamic section, whatever the toolchain's default.
add_link_options(LINKER:--as-needed)

file(GLOB_RECURSE QB_PLATFORM_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/platform/*.cpp ${PROJECT_SOURCE_DIR}/platform/*.h)
# platform/modules/ holds the modules opened on first use, built apart below.
list(FILTER QB_PLATFORM_SOURCES EXCLUDE REGEX "/platform/modules/")
add_library(quillobant_platform ${QB_LAYER_TYPE} ${QB_PLATFORM_SOURCES})
target_include_directories(quillobant_platform PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(quillobant_platform PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets ZLIB::ZLIB ${CMAKE_DL_LIBS})
# Only the push button's click player sees Qt Multimedia.
find_package(Qt6 REQUIRED COMPONENTS Multimedia)
target_link_libraries(quillobant_platform PRIVATE Qt6::Multimedia)
target_compile_definitions(quillobant_platform PUBLIC ${QB_COMMON_DEFINITIONS})
set_target_properties(quillobant_platform PROPERTIES AUTOMOC ON)

# The libraries only a few commands need are called from one module each
# (platform/modules/<name>_module.cpp -> libquillobant_<name>.so), which
# platform/library_modules.cpp opens on first use: the program starts
# without them. The modules are built beside libtarnwick.so, whose folder is
# in the run path of the program and of the tests, and installed beside it.
get_target_property(QB_MODULE_FOLDER tarnwick BINARY_DIR)
set(QB_MODULES)
function(qb_add_module name)
  add_library(quillobant_${name} MODULE ${PROJECT_SOURCE_DIR}/platform/modules/${name}_module.cpp)
  target_include_directories(quillobant_${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(quillobant_${name} PRIVATE Qt6::Core Qt6::Gui ${ARGN})
  target_compile_definitions(quillobant_${name} PRIVATE ${QB_COMMON_DEFINITIONS})
  set_target_properties(quillobant_${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${QB_MODULE_FOLDER}
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # Whatever links the platform layer finds the modules built.
  add_dependencies(quillobant_platform quillobant_${name})
  set(QB_MODULES ${QB_MODULES} quillobant_${name} PARENT_SCOPE)
endfunction()
qb_add_module(magick PkgConfig::MAGICKPP PkgConfig::LIBTIFF)
qb_add_module(raw PkgConfig::LIBRAW)
qb_add_module(tesseract PkgConfig::TESSERACT)
qb_add_module(sane PkgConfig::SANE)
qb_add_module(hunspell PkgConfig::HUNSPELL)
qb_add_module(qrencode PkgConfig::QRENCODE)
qb_add_module(archive PkgConfig::LIBARCHIVE)

# ---- records ----------------------------------------------------------------
# A record header is named after its record (document/ObjetDessin.h); its file
# form is document/<name>_codecs.cpp. Core's plain records sit in core/ the same way.
file(GLOB QB_RECORD_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/document/*_codecs.cpp ${PROJECT_SOURCE_DIR}/document/*_codecs.h)
add_library(quillobant_records ${QB_LAYER_TYPE} ${QB_RECORD_SOURCES})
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

add_library(quillobant_core ${QB_LAYER_TYPE} ${QB_CORE_SOURCES})
target_link_libraries(quillobant_core PUBLIC quillobant_records quillobant_platform tarnwick
  PkgConfig::LCMS2)
target_precompile_headers(quillobant_core PRIVATE
  <QString> <QImage> <QPainter> <QWidget> <vector> <string> <cstdint>)
set_target_properties(quillobant_core PROPERTIES AUTOMOC ON)

add_executable(quillobant ${PROJECT_SOURCE_DIR}/app/main.cpp)
target_link_libraries(quillobant PRIVATE quillobant_core)
