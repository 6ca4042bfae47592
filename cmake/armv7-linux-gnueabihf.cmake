# Cross-compiling for 32-bit ARM (ARMv7 with hard float) with Debian's cross compiler and the armhf -dev
# packages installed beside the host's (multiarch): `cmake --preset armv7 && cmake --build --preset armv7`.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
set(CMAKE_C_FLAGS_INIT "-march=armv7-a -mfpu=neon -mfloat-abi=hard")
# -Wno-psabi: GCC notes on every std::vector iterator passed by value that its ABI changed in GCC 7.1; the whole
# game is built by one compiler, so the change concerns nothing here.
set(CMAKE_CXX_FLAGS_INIT "-march=armv7-a -mfpu=neon -mfloat-abi=hard -Wno-psabi")
# Libraries and their pkg-config files are the armhf ones; headers that are not per-architecture are shared.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/arm-linux-gnueabihf/pkgconfig:/usr/share/pkgconfig")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
