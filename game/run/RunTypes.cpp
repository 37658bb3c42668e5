/*
 * Enters the run's types into the reflection registry, each under a string name. Components go
 * through Register and plain data structs through RegisterRecord.
 */
#include "game/run/RunTypes.h"

#include "engine/assets/Reflection.h"
#include "game/run/CameraAnimation.h"
#include "game/run/CameraFollow.h"
#include "game/run/CharacterConfig.h"
#include "game/run/CountDownProcessing.h"
#include "game/run/DestroyOnFirstTap.h"
#include "game/run/EndStair.h"
#include "game/run/EndStairCreator.h"
#include "game/run/Level.h"
#include "game/run/LevelManager.h"
#include "game/run/MagnetController.h"
#include "game/run/MapColorController.h"
#include "game/run/MoveHorizontal.h"
#include "game/run/Player.h"
#include "game/run/PowerTimer.h"
#include "game/run/RadiusMoving.h"
#include "game/run/RotateCube.h"
#include "game/run/RotateMovement.h"
#include "game/run/UpDownCube.h"
#include "game/run/Way.h"

namespace game {

// A new component needs a line here as well as its own Reflect method. The string is the key it is
// registered under, separate from the C++ name, so data that refers to a type by that key has to
// change along with it.
void RegisterRunTypes(engine::Reflection& types) {
    types.Register<LevelManager>("LevelManager");
    types.Register<Way>("Way");
    types.Register<Level>("Level");
    types.Register<DestroyOnFirstTap>("DestroyOnFirstTap");
    types.Register<Player>("Player");
    types.Register<EndStair>("EndStair");
    types.Register<EndStairCreator>("EndStairCreator");

    types.Register<CountDownProcessing>("CountDownProcessing");
    types.Register<PowerTimer>("PowerTimer");
    types.Register<MagnetController>("MagnetController");

    types.RegisterRecord<CameraConfig>("CameraConfig");
    types.Register<CameraAnimation>("CameraAnimation");
    types.Register<CameraFollow>("CameraFollow");

    types.Register<MoveHorizontal>("MoveHorizontal");
    types.Register<UpDownCube>("UpDownCube");
    types.Register<RadiusMoving>("RadiusMoving");
    types.Register<RotateCube>("RotateCube");
    types.Register<RotateMovement>("RotateMovement");
    // A record because it is a plain struct, not a Component. Its header is not included by name
    // above; it arrives through one of the other headers.
    types.RegisterRecord<MapColorScriptable>("MapColorScriptable");
    types.Register<MapColorController>("MapColorController");
    types.Register<CharacterConfig>("CharacterConfig");
}

}  // namespace game
