# The game for browsers: `make web` builds the folder build/web, `make serve` serves it, `make test-web` plays it in
# a browser that poses as a phone. The browser build borrows the pictures that the desktop build has baked.

WEB_PACKAGES := emscripten
WEB_TEST_PACKAGES := chromium chromium-driver
WEB_PORT := 8090
# Where `make serve` listens: this machine alone, unless a tablet on the network is to reach it (WEB_HOST=0.0.0.0).
WEB_HOST := 127.0.0.1

.PHONY: web serve test-web

web: art
	@tools/need-packages $(WEB_PACKAGES)
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build/emscripten -G Ninja --log-level=WARNING \
		-DZOPPEL_BAKED_ART=$(CURDIR)/build/assets/art -DZOPPEL_WEB_SITE=$(CURDIR)/build/web $(SETTINGS) >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build build/emscripten --target zoppel

serve: web
	node src/platform/web/serve.mjs build/web $(WEB_PORT) $(WEB_HOST)

test-web: web
	@tools/need-packages $(WEB_TEST_PACKAGES)
	@command -v npm >/dev/null || tools/need-packages npm
	@cd tests/web && npm ci --no-audit --no-fund --silent
	ZOPPEL_WEB_SITE=$(CURDIR)/build/web node --test tests/web/
