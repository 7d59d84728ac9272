// The page's side of the web platform (platform/web/web_platform.cpp): the
// functions the program calls. They hand over to the page (web_page.js),
// whose object `zarnPage` lives in the same scope.
mergeInto(LibraryManager.library, {
  // Sleeps (the program yields to the page) for the milliseconds given, or
  // until woken when negative; a key wakes it early when wakeOnKey.
  zarn_wait: function(milliseconds, wakeOnKey) {
    return Asyncify.handleSleep(function(wakeUp) {
      zarnPage.wait(milliseconds, wakeOnKey !== 0, wakeUp);
    });
  },
  zarn_wait_for_play_again: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      zarnPage.waitForPlayAgain(wakeUp);
    });
  },
  zarn_draw: function(pixels, width, height, x, y, changedWidth, changedHeight) {
    zarnPage.draw(pixels, width, height, x, y, changedWidth, changedHeight);
  },
  zarn_time_of_day: function() {
    var now = new Date();
    var midnight = new Date(now.getFullYear(), now.getMonth(), now.getDate());
    // Sub-millisecond digits from the page clock, for the seed.
    return now - midnight + (performance.now() % 1);
  },
  zarn_resume_audio: function() {
    zarnPage.resumeAudio();
  },
  zarn_game_over: function(exitCode) {
    zarnPage.gameOver(exitCode);
  },
});
