// The calls that the program makes to its page (page_calls.hpp); the page's own script does the work.
mergeInto(LibraryManager.library, {
  zoppel_page_start: function () { zoppelPage.start(); },
  zoppel_fetch_atlas: function (index, url, decode) { zoppelPage.fetchAtlas(index, UTF8ToString(url), decode); },
  zoppel_decode_atlas: function (index) { zoppelPage.decodeAtlas(index); },
  zoppel_drop_atlas: function (index) { zoppelPage.dropAtlas(index); },
  zoppel_fetch_file: function (index, url, path) { zoppelPage.fetchFile(index, UTF8ToString(url), UTF8ToString(path)); },
  zoppel_paint: function (commands, count) { zoppelPage.paint(HEAPF32.subarray(commands >> 2, (commands >> 2) + count)); },
  zoppel_set_cursor: function (shown, hand) { zoppelPage.setCursor(shown, hand); },
  zoppel_show_game: function () { zoppelPage.showGame(); },
  zoppel_show_trouble: function () { zoppelPage.showTrouble(); },
  zoppel_show_end: function () { zoppelPage.showEnd(); },
  zoppel_open_link: function (url) { return zoppelPage.openLink(UTF8ToString(url)); },
  zoppel_keep_awake: function () { zoppelPage.keepAwake(); },
  zoppel_enter_full_screen: function () { zoppelPage.enterFullScreen(); },
  zoppel_report: function (message) { console.error('zoppel: ' + UTF8ToString(message)); },

  // The page reaches into the browser's OpenAL for its contexts.
  zoppel_sound_running__deps: ['$AL'],
  zoppel_sound_running: function (run) { zoppelPage.soundRunning(run); },
});
