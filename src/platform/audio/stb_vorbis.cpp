// The Ogg Vorbis decoder itself, for builds that have no system library of it (the browser's).
#include <stb_vorbis.h>
