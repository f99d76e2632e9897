#pragma once
// The game's sounds by name. Each value's name is the name of its clip in the resource folder
// "Audio" (`UIAduio::UI_BtnClick` plays "Audio/UI_BtnClick"); `GameAudio::Null` stands for no sound.

#include <concepts>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

BOOST_DEFINE_ENUM_CLASS(BGAudio, BGM)
// UIAduio: the sounds of the interface (the spelling is the game's own).
BOOST_DEFINE_ENUM_CLASS(UIAduio, UI_Feed, UI_BubbleClick, UI_ClickTigerRed, UI_AccelFood, UI_BtnClick,
                        UI_GameReward, CloseBtn, OpenBtn)
BOOST_DEFINE_ENUM_CLASS(GameAudio, Null, Reward_Over, PaoPao, GrowUp, NorTable, RewardRed, Enter_Hunger_State,
                        QuickEat, ChipTable, DWWBubble, FarmNewCows, Checkout, ResourcesUI)

template <class E>
concept SoundName = std::same_as<E, BGAudio> || std::same_as<E, UIAduio> || std::same_as<E, GameAudio>;

/// The clip name of a sound ("UI_BtnClick").
template <SoundName E>
std::string_view ClipName(E sound) {
    return boost::describe::enum_to_string(sound, "");
}
