# The two commands: `make run` and `make test`. Both install what is missing
# (Debian packages, as root or through sudo), then build.
#
#   make run       only what running needs (the program, its content, ITALIA.MID), then starts it
#   make test      everything, warnings as errors, then the whole test suite
#   make install   the program under PREFIX (default /usr/local); DESTDIR is honoured
#   make package   the Debian package, olio_<version>_<arch>.deb, in $(RUN_DIR)

BUILD_DIR ?= build/release
RUN_DIR ?= build/run
PREFIX ?= /usr/local
DESTDIR ?=
JOBS ?= $(shell nproc)

# The user's build: no tests, no benchmarks, and a new compiler's warnings stay warnings.
CONFIGURE_RUN = cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DOLIO_BUILD_TESTS=OFF -DOLIO_BUILD_BENCH=OFF -DOLIO_WARNINGS_AS_ERRORS=OFF > /dev/null

.PHONY: run test build program install package deps clean

deps:
	@bash tools/install-deps.sh test

build: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DOLIO_WARNINGS_AS_ERRORS=ON > /dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

program:
	@bash tools/install-deps.sh run
	@$(CONFIGURE_RUN)
	@cmake --build $(RUN_DIR) -j $(JOBS) --target olio anthem_file

run: program
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "There is no display to open the program's window on."; \
	  echo "Run it on a desktop session, or under a virtual display:"; \
	  echo "  xvfb-run -a -s '-screen 0 800x600x24' $(RUN_DIR)/olio   (xvfb-run: apt-get install xvfb)"; \
	else \
	  $(RUN_DIR)/olio; \
	fi

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

install:
	@bash tools/install-deps.sh run
	@$(CONFIGURE_RUN)
	@cmake --build $(RUN_DIR) -j $(JOBS) --target olio_installable
	@DESTDIR="$(DESTDIR)" cmake --install $(RUN_DIR) --prefix "$(PREFIX)"

package:
	@bash tools/install-deps.sh package
	@$(CONFIGURE_RUN)
	@cmake --build $(RUN_DIR) -j $(JOBS) --target olio_installable
	@cd $(RUN_DIR) && cpack

clean:
	rm -rf build
