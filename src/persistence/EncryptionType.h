#pragma once
// Which cipher a layer of an enciphered text uses; also picks the key that GlobalGameData hands out.

#include "model/AppEnums.h"
