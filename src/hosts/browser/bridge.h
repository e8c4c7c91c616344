#pragma once

#include <cstdint>

// What the page does for the game. bridge.js passes each call on to the scripts in site/.
extern "C" {

void page_expect_sheet(const char* name);
void page_expect_effect(const char* name);

int page_sheet_width(const char* name);
int page_sheet_height(const char* name);
// Copies the sheet out as 0xAARRGGBB, and forgets it.
void page_take_sheet(const char* name, std::uint32_t* pixels);
void page_place_picture(int left, int top, int width, int height);
void page_show_picture(const std::uint32_t* pixels);
void page_set_smooth(bool smooth);
void page_keep_awake();
void page_open_url(const char* url);

void page_select_ambient_mode();
int page_load_sound(const char* name);
void page_play_effect(int effect, double volume);
void page_set_effect_volume(double volume);
void page_stop_effect();
void page_play_music(int sound, bool loop);
void page_set_music_volume(double volume);
void page_stop_music();

// The text, for the caller to free. Null if there is none, or if storage is `denied`.
char* page_storage_read(const char* name, bool* denied);
bool page_storage_write(const char* name, const char* text);
void page_storage_remove(const char* name);
}
