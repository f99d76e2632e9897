#pragma once
// Keys of the tests' own, so that no test depends on the build's settings file.

#include "persistence/GlobalGameData.h"

inline GameSettings TestSettings() {
    GameSettings settings;
    settings.dataKey = "q3Vb8nPxLm2TzR7wYc5dKf1hJs9gAe4u";  // Base64 of 24 bytes
    settings.layerKey = "Lay3rK8y";
    settings.desBase64Key = "b64Key01";
    settings.desBase64IV = "b64Vec02";
    settings.testKey = "testKey8";
    settings.sign = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
    settings.scrambleChunks = {{0, 2}, {2, 3}, {5, 4}, {9, 3}, {12, 0}};
    settings.scrambleLetters = "QWERTYUIOPASDFGHJKLZXCVBNMqwertyuiopasdfghjklzxcvbnm";
    return settings;
}
