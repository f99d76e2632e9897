#pragma once
// Reads an offline simulation table straight into its record: the stand-in answers that the game uses
// in place of the server's ("RewardVideoCheckBackSimulation" into RewardVideoCheckBack, and so on).
// Kept apart from ConfigTable.h because it brings in the JSON mapper and with it the JSON library.

#include <stdexcept>
#include <string>
#include <string_view>

#include "model/Json.h"
#include "persistence/ConfigTable.h"

namespace ReadConfigurationTable {

/// The record T of the simulation table at `simulatedData`: its text from the loader, the DES layer
/// taken off with the layer key (a table with an AES layer as well does not read), then mapped
/// leniently by member name. Throws ResourceMissing for a missing table, Crypto::CipherError or
/// std::invalid_argument for a damaged layer, std::invalid_argument for text that maps to no record.
template <class T>
T ConfigurationTable2Json(std::string_view simulatedData) {
    auto record = JsonReaderUtil::JsonToData<T>(SimulationJson(LoadTableText(simulatedData)));
    if (!record) throw std::invalid_argument("the table " + std::string(simulatedData) + " holds no record");
    return std::move(*record);
}

}  // namespace ReadConfigurationTable
