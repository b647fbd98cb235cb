option(ZOPPEL_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

# Rows of rule tables name only the fields that they need, hence the one warning switched off.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror -Wno-missing-field-initializers)

if(ZOPPEL_SANITIZE)
    add_compile_options(-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The sanitizers' checks mislead GCC's guess at what may be uninitialized, in the standard library too; the
    # plain build still makes that check.
    add_compile_options(-Wno-maybe-uninitialized)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(NOT EMSCRIPTEN)
    find_package(PkgConfig REQUIRED)
endif()

# zoppel_fence(<target>): the target, and whatever links it, may include the headers of the current folder of src/,
# and no other. Each folder is seen through a link of its own in the build tree, so a floor that includes one above it
# (which it does not link) does not compile.
function(zoppel_fence target)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE / _ room ${folder})
    set(fence ${PROJECT_BINARY_DIR}/fences/${room})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${fence}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${fence}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${fence})
endfunction()

# zoppel_library(<name> [libraries...]): the sources of the current folder as the library zoppel_<name>.
function(zoppel_library name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.hpp)
    add_library(zoppel_${name} STATIC ${sources})
    set_target_properties(zoppel_${name} PROPERTIES LINKER_LANGUAGE CXX)
    if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/src/")
        zoppel_fence(zoppel_${name})
    endif()
    target_link_libraries(zoppel_${name} PUBLIC ${ARGN})
endfunction()

# zoppel_tests(<name> [libraries...]): the sources of the current folder as the test program <name>_tests.
function(zoppel_tests name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_tests ${sources})
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE GTest::gmock GTest::gtest_main ${ARGN})
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST)
endfunction()
