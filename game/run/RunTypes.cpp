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
#include "game/screens/PopupAnimation.h"

namespace game {

namespace {

void RegisterLevelTypes(engine::Reflection& types) {
    types.Register<LevelManager>("LevelManager")
        .Field("sortLevelConfig", &LevelManager::sortLevelConfig)
        .Field("sortLevelsStairStepConfig", &LevelManager::sortLevelsStairStepConfig)
        .Field("shopPriceCharacter", &LevelManager::shopPriceCharacter)
        .Field("shopPriceBackground", &LevelManager::shopPriceBackground)
        .Field("objPopupRate", &LevelManager::objPopupRate)
        .Field("objButtonRate", &LevelManager::objButtonRate)
        .Field("objPopupDaily", &LevelManager::objPopupDaily)
        .Field("isMapGenerating", &LevelManager::isMapGenerating)
        .Field("showRateLevel", &LevelManager::showRateLevel);
    types.Register<Way>("Way").Field("listPoints", &Way::listPoints);
    types.Register<Level>("Level")
        .Field("player", &Level::player)
        .Field("winFz", &Level::winFz)
        .Field("target", &Level::target)
        .Field("duration", &Level::duration)
        .Field("ways", &Level::ways)
        .Field("points", &Level::points)
        .Field("cameraPath", &Level::cameraPath)
        .Field("stairStep", &Level::stairStep);
    types.Register<DestroyOnFirstTap>("DestroyOnFirstTap")
        .Field("popupUpgrades", &DestroyOnFirstTap::popupUpgrades)
        .Field("destroyObjectsOnStart", &DestroyOnFirstTap::destroyObjectsOnStart)
        .Handler("DisableHighlight", &DestroyOnFirstTap::DisableHighlight);
    types.Register<Player>("Player")
        .Field("objStair", &Player::objStair)
        .Field("objMagnetController", &Player::objMagnetController)
        .Field("jumpSpeed", &Player::jumpSpeed)
        .Field("fallSpeed", &Player::fallSpeed)
        .Field("stairTimeStep", &Player::stairTimeStep);
    types.Register<EndStair>("EndStair")
        .Field("textValue", &EndStair::textValue)
        .Field("textValue2", &EndStair::textValue2)
        .Field("value", &EndStair::value)
        .Field("isMax", &EndStair::isMax);
    types.Register<EndStairCreator>("EndStairCreator")
        .Field("endStairTemplate", &EndStairCreator::endStairTemplate)
        .Field("stairCount", &EndStairCreator::stairCount)
        .Field("spacingHorizontal", &EndStairCreator::spacingHorizontal)
        .Field("spacingVertical", &EndStairCreator::spacingVertical)
        .Field("bottomPadding", &EndStairCreator::bottomPadding);
}

void RegisterPowerUpTypes(engine::Reflection& types) {
    types.Register<CountDownProcessing>("CountDownProcessing")
        .Field("imgValue", &CountDownProcessing::imgValue)
        .Field("timeStep", &CountDownProcessing::timeStep)
        .Field("bg", &CountDownProcessing::bg);
    types.Register<PowerTimer>("PowerTimer")
        .Field("powerIcon", &PowerTimer::powerIcon)
        .Field("countDown", &PowerTimer::countDown);
    types.Register<MagnetController>("MagnetController");
}

void RegisterCameraTypes(engine::Reflection& types) {
    types.RegisterEnum<CameraState>({{"play", CameraState::play},
                                     {"character", CameraState::character},
                                     {"background", CameraState::background}});
    types.RegisterRecord<CameraConfig>("CameraConfig")
        .Field("position", &CameraConfig::position)
        .Field("rotation", &CameraConfig::rotation);
    types.Register<CameraAnimation>("CameraAnimation")
        .Field("currentState", &CameraAnimation::currentState)
        .Field("cameraConfigs", &CameraAnimation::cameraConfigs);
    types.Register<CameraFollow>("CameraFollow")
        .Field("Target", &CameraFollow::Target)
        .Field("camTransform", &CameraFollow::camTransform)
        .Field("SmoothTime", &CameraFollow::SmoothTime);
}

void RegisterPropTypes(engine::Reflection& types) {
    types.Register<MoveHorizontal>("MoveHorizontal").Field("moveSpaceX", &MoveHorizontal::moveSpaceX);
    types.Register<UpDownCube>("UpDownCube")
        .Field("timeMoving", &UpDownCube::timeMoving)
        .Field("moveSpaceY", &UpDownCube::moveSpaceY);
    types.Register<RadiusMoving>("RadiusMoving")
        .Field("rotateSpeed", &RadiusMoving::rotateSpeed)
        .Field("movingSpeed", &RadiusMoving::movingSpeed);
    types.Register<RotateCube>("RotateCube").Field("rotateSpeed", &RotateCube::rotateSpeed);
    types.Register<RotateMovement>("RotateMovement").Field("playerRigibody", &RotateMovement::playerRigibody);
    types.RegisterRecord<MapColorScriptable>("MapColorScriptable")
        .Field("listWallColors", &MapColorScriptable::listWallColors)
        .Field("listLandMainColor", &MapColorScriptable::listLandMainColor)
        .Field("listLandHighlightColor", &MapColorScriptable::listLandHighlightColor)
        .Field("listLandRimColor", &MapColorScriptable::listLandRimColor);
    types.Register<MapColorController>("MapColorController")
        .Field("mapColorConfig", &MapColorController::mapColorConfig)
        .Field("landMaterial", &MapColorController::landMaterial)
        .Field("wallMaterial", &MapColorController::wallMaterial);
    types.Register<CharacterConfig>("CharacterConfig")
        .Field("winOffsetPositionY", &CharacterConfig::winOffsetPositionY);
}

}  // namespace

void RegisterRunTypes(engine::Reflection& types) {
    RegisterLevelTypes(types);
    RegisterPowerUpTypes(types);
    RegisterCameraTypes(types);
    RegisterPropTypes(types);
}

}  // namespace game
