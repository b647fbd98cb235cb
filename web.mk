# The game for browsers: `make web` builds the folder build/web, `make serve` serves it, `make test-web` plays it in
# a browser that poses as a phone. The browser build borrows the pictures that the desktop build has baked.

WEB_PACKAGES := emscripten brotli
# What a server may send compressed; the pictures and the sounds are compressed in their own formats already.
WEB_COMPRESSED := index.html zoppel.js zoppel.wasm
WEB_TEST_PACKAGES := chromium chromium-driver
WEB_PORT := 8090
# Where `make serve` listens: this machine alone, unless a tablet on the network is to reach it (WEB_HOST=0.0.0.0).
WEB_HOST := 127.0.0.1

.PHONY: web serve test-web bench-web web-test-tools

web: art
	@tools/need-packages $(WEB_PACKAGES)
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build/emscripten -G Ninja --log-level=WARNING \
		-DZOPPEL_BAKED_ART=$(CURDIR)/build/assets/art -DZOPPEL_WEB_SITE=$(CURDIR)/build/web $(SETTINGS) >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build build/emscripten --target zoppel -j$(JOBS)
	@cd build/web && for file in $(WEB_COMPRESSED); do gzip -9 -n -k -f $$file && brotli -q 11 -k -f $$file; done

serve: web
	node src/platform/web/serve.mjs build/web $(WEB_PORT) $(WEB_HOST)

web-test-tools:
	@tools/need-packages $(WEB_TEST_PACKAGES)
	@command -v npm >/dev/null || tools/need-packages npm
	@cd tests/web && npm ci --no-audit --no-fund --silent

test-web: web web-test-tools
	ZOPPEL_WEB_SITE=$(CURDIR)/build/web node --test tests/web/

# The page's share of a core beside a bare canvas page's, and the start button over a slow link.
bench-web: web web-test-tools
	ZOPPEL_WEB_SITE=$(CURDIR)/build/web node tests/web/bench.mjs
