#pragma once
// Command numbers of the framed socket protocol, and its two plain records. The numbers are on the
// wire as little-endian int32 right after each frame's length.

#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

enum class Protocol : std::int32_t {
    LoginCMD = 100,
    OtherLoginCMD = 101,
    RegisterCMD = 102,
    AsycPlayersCMD = 103,  // players' states kept in step (a-sync)
    LogOffCMD = 105,
    ChatCMD = 202,
    PlayerMoveCMD = 301,
    PlayerFireCMD = 302,
    HeadRotateCMD = 303,
    UserSkillCMD = 304,
    MessageCMD = 410,
};
BOOST_DESCRIBE_ENUM(Protocol, LoginCMD, OtherLoginCMD, RegisterCMD, AsycPlayersCMD, LogOffCMD, ChatCMD,
                    PlayerMoveCMD, PlayerFireCMD, HeadRotateCMD, UserSkillCMD, MessageCMD)

/// A player's account as the protocol sends it.
struct Account {
    std::string username;
    std::string password;
    std::string born;
};
BOOST_DESCRIBE_STRUCT(Account, (), (username, password, born))

/// One chat line.
struct Message {
    std::string username;
    std::string msg;
    std::string time;
};
BOOST_DESCRIBE_STRUCT(Message, (), (username, msg, time))
