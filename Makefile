# The commands of everyday work. Each installs the Debian packages that it needs and lacks.

BUILD_PACKAGES := g++ cmake ninja-build pkg-config libsdl2-dev libopenal-dev libstb-dev librsvg2-dev libcairo2-dev \
	libwebp-dev libpugixml-dev fontconfig fonts-quicksand nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev \
	libbenchmark-dev libgl1-mesa-dri xdg-utils libx11-dev libxtst-dev
TEST_PACKAGES := xvfb xauth xdotool x11-apps x11-utils
LINT_PACKAGES := clang-format clang-tidy

# Build settings, for instance: make run SETTINGS=-DZOPPEL_PLATFORM=ios
SETTINGS :=
# How many seeds `make soak` plays each level with.
SEEDS := 1000

JOBS := $(shell nproc)
SOURCES = $(shell find src tools tests -name node_modules -prune -o -name '*.[ch]pp' -print)

.PHONY: run game art configure everything sanitized test soak bench sounds replays format lint clean
.DEFAULT_GOAL := game

run: game
	build/zoppel

game: configure
	cmake --build build --target zoppel zoppel-drive

art: configure
	cmake --build build --target art

everything: configure
	cmake --build build

configure:
	@tools/need-packages $(BUILD_PACKAGES)
	@cmake -S . -B build -G Ninja --log-level=WARNING $(SETTINGS)

sanitized: art
	@cmake -S . -B build/sanitized -G Ninja --log-level=WARNING -DZOPPEL_SANITIZE=ON -DZOPPEL_BAKED_ART=$(CURDIR)/build/assets/art

test: everything sanitized
	@tools/need-packages $(TEST_PACKAGES)
	ctest --test-dir build -j$(JOBS) --output-on-failure --progress
	cmake --build build/sanitized
	ctest --test-dir build/sanitized -j$(JOBS) --output-on-failure --progress --label-exclude window

soak: sanitized
	cmake --build build/sanitized --target zoppel-soak
	build/sanitized/zoppel-soak --seeds $(SEEDS) --jobs $(JOBS)

# Each part runs whatever the one before it found, so that one run gives every figure beside its floor.
bench: everything
	@tools/need-packages $(TEST_PACKAGES)
	-build/zoppel-bench
	-xvfb-run -a -s '-screen 0 1280x800x24' build/zoppel-bench-window
	-xvfb-run -a -s '-screen 0 1280x800x24' build/zoppel-bench-draw
	-$(MAKE) --no-print-directory bench-web

sounds:
	tools/sound/render

replays: configure
	cmake --build build --target zoppel-replay
	build/zoppel-replay

format:
	@tools/need-packages clang-format
	@clang-format -i $(SOURCES)

lint: configure
	@tools/need-packages $(LINT_PACKAGES)
	@clang-format --dry-run --Werror $(SOURCES)
	@# Headers of the project's own, also as each floor sees them, but not the ones that the build generates.
	run-clang-tidy -quiet -p build -j$(JOBS) -header-filter='^$(CURDIR)/(src|tools|build/fences)/' '$(CURDIR)/(src|tools)/'

clean:
	rm -rf build

-include web.mk
