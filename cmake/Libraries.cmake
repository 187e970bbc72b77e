# The installed libraries that we build on.
find_package(PkgConfig REQUIRED)
find_package(pugixml REQUIRED)
pkg_check_modules(RAPIDJSON REQUIRED IMPORTED_TARGET RapidJSON)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(SDL_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)

# The standard library's debug mode lays out its containers otherwise than the installed libraries expect.
if(CMAKE_CXX_FLAGS MATCHES "-D_GLIBCXX_DEBUG")
  set(PELMARIN_CHECKED_LIBRARY ON)
endif()

# Playing needs none of these, so what uses them is built only where they are found. In the debug mode the test
# libraries are built from their sources, as the game is, and there are no benchmarks.
if(PELMARIN_CHECKED_LIBRARY AND EXISTS /usr/src/googletest/CMakeLists.txt)
  set(INSTALL_GTEST OFF)
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Compiled with their own warnings, not ours.
  set_target_properties(gtest gtest_main gmock gmock_main PROPERTIES COMPILE_OPTIONS "")
  set(GTest_FOUND TRUE)
elseif(NOT PELMARIN_CHECKED_LIBRARY)
  find_package(GTest QUIET)
  find_package(benchmark QUIET)
endif()
find_package(Java QUIET COMPONENTS Development)
if(Java_FOUND)
  # The JDK's headers lie beside the real javac, which the one on the path only links to.
  file(REAL_PATH ${Java_JAVAC_EXECUTABLE} real_javac)
  cmake_path(SET JAVA_HOME NORMALIZE ${real_javac}/../..)
  find_package(JNI QUIET COMPONENTS JVM)
  include(UseJava)
endif()
