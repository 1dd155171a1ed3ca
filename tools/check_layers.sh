#!/usr/bin/env bash
# Fails on an include that points down the list of layers, and on a library that has leaked out of the engine layer.
set -euo pipefail
cd "$(dirname "$0")/.."
read -ra layers < <(sed -n 's/^set(ZEPHYRUN_LAYERS \(.*\))$/\1/p' CMakeLists.txt)
status=0

# refuse REASON PATTERN GREP_ARGUMENT...
refuse() {
  local reason=$1 pattern=$2
  shift 2
  if grep -rnP "^#include $pattern" "$@"; then
    echo "error: $reason" >&2
    status=1
  fi
}

allowed=
for layer in "${layers[@]}"; do
  allowed+=${allowed:+|}$layer
  refuse "src/$layer may include only: ${allowed//|/, }" "\"(?!($allowed)/)" "src/$layer"
done

# The standard library's headers have neither a folder nor an extension.
library='<(?!glm/|fmt/)[^>]*[./]'
refuse "only .cpp files of src/platform may include a library" "$library" src/platform --include='*.h' --exclude='*_private.h'
refuse "a private header is for .cpp files" '".*_private\.h"' src --include='*.h'
refuse "a private header is for src/platform" '".*_private\.h"' src --exclude-dir=platform
refuse "the game sees only the standard library, GLM and fmt" "$library" src --exclude-dir=platform --exclude-dir=app
refuse "the back end shares no game code" '"(?!backend/)' backend
exit $status
