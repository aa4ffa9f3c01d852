# One test executable per source folder under tests/; a folder's tests are
# found by globbing so adding a test file needs no edit here.
function(qb_add_test_folder folder target)
  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT test_sources)
    return()
  endif()
  add_executable(${target} ${test_sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock)
  # Fixtures kept in the source tree, found wherever ctest runs.
  target_compile_definitions(${target} PRIVATE QB_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# Tarnwick is tested through its C header alone, without Qt.
qb_add_test_folder(tarnwick tarnwick_tests tarnwick GTest::gtest_main)

if(QB_BUILD_APP)
  add_library(qb_test_support STATIC ${PROJECT_SOURCE_DIR}/tests/support/qb_test_main.cpp
                                     ${PROJECT_SOURCE_DIR}/tests/support/temp_home.cpp)
  target_include_directories(qb_test_support PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(qb_test_support PUBLIC quillobant_core GTest::gtest)
  # The picture fixtures write the formats Qt lacks through ImageMagick.
  target_link_libraries(qb_test_support PUBLIC PkgConfig::MAGICKPP)
  # The window fixture puts Qt's keyboard state back with Qt Test's events.
  find_package(Qt6 REQUIRED COMPONENTS Test)
  target_link_libraries(qb_test_support PUBLIC Qt6::Test)
  foreach(folder platform core app document canvas ui text filters brushes vector tables pages
                 pdf svg io browser batch metadata mail i18n templates)
    qb_add_test_folder(${folder} qb_${folder}_tests qb_test_support)
  endforeach()
endif()

# The library's internal colour routines are not exported; their tests compile
# them in directly.
if(TARGET tarnwick_tests AND EXISTS ${PROJECT_SOURCE_DIR}/tarnwick/internal.cpp)
  target_sources(tarnwick_tests PRIVATE ${PROJECT_SOURCE_DIR}/tarnwick/internal.cpp)
endif()

# The shape combination tests compare their results with GEOS's when it is installed.
if(TARGET qb_vector_tests)
  find_library(QB_GEOS_C geos_c)
  find_path(QB_GEOS_INCLUDE geos_c.h)
  if(QB_GEOS_C AND QB_GEOS_INCLUDE)
    target_include_directories(qb_vector_tests PRIVATE ${QB_GEOS_INCLUDE})
    target_link_libraries(qb_vector_tests PRIVATE ${QB_GEOS_C})
    target_compile_definitions(qb_vector_tests PRIVATE QB_AVEC_GEOS=1)
  endif()
endif()

# The QR-code tests read the inserted codes back with zbar.
if(TARGET qb_templates_tests)
  pkg_check_modules(ZBAR REQUIRED IMPORTED_TARGET zbar)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  target_link_libraries(qb_templates_tests PRIVATE PkgConfig::ZBAR Qt6::Test)
endif()

# The window tests drive the canvas with Qt Test's mouse events.
if(TARGET qb_ui_tests)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  target_link_libraries(qb_ui_tests PRIVATE Qt6::Test)
endif()

# The window tests start the built program itself (a second start must end at once).
if(TARGET qb_ui_tests AND TARGET quillobant)
  add_dependencies(qb_ui_tests quillobant)
  target_compile_definitions(qb_ui_tests PRIVATE QB_QUILLOBANT_BINARY="$<TARGET_FILE:quillobant>")
endif()
