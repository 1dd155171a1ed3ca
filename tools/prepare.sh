# Shared by ./play, ./test and ./bench: installing what is missing, and building. Source it from the project's root.

# install_packages LIST...: installs those packages of the list files that this machine lacks.
install_packages() {
  local packages missing=() package sudo=()
  mapfile -t packages < <(grep -hv '^#' "$@")

  if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
    [[ -f build/build.ninja ]] && return
    echo "This isn't Debian 12, so nothing is installed for you. Zephyrun needs your system's equivalents of:"
    echo "${packages[*]}" | fold -sw 100
    command -v cmake ninja clang++-19 >/dev/null || exit 1
    return
  fi

  for package in "${packages[@]}"; do
    dpkg-query -Wf '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing the missing packages: ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]: configures on first use, then builds the targets, or everything.
build() {
  local preset=$1 folder=$2
  shift 2
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
  cmake --build "$folder" --parallel "$(nproc)" ${1:+--target "$@"}
}
