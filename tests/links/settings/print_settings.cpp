// Prints every build setting that the header holds, byte by byte in hexadecimal, one a line.
#include <cstdio>

#include "links/settings.hpp"

int main() {
    using namespace zoppel::settings;
    for (const std::string_view value :
         {kPlatform, kPortal, kAnalyticsProperty, kFamilySite, kMakerSite, kCorporateSite, kGPStore, kAPPSStore,
          kAZSStore, kWRGLogo, kWRGMore, kWRGAddGames, kWRGFBLogo, kQVGLogo, kQVGAddGames, kQVGFBLogo, kGPMore,
          kAPPSMore, kAZSMore}) {
        for (const char byte : value) std::printf("%02x", static_cast<unsigned char>(byte));
        std::printf("\n");
    }
}
