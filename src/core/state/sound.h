#pragma once

#include <array>
#include <string_view>

#include "platform/audio.h"

namespace vostrel {

// The sound effects.
enum Effect {
  se_hassya,         // the bow's twang
  se_jihanki,        // vending machine: a button
  se_jihanki2,       // back
  se_jihanki3,       // something done
  se_kemuri,         // a puff
  se_gatyakon,       // a clunk
  se_po,             // a blip
  se_nyu,            // something pops up
  se_hyun,           // a whoosh
  se_tekihassya,     // an enemy's shot
  se_tekihassya2,    // another
  se_basi,           // a thwack
  se_bo,             // a boom
  se_damage,         // the rabbit is hurt
  se_gasyan,         // a crash
  se_kaminariotosi,  // a thunderclap
  se_kaminari,       // a crackle
  se_kati,           // the stage is won
  se_lvup,           // a level is gained
  se_make,           // the stage is lost
  se_missle,         // a launch
  se_popin,          // a gift arrives
  se_popin2,         // this and the next two are spares
  se_zusan,
  se_gon,
  kEffectCount
};

constexpr std::array<std::string_view, kEffectCount> kEffectNames{
    "SE_hassya",        "SE_jihanki",  "SE_jihanki2", "SE_jihanki3", "SE_kemuri",
    "SE_gatyakon",      "SE_po",       "SE_nyu",      "SE_hyun",     "SE_tekihassya",
    "SE_tekihassya2",   "SE_basi",     "SE_bo",       "SE_damage",   "SE_gasyan",
    "SE_kaminariotosi", "SE_kaminari", "SE_kati",     "SE_lvup",     "SE_make",
    "SE_missle",        "SE_popin",    "SE_popin2",   "SE_zusan",    "SE_gon"};

// The tunes.
enum Music {
  bgm_bossman,
  bgm_daradara,
  bgm_mori,
  bgm_mountain,
  bgm_okirope,
  bgm_sinmiri,
  bgm_udon,
  bgm_beranda,
  bgm_koukasita,
  bgm_rabidan,
  bgm_sentau,
  kMusicCount,
  bgm_none = kMusicCount
};

constexpr std::array<std::string_view, kMusicCount> kMusicNames{
    "BGM_bossman", "BGM_daradara", "BGM_mori",      "BGM_mountain", "BGM_okirope", "BGM_sinmiri",
    "BGM_udon",    "BGM_beranda",  "BGM_koukasita", "BGM_rabidan",  "BGM_sentau"};

// Which volume slider the finger holds.
enum Slider { kNoSlider, sevolcatch, bgmvolcatch };

struct Sound {
  std::array<SoundId, kEffectCount> effects{};
  std::array<SoundId, kMusicCount> musics{};
  Music genbgm = bgm_none;  // the music that bgmplay last started
  int stcount = 0;          // recent sound starts; each frame takes one off
  Slider volcatch = kNoSlider;
};

}  // namespace vostrel
