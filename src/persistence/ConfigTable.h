#pragma once
// How configuration texts are enciphered and read. Each text has a fixed stack of cipher layers, and
// some of them are applied only while the launch switch `LoadEncryptionData` is on. The build bakes
// plain JSON tables into these forms; the game peels the layers off again before mapping the JSON.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The layers of a configuration text, as they are read: DES first, then AES.
enum class TableLayers { Plain, Aes, DesAes, Des };

/// A text's layers, and whether they follow the launch switch or are always there.
struct TableForm {
    TableLayers layers = TableLayers::DesAes;
    bool switched = true;
};

namespace ConfigTable {

/// The form of the text at a resource path: the guide texts are AES only, always; the project record
/// both layers, always; the skill and task tables AES only and the level table both layers, each with
/// the switch; a simulation table (its name holds "Simulation") DES only, always. Any other table has
/// both layers with the switch, like the level table.
TableForm FormOf(std::string_view resourcePath);
/// The layers present given the switch.
TableLayers Applied(TableForm form, bool loadEncryptionData);

/// Wraps plain JSON in the layers: AES with the data key, then DES with the layer key. Throws
/// Crypto::CipherError when the keys do not work.
std::string Encipher(std::string_view json, TableLayers layers);
/// Takes the layers off. None when the AES layer does not decipher; a damaged DES layer throws
/// (Crypto::CipherError, or std::invalid_argument for text that is not hex).
std::optional<std::string> Decipher(std::string_view text, TableLayers layers);
/// The JSON of the text loaded from `resourcePath`.
std::optional<std::string> Read(std::string_view resourcePath, std::string_view text,
                                bool loadEncryptionData);

}  // namespace ConfigTable

namespace ReadConfigurationTable {

/// Loads the text at a resource path and hands it to `complete` before returning; throws when there is
/// none (ResourceMissing from the resource loader).
using TableLoader =
    std::function<void(std::string_view path, const std::function<void(const std::string&)>& complete)>;
/// Replaces how simulation tables are loaded (tests); an empty loader goes back to LoadManager.
void SetLoader(TableLoader loader);
/// The text of the table at `path`, through LoadManager::LoadConfig or the loader that replaced it.
/// Throws ResourceMissing when the loader hands back no text.
std::string LoadTableText(std::string_view path);

/// The JSON of a simulation table's text: DES with the layer key, always, and no AES layer.
std::string SimulationJson(std::string_view text);
// ConfigurationTable2Json<T>, which maps the table to a record, is in ConfigTableJson.h.

}  // namespace ReadConfigurationTable
