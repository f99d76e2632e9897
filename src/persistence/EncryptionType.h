#pragma once
// Which cipher a layer of an enciphered text uses; also picks the key that GlobalGameData hands out.

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(EncryptionType, AES, DES)
