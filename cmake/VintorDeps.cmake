# Every external library the project builds against; all come from Debian packages
# listed in scripts/install-deps.
set(CMAKE_AUTOMOC ON)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Test)
find_package(PkgConfig REQUIRED)
pkg_check_modules(OMNIORB REQUIRED IMPORTED_TARGET omniORB4 omnithread4)
pkg_check_modules(GSF REQUIRED IMPORTED_TARGET libgsf-1)
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_program(OMNIIDL omniidl REQUIRED)
