# korvath_folder(NAME DIR [LIBS ...]): an OBJECT library of every source under DIR (not below its
# subfolders that are folders of their own), compiled with the project's warnings.
set(KORVATH_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual
    -Wno-missing-field-initializers)

function(korvath_warnings target)
  target_compile_options(${target} PRIVATE ${KORVATH_WARNINGS})
endfunction()

function(korvath_folder name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_compile_definitions(${name} PRIVATE KORVATH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  korvath_warnings(${name})
  if(name MATCHES "^(platform_|desktop)")
    target_precompile_headers(${name} REUSE_FROM korvath_platform_pch)
  else()
    target_precompile_headers(${name} REUSE_FROM korvath_pch)
  endif()
  set_property(GLOBAL APPEND PROPERTY KORVATH_OBJECT_LIBS ${name})
endfunction()
