# Sourced by the build scripts: when ccache is there (scripts/setup installs it), compiles go
# through it, keyed on paths relative to the checkout, so every clone and worktree on this machine
# shares one cache and a fresh clone builds from it in a fraction of the time. Adds the CMake
# flags to the array named by $1.
if command -v ccache > /dev/null; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  declare -n _cache_flags="$1"
  _cache_flags+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  unset -n _cache_flags
fi
