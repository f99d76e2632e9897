#pragma once
// The renewal prompt's record: which day buckets were renewed, and what to do once the player has
// read it (open the piece wheel, when the prompt came from a reward). It is the reward dispatcher's
// record, so that the store and the reward follow-up open the prompt with one type.

#include "economy/reward/RewardADData.h"

using PRefreshData = RewardADData::PRefreshData;
