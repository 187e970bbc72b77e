# The installed libraries that we build on.
find_package(PkgConfig REQUIRED)
find_package(pugixml REQUIRED)
pkg_check_modules(RAPIDJSON REQUIRED IMPORTED_TARGET RapidJSON)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)

# Playing needs none of these, so what uses them is built only where they are found.
find_package(GTest QUIET)
find_package(benchmark QUIET)
find_package(Java QUIET COMPONENTS Development)
if(Java_FOUND)
  # The JDK's headers lie beside the real javac, which the one on the path only links to.
  file(REAL_PATH ${Java_JAVAC_EXECUTABLE} real_javac)
  cmake_path(SET JAVA_HOME NORMALIZE ${real_javac}/../..)
  find_package(JNI QUIET COMPONENTS JVM)
  include(UseJava)
endif()
