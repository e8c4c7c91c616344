// The functions of bridge.h. They only carry texts and pixels across; Module.page does the work.
mergeInto(LibraryManager.library, {
  page_expect_sheet: function (name) { Module.page.display.expect(UTF8ToString(name)); },
  page_expect_effect: function (name) { Module.page.speaker.expect(UTF8ToString(name)); },

  page_sheet_width: function (name) { return Module.page.display.sheet(UTF8ToString(name)).width; },
  page_sheet_height: function (name) { return Module.page.display.sheet(UTF8ToString(name)).height; },
  page_take_sheet: function (name, pixels) { Module.page.display.take(UTF8ToString(name), HEAPU32.subarray(pixels >> 2)); },
  page_place_picture: function (left, top, width, height) { Module.page.display.place(left, top, width, height); },
  page_show_picture: function (pixels) { Module.page.display.show(HEAPU32.subarray(pixels >> 2)); },
  page_set_smooth: function (smooth) { Module.page.display.setSmooth(Boolean(smooth)); },
  page_keep_awake: function () { Module.page.display.keepAwake(); },
  page_open_url: function (url) { window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer'); },

  page_select_ambient_mode: function () { Module.page.speaker.selectAmbientMode(); },
  page_load_sound: function (name) { return Module.page.speaker.register(UTF8ToString(name)); },
  page_play_effect: function (effect, volume) { Module.page.speaker.playEffect(effect, volume); },
  page_set_effect_volume: function (volume) { Module.page.speaker.setEffectVolume(volume); },
  page_stop_effect: function () { Module.page.speaker.stopEffect(); },
  page_play_music: function (sound, loop) { Module.page.speaker.playMusic(sound, Boolean(loop)); },
  page_set_music_volume: function (volume) { Module.page.speaker.setMusicVolume(volume); },
  page_stop_music: function () { Module.page.speaker.stopMusic(); },

  page_storage_read__deps: ['malloc'],
  page_storage_read: function (name, denied) {
    var text = Module.page.storage.read(UTF8ToString(name));
    HEAPU8[denied] = text === undefined;
    return typeof text === 'string' ? allocateUTF8(text) : 0;
  },
  page_storage_write: function (name, text) { return Module.page.storage.write(UTF8ToString(name), UTF8ToString(text)); },
  page_storage_remove: function (name) { Module.page.storage.remove(UTF8ToString(name)); },
});
