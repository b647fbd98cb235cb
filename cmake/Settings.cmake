# What a publisher chooses for a build, as in `cmake -B build -DZOPPEL_PLATFORM=ios`.
# The code reads these from "links/settings.hpp".

# zoppel_setting(<NAME> <default> <help>): ZOPPEL_<NAME>, which takes its default while it is left empty.
# The default stays out of the cache, so that it follows the settings it is made from when they change.
function(zoppel_setting name default help)
    set(ZOPPEL_${name} "" CACHE STRING "${help}")
    set(value "${ZOPPEL_${name}}")
    if("${value}" STREQUAL "")
        set(value "${default}")
    endif()
    set(ZOPPEL_${name} "${value}" PARENT_SCOPE)
    set_property(GLOBAL APPEND PROPERTY ZOPPEL_SETTINGS ${name})
endfunction()

# A web address that the game may open: http or https, a host name with perhaps a port, then a path, query or
# fragment of the characters that an address may hold unescaped. No quotes, spaces, backslashes or controls.
set(zoppel_address_pattern
    "^https?://[A-Za-z0-9]([-A-Za-z0-9.]*[A-Za-z0-9])?(:[0-9]+)?([/?#][-A-Za-z0-9._~:/?#@!$&'()*+,;=%]*)?$")

# Refuses a setting that is not such an address, with one line that names it.
function(zoppel_check_link name)
    if(NOT "${ZOPPEL_${name}}" MATCHES "${zoppel_address_pattern}")
        message(FATAL_ERROR "ZOPPEL_${name} is not a plain http or https address")
    endif()
endfunction()

# zoppel_link(<NAME> <default> <help>): a setting that holds a web address.
function(zoppel_link name default help)
    zoppel_setting(${name} "${default}" "${help}")
    zoppel_check_link(${name})
    set(ZOPPEL_${name} "${ZOPPEL_${name}}" PARENT_SCOPE)
endfunction()

# zoppel_site(<NAME> <default> <help>): a link that paths are added to, hence without a closing slash.
function(zoppel_site name default help)
    zoppel_setting(${name} "${default}" "${help}")
    string(REGEX REPLACE "/+$" "" ZOPPEL_${name} "${ZOPPEL_${name}}")
    zoppel_check_link(${name})
    set(ZOPPEL_${name} "${ZOPPEL_${name}}" PARENT_SCOPE)
endfunction()

# zoppel_settings_header(<template> <output>): fills in the template's @ZOPPEL_<NAME>@ with each setting as a C++
# string literal. Every byte is written as an escape, so that no value can end its string, whatever it holds.
function(zoppel_settings_header template output)
    get_property(names GLOBAL PROPERTY ZOPPEL_SETTINGS)
    foreach(name IN LISTS names)
        string(HEX "${ZOPPEL_${name}}" bytes)
        string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${bytes}")
        set(ZOPPEL_${name} "\"${escaped}\"")
    endforeach()
    configure_file(${template} ${output} @ONLY)
endfunction()

zoppel_setting(PLATFORM android "The store that the build is for: android (default), ios or amz")
if(ZOPPEL_PLATFORM STREQUAL "android")
    set(platform_portal GP)
elseif(ZOPPEL_PLATFORM STREQUAL "ios")
    set(platform_portal APPS)
elseif(ZOPPEL_PLATFORM STREQUAL "amz")
    set(platform_portal AZS)
else()
    message(FATAL_ERROR "ZOPPEL_PLATFORM is \"${ZOPPEL_PLATFORM}\"; it must be android, ios or amz")
endif()

zoppel_setting(PORTAL ${platform_portal} "The set of links: WRG, QVG, GP, APPS or AZS (default: the platform's)")
if(NOT ZOPPEL_PORTAL MATCHES "^(WRG|QVG|GP|APPS|AZS)$")
    message(FATAL_ERROR "ZOPPEL_PORTAL is \"${ZOPPEL_PORTAL}\"; it must be WRG, QVG, GP, APPS or AZS")
endif()

zoppel_setting(ANALYTICS_PROPERTY "" "The property that an analytics client is given (default: none)")

zoppel_site(FAMILY_SITE https://www.babypemmi.example "The product family's website")
zoppel_site(MAKER_SITE https://games.orvane.example "The maker's games website")
zoppel_site(CORPORATE_SITE https://www.orvane.example "The maker's corporate website")
zoppel_site(GP_STORE https://android-store.example "The Google Play store")
zoppel_site(APPS_STORE https://ios-store.example "Apple's App Store")
zoppel_site(AZS_STORE https://amz-store.example "Amazon's Appstore")

zoppel_site(WRG_LOGO "${ZOPPEL_MAKER_SITE}" "Behind the logo under WRG")
zoppel_link(WRG_MORE "${ZOPPEL_MAKER_SITE}/games/baby-pemmi-games.html" "More games under WRG")
zoppel_link(WRG_ADD_GAMES "${ZOPPEL_MAKER_SITE}/download-baby-games/" "The download page under WRG")
zoppel_link(WRG_FB_LOGO https://social.example/orvanegames "The Facebook page under WRG")

zoppel_site(QVG_LOGO "${ZOPPEL_FAMILY_SITE}" "Behind the logo under QVG and in the three stores")
zoppel_link(QVG_ADD_GAMES "${ZOPPEL_FAMILY_SITE}/download-baby-pemmi-games/" "The download page under QVG")
zoppel_link(QVG_FB_LOGO https://social.example/babypemmi "The Facebook page under QVG")

zoppel_link(GP_MORE "${ZOPPEL_GP_STORE}/store/apps/developer?id=Orvane" "More games under GP")
zoppel_link(APPS_MORE "${ZOPPEL_APPS_STORE}/developer/orvane/id1000" "More games under APPS")
zoppel_link(AZS_MORE "${ZOPPEL_AZS_STORE}/s?_encoding=UTF8&field-brandtextbin=Orvane&node=1000"
               "More games under AZS")
