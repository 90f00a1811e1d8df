# What ./play and ./check share. Source it with $root set to the project's folder.
# shellcheck shell=bash disable=SC2154

# Prints the packages of the given groups that are not installed.
missing_packages() {
  local group wanted
  wanted=$(for group; do sed -n "s/#.*//; s/^$group //p" "$root/scripts/packages.txt"; done | xargs -n 1)
  # shellcheck disable=SC2016,SC2086
  grep -vxFf <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
    sed -n 's/^installed //p') <<<"$wanted" || true
}

# Installs what is missing of the given groups.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the likes of scripts/packages.txt yourself if the build fails." >&2
    return
  fi
  local missing as_root=()
  mapfile -t missing < <(missing_packages "$@")
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "There is no sudo here: install them as root, then try again." >&2; exit 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update || echo "Going on with the package lists as they are." >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# One job for each core, as long as each has 600 MB of memory.
job_count() {
  local cores fitting
  cores=$(nproc)
  fitting=$(awk '/^MemAvailable:/ { print int($2 / 600000) }' /proc/meminfo)
  echo $((fitting < 1 ? 1 : fitting < cores ? fitting : cores))
}

configure() { cmake -S "$root" --preset release --log-level=WARNING "$@"; }

build() { cmake --build "$root/build" --parallel "$(job_count)" "$@"; }
