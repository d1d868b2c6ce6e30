# Shared by the scripts: installs what is missing, and builds. Everything here
# writes to standard error and leaves standard input alone, for the driver.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
  echo "error: $*" >&2
  exit 1
}

# install_packages <package>...
install_packages() {
  local package missing=() as_root=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == \
      installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  command -v apt-get >/dev/null ||
    fail "there is no apt here to install: ${missing[*]}
Install their equivalents yourself, and set MLIR_DIR to the lib/cmake/mlir
folder of an MLIR 22."
  if ((EUID != 0)); then
    command -v sudo >/dev/null ||
      fail "installing these packages needs root or sudo: ${missing[*]}"
    as_root=(sudo)
  fi

  echo "Installing missing packages: ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq </dev/null >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    --no-install-recommends "${missing[@]}" </dev/null >&2
}

install_build_packages() {
  local packages=(g++ cmake ninja-build python3 libgtest-dev)
  if [[ -z ${MLIR_DIR:-} ]]; then
    packages+=(libmlir-22-dev mlir-22-tools llvm-22-dev llvm-22-tools)
  elif ! command -v apt-get >/dev/null; then
    # Whoever brings an MLIR to a system without apt brings the tools too.
    return 0
  fi
  install_packages "${packages[@]}"
}

# build <folder> <target> [<cmake option>...]
build() (
  # One build at a time, even for `scripts/run ... | scripts/run ...`.
  exec 9<"$root"
  flock 9

  local folder=$root/$1 target=$2
  shift 2
  install_build_packages
  if [[ -n ${MLIR_DIR:-} ]]; then
    set -- "-DMLIR_DIR=$MLIR_DIR" "$@"
  fi
  if (($#)) || [[ ! -f $folder/build.ninja ]]; then
    cmake -S "$root" -B "$folder" -G Ninja "$@" </dev/null >&2
  fi
  cmake --build "$folder" --target "$target" </dev/null >&2
)

# run_tests <folder>
run_tests() {
  ctest --test-dir "$root/$1" --parallel "$(nproc)" --output-on-failure \
    --no-tests=error
}
