# The build settings as a publisher might mistype them, or an attacker write them: run as a script, with
# SOURCE_DIR (the project), WORK (a scratch folder) and CXX (the compiler).
cmake_minimum_required(VERSION 3.25)

set(settings "${SOURCE_DIR}/cmake/Settings.cmake")
set(header_template "${SOURCE_DIR}/src/links/settings.hpp.in")

# Runs the settings as the configuration does, with the value given to each of the named settings, and writes the
# header to WORK. The value is read from a file of its own, so that it reaches the settings whatever it holds.
function(configure_settings result_out output_out value)
    file(WRITE "${WORK}/value" "${ARGV2}")
    set(given "cmake_minimum_required(VERSION 3.25)\n")
    foreach(name IN LISTS ARGN)
        string(APPEND given "file(READ \"${WORK}/value\" ZOPPEL_${name})\n")
    endforeach()
    file(WRITE "${WORK}/configure.cmake" "${given}include(\"${settings}\")\n"
         "zoppel_settings_header(\"${header_template}\" \"${WORK}/links/settings.hpp\")\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -P "${WORK}/configure.cmake"
                    RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE ignored)
    set(${result_out} ${result} PARENT_SCOPE)
    set(${output_out} "${output}" PARENT_SCOPE)
endfunction()

# Addresses that are refused, each named by the one line of the refusal.
foreach(bad IN ITEMS
        "javascript:alert(1)" "file:///etc/passwd" "ftp://files.example" "https://" "https://a.example/\")\";"
        "https://a.example/x y" "https://a.example/\\\\x" "https://a.example/\nx" "//a.example" "https://-a.example"
        "https://user@a.example" "data:text/html,hi" " https://a.example" "HTTPS://a.example")
    foreach(name IN ITEMS FAMILY_SITE GP_MORE QVG_FB_LOGO)
        configure_settings(result output "${bad}" ${name})
        string(REGEX MATCHALL "ZOPPEL_[A-Z_]+ is not a plain http or https address\n" lines "${output}")
        list(LENGTH lines count)
        if(result EQUAL 0 OR NOT count EQUAL 1 OR NOT lines MATCHES "^ZOPPEL_${name} ")
            message(SEND_ERROR "ZOPPEL_${name}=[${bad}] was not refused with one line naming it:\n${output}")
        endif()
    endforeach()
endforeach()

# Addresses as stores and sites write them are taken.
foreach(good IN ITEMS "https://a.example" "http://a.example:8080/x/" "https://a.example/s?_encoding=UTF8&node=1#top"
        "https://a-b.example/apps/developer/name/id1000" "https://a.example/(paren)'s~*+,;=%20")
    configure_settings(result output "${good}" GP_MORE FAMILY_SITE)
    if(NOT result EQUAL 0)
        message(SEND_ERROR "ZOPPEL_GP_MORE=[${good}] was refused:\n${output}")
    endif()
endforeach()

# Whatever a setting that is no address holds comes out of the header byte for byte, and nothing else does.
set(hostile "G-1)\" ; int x = 1; R\"(\\\"\n// */ ??= \\x41 \\")
configure_settings(result output "${hostile}" ANALYTICS_PROPERTY)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "a hostile analytics property stopped the configuration:\n${output}")
endif()
execute_process(COMMAND ${CXX} -std=c++20 -Wall -Werror -I "${WORK}" -o "${WORK}/print_settings"
                        "${CMAKE_CURRENT_LIST_DIR}/print_settings.cpp"
                RESULT_VARIABLE result ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the settings header does not compile:\n${output}")
endif()
execute_process(COMMAND "${WORK}/print_settings" OUTPUT_VARIABLE printed)
string(REPLACE "\n" ";" printed "${printed}")
list(GET printed 2 property)
string(HEX "${hostile}" expected)
if(NOT property STREQUAL expected)
    message(SEND_ERROR "the analytics property came out as ${property}, not ${expected}")
endif()
list(GET printed 3 family)
string(HEX "https://www.babypemmi.example" expected)
if(NOT family STREQUAL expected)
    message(SEND_ERROR "the family site came out as ${family}, not ${expected}")
endif()
