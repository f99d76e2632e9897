#pragma once
// The launch configuration record and the enumerations it names, with the player and game-configuration
// records that Global holds; they are the model row's.

#include "model/AppEnums.h"
#include "model/GameConfig.h"
#include "model/GameConfigSheet.h"
#include "model/UserData.h"
