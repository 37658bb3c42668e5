#!/usr/bin/env bash
# Plants includes in a scratch tree, one per rule, and expects the layer check to fail naming exactly
# the upward ones by file:line, and to pass once they are gone.
set -euo pipefail
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
plant() { mkdir -p "$tree/$(dirname "$1")"; printf '%s\n' "${@:2}" >"$tree/$1"; }
plant engine/core/World.h '#include <string>' '#include "engine/scene/Scene.h"' '#include "game/data/GameData.h"'
plant engine/ui/Label.cpp '#include "app/RunFlags.h"'
plant game/data/GameData.cpp '#include "engine/store/Prefs.h"' '#include "services/ZS_GameService.h"'
plant services/ZS_AdsController.cpp '#include "game/data/GameData.h"' '#include "game/progress/LevelResult.h"'
plant services/ZS_ConfigValues.h '#include "channel/PerchInterface.h"'
plant channel/FirstIn.cpp '#include "game/data/Keyname.h"' '#  include "game/screens/Splash.h"'
plant game/run/LevelManager.cpp '#include "services/ZS_GameService.h"' '#include "channel/SDKManager.h"' \
  '#include "app/StateDump.h"'
plant app/main.cpp '#include "game/run/Player.h"'

expected="channel/FirstIn.cpp:2
engine/core/World.h:3
engine/ui/Label.cpp:1
game/data/GameData.cpp:2
game/run/LevelManager.cpp:3
services/ZS_AdsController.cpp:2
services/ZS_ConfigValues.h:1"
if output="$("$check" "$tree")"; then
  echo "the check passed a tree with upward includes:"; echo "$output"; exit 1
fi
named="$(grep -o '^[^: ]*:[0-9]*' <<<"$output")"
if [[ "$named" != "$expected" ]]; then
  echo "the check named:"; echo "$named"; echo "instead of:"; echo "$expected"; exit 1
fi
grep -q '^services/ZS_AdsController.cpp:2: includes game/progress/LevelResult.h: services may include only itself and the layers below it (engine, game data), not game$' <<<"$output" || {
  echo "the rule is missing from the line:"; echo "$output"; exit 1; }

for file in channel/FirstIn.cpp engine/core/World.h engine/ui/Label.cpp game/data/GameData.cpp \
  game/run/LevelManager.cpp services/ZS_AdsController.cpp services/ZS_ConfigValues.h; do
  sed -i '$d' "$tree/$file"
done
"$check" "$tree"
