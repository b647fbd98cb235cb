# What a publisher chooses for a build, as in `cmake -B build -DZOPPEL_PLATFORM=ios`.
# The code reads these from "links/settings.hpp".

# zoppel_setting(<NAME> <default> <help>): ZOPPEL_<NAME>, which takes its default while it is left empty.
# The default stays out of the cache, so that it follows the settings it is made from when they change.
function(zoppel_setting name default help)
    set(ZOPPEL_${name} "" CACHE STRING "${help}")
    if("${ZOPPEL_${name}}" STREQUAL "")
        set(ZOPPEL_${name} "${default}" PARENT_SCOPE)
    endif()
endfunction()

# zoppel_site(<NAME> <default> <help>): a setting that paths are added to, hence without a closing slash.
function(zoppel_site name default help)
    zoppel_setting(${name} "${default}" "${help}")
    string(REGEX REPLACE "/+$" "" site "${ZOPPEL_${name}}")
    set(ZOPPEL_${name} "${site}" PARENT_SCOPE)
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
zoppel_setting(WRG_MORE "${ZOPPEL_MAKER_SITE}/games/baby-pemmi-games.html" "More games under WRG")
zoppel_setting(WRG_ADD_GAMES "${ZOPPEL_MAKER_SITE}/download-baby-games/" "The download page under WRG")
zoppel_setting(WRG_FB_LOGO https://social.example/orvanegames "The Facebook page under WRG")

zoppel_site(QVG_LOGO "${ZOPPEL_FAMILY_SITE}" "Behind the logo under QVG and in the three stores")
zoppel_setting(QVG_ADD_GAMES "${ZOPPEL_FAMILY_SITE}/download-baby-pemmi-games/" "The download page under QVG")
zoppel_setting(QVG_FB_LOGO https://social.example/babypemmi "The Facebook page under QVG")

zoppel_setting(GP_MORE "${ZOPPEL_GP_STORE}/store/apps/developer?id=Orvane" "More games under GP")
zoppel_setting(APPS_MORE "${ZOPPEL_APPS_STORE}/developer/orvane/id1000" "More games under APPS")
zoppel_setting(AZS_MORE "${ZOPPEL_AZS_STORE}/s?_encoding=UTF8&field-brandtextbin=Orvane&node=1000"
               "More games under AZS")
