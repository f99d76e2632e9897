#pragma once
// Enumerations of the build and launch settings: the build mode, where resources and the project
// record come from, the log file's naming and the two cipher kinds. Their numbers are what the launch
// record holds.

#include <boost/describe/enum.hpp>

/// Which game server the build talks to; NoNet answers from the simulation tables instead.
BOOST_DEFINE_ENUM_CLASS(DevelopType, Debug, Release, NoNet)

/// Which resource loader serves templates, texts and sprites: built-in resources, downloaded
/// resource bundles, or none.
BOOST_DEFINE_ENUM_CLASS(LoadType, Resources, ABRes, DateBase)

/// Where the hot start takes its files: the packaged folder or the downloaded cache.
BOOST_DEFINE_ENUM_CLASS(LoadLocation, Streaming, Cache)

/// How the project record is read: the enciphered JSON text, or the ready data asset.
BOOST_DEFINE_ENUM_CLASS(ReadIDType, JSON, ASSET)

/// The JSON reader and writer in use; there is only the one.
BOOST_DEFINE_ENUM_CLASS(JsonLoadType, Mapper)

/// How the log file is named: one file, or one per start named by the time.
BOOST_DEFINE_ENUM_CLASS(GLogType, Single, DateTimeNow)

/// The cipher of one layer of an enciphered text.
BOOST_DEFINE_ENUM_CLASS(EncryptionType, AES, DES)
