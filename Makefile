# Front door for the usual tasks; every target installs missing Debian packages first.
.PHONY: deps build run linespec test test-asan fuzz bench install uninstall web web-run test-web bench-web clean

FUZZ_SECONDS ?= 30
PREFIX ?= $(HOME)/.local

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default

run: build
	@build/default/bin/planespec

linespec: build
	@build/default/bin/linespec

test: build
	@ctest --preset default

test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@scripts/check-fuzz-runner
	@scripts/run-fuzzers $(FUZZ_SECONDS)

bench: build
	@scripts/run-benchmarks

# The programs, their library, samples, desktop entries, icons and man pages.
install: build
	@scripts/install-lumira "$(PREFIX)" build/default

uninstall:
	@scripts/uninstall-lumira "$(PREFIX)" build/default

# The browser build (build/web/bin), served on 127.0.0.1, and its test in headless Chromium.
web: build
	@scripts/build-web

web-run: web
	@scripts/serve-web

test-web: web
	@scripts/test-web

bench-web: build
	@scripts/bench-web

clean:
	rm -rf build
