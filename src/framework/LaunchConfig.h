#pragma once
// The launch record of a build: config/launch.json with an optional file laid over it, read once at
// start-up and copied into Global before any manager is made.

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "framework/LaunchRecords.h"

/// The first scene's holder of the launch record.
class LaunchConfig : public engine::Component {
public:
    GameConfig gameConfig;

    /// The outcome of reading the record: the record, or one line saying what is wrong.
    struct Read {
        std::optional<GameConfig> config;
        std::string error;
    };

    /// Reads config/launch.json from the assets and lays the JSON object of `overlayFile` over it (an
    /// empty name: none). A field of the overlay replaces the same field; an unknown field, a value of
    /// the wrong kind, or a file that cannot be read or parsed is an error.
    static Read Load(const std::string& overlayFile = {});
    /// The same from texts (tests, and the overlay already in memory).
    static Read FromText(const std::string& base, const std::string& overlay = {});

    /// Copies the record into Global in launch order: the record itself, the copied switches, whether
    /// the game server is used (not in NoNet), then the build mode. The log switch, the sound switches
    /// from the preferences, the version and the life cycle's start are the launch's own steps.
    static void Apply(const GameConfig& config);  // reads the sound switches from the preferences
};
