// The browser host's imports: what web_host.cpp calls on the page. The
// waits hand a wake-up to the page and return when it is called; Asyncify
// keeps the game's stack meanwhile (they are listed in ASYNCIFY_IMPORTS).
mergeInto(LibraryManager.library, {
  web_present: function (cells, cursorX, cursorY) {
    var size = tarvenGlyphs.size;  // character and attribute byte of every cell
    tarvenPage.Present(HEAPU8.subarray(cells, cells + 2 * size.columns * size.rows), cursorX, cursorY);
  },
  web_read_key: function () {
    return Asyncify.handleSleep(function (wake) { tarvenPage.ReadKey(wake); });
  },
  web_key_waiting: function () { return tarvenKeyboard.Pending() > 0 ? 1 : 0; },
  // The game's tables, once at start: the browser's key names, the Unicode
  // form of each code page 437 byte, the palette (0xRRGGBB) and the size.
  web_tables: function (names, count, unicode, palette, columns, rows) {
    var keyNames = [];
    for (var k = 0; k < count; k++) keyNames.push(UTF8ToString(HEAPU32[(names >> 2) + k]));
    tarvenKeyboard.SetKeyNames(keyNames);
    tarvenGlyphs.SetTables(HEAPU32.slice(unicode >> 2, (unicode >> 2) + 256),
                           HEAPU32.slice(palette >> 2, (palette >> 2) + 16), columns, rows);
  },
  // The page's words in the edition, once the edition is chosen: count
  // pairs of a Serbian text and its text in the edition.
  web_words: function (pairs, count) {
    var texts = [];
    for (var k = 0; k < 2 * count; k++) texts.push(UTF8ToString(HEAPU32[(pairs >> 2) + k]));
    tarvenWords.Hand(texts);
  },
  web_sleep_until: function (ms) {
    return Asyncify.handleSleep(function (wake) {
      setTimeout(function () { wake(0); }, Math.max(0, ms - performance.now()));
    });
  },
  // A position's record: written or read in one IndexedDB transaction;
  // the game goes on when it has completed (0 stored, 1 not, 2 not for want
  // of room).
  web_write_position: function (name, nameLength, bytes) {
    var key = tarvenPositions.Text(HEAPU8.slice(name, name + nameLength));
    var record = HEAPU8.slice(bytes, bytes + tarvenPositions.Size());
    return Asyncify.handleSleep(function (wake) {
      tarvenPositions.Save(key, record, function (stored, full) { wake(stored ? 0 : full ? 2 : 1); });
    });
  },
  // 0 read (a position's bytes into `bytes`), 1 no such position, 2 shorter than a
  // position, 3 the store cannot be reached.
  web_read_position: function (name, nameLength, bytes) {
    var key = tarvenPositions.Text(HEAPU8.slice(name, name + nameLength));
    return Asyncify.handleSleep(function (wake) {
      tarvenPositions.Read(key, function (outcome, record) {
        if (outcome === 0) HEAPU8.set(record.subarray(0, tarvenPositions.Size()), bytes);
        wake(outcome);
      });
    });
  },
  // The size of a position, once at start: the page reads and checks that
  // many bytes.
  web_position_size: function (size) { tarvenPositions.SetSize(size); },
  // The game in progress (kept_game.cpp): the position after a turn, and
  // the one to continue at start.
  web_keep_game: function (bytes, size) { tarvenKept.Keep(HEAPU8.slice(bytes, bytes + size)); },
  // After the title: waits for the page's look in its store if it is
  // still going on.
  web_kept_game: function (bytes, size) {
    return Asyncify.handleSleep(function (wake) {
      tarvenKept.Found(function (kept) {
        if (!kept || kept.length !== size) return wake(0);
        HEAPU8.set(kept, bytes);
        wake(1);
      });
    });
  },
  web_upload_answer: function (accepted, text, length) {
    tarvenPositions.UploadAnswer(accepted !== 0, tarvenPositions.Text(HEAPU8.slice(text, text + length)));
  },
  // The end: the game's stack is left suspended for good.
  web_halt: function (code) {
    return Asyncify.handleSleep(function () { tarvenPage.Halt(code); });
  },
  web_now: function () { return performance.now(); },
  web_tone: function (hz, ms) { tarvenPage.Tone(hz, ms); },
  web_random_seed: function () {
    var seed = new Uint32Array(1);
    crypto.getRandomValues(seed);
    return seed[0];
  },
  web_line: function (kind, text, length) {
    tarvenPage.Line(kind, HEAPU8.slice(text, text + length));
  },
});
