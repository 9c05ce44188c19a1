// The page around the game: the screen, the text view, the keyboard and
// its key buttons, the speaker and the positions put together; the game's
// line stream fed to the text view and the screen-reader region; the end of
// the game and the start of a new one; and window.tarven, the page's API for
// embedding and tests.

var tarvenPage = (function () {
  var exitCode = null;
  var readyMs = null;     // when the game first waited for a key
  var lineKinds = ['said', 'status', 'prompt', 'typed'];
  var lines = [];
  var prompted = false;   // the game has asked for a line: the title is over
  var sayLine = false;    // the command line is said at the next key wait

  function Element(id) { return document.getElementById(id); }

  function Cp437(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i++) text += tarvenGlyphs.unicode[bytes[i]];
    return text;
  }

  // A line of the game's stream, to the text view and the screen reader.
  // A prompt keeps its blanks: the answer follows it.
  function Line(kind, bytes) {
    var name = lineKinds[kind] || String(kind);
    var text = Cp437(bytes);
    if (name !== 'prompt') text = text.replace(/\s+$/, '');
    lines.push({kind: name, text: text});
    if (name === 'prompt') prompted = true;
    tarvenText.Line(name, text);
    tarvenReader.Line(name, text);
  }

  // A key from the text view or the key buttons: what was typed on the
  // input line goes first, as keys, so that the key acts on it as on the
  // screen. At the title a key ends the title first, so that the whole of
  // a command typed there reaches the game's command line.
  function TypeInput() {
    var input = Element('command');
    if (input.value !== '' && !prompted && exitCode === null) tarvenKeyboard.Press('Enter');
    tarvenKeyboard.Type(input.value);
    input.value = '';
  }

  function PressKey(name, held) {
    TypeInput();
    tarvenKeyboard.Press(name, held);
  }

  // The game's command line on the screen (row 21 after its two-character
  // prompt), or null when the game waits elsewhere.
  function ScreenCommandLine() {
    var row = tarvenScreen.Text()[20] || '';
    return row.slice(0, 2) === '=>' ? row.slice(2).replace(/\s+$/, '') : null;
  }

  // TAB on the text view's line: the game's own completion answers, and a
  // screen reader hears the new line.
  function CompleteInput() {
    var input = Element('command');
    if (typeof _web_complete_line !== 'function') return;
    var bytes = new TextEncoder().encode(input.value).subarray(0, 500);
    var buffer = _web_line_buffer();
    HEAPU8.set(bytes, buffer);
    var length = _web_complete_line(bytes.length);
    input.value = new TextDecoder().decode(HEAPU8.slice(buffer, buffer + length));
    input.setSelectionRange(input.value.length, input.value.length);
    tarvenReader.Say('=> ' + input.value);
  }

  // The text view's input line is the game's command line: the F-keys with
  // their modifiers act as on the screen, ArrowUp and ArrowDown walk the
  // commands typed in this game, TAB completes, Esc clears the line (and
  // Esc then TAB leaves it, as on the screen). The browser's own chords
  // stay the browser's.
  var inputEscaped = false;
  function OnCommandKey(event) {
    var key = event.key, plain = !event.altKey && !event.ctrlKey && !event.metaKey;
    var escaped = inputEscaped;
    inputEscaped = false;
    if (event.isComposing || tarvenBrowserKeys.Keeps(event) || event.metaKey) return;
    if (/^F([1-9]|10)$/.test(key)) {
      event.preventDefault();
      PressKey(key, event);
    } else if (plain && !event.shiftKey && (key === 'ArrowUp' || key === 'ArrowDown')) {
      event.preventDefault();
      tarvenText.Recall(key === 'ArrowUp' ? -1 : 1);
    } else if (plain && !event.shiftKey && key === 'Tab' && !escaped) {
      event.preventDefault();
      CompleteInput();
    } else if (plain && key === 'Escape') {
      event.preventDefault();
      event.target.value = '';
      inputEscaped = true;
    }
  }

  function ReadKey(wake) {
    if (sayLine) {
      sayLine = false;
      var line = ScreenCommandLine();
      if (line !== null) tarvenReader.Say('=> ' + line);
    }
    if (readyMs === null) readyMs = performance.now();
    tarvenSpeaker.Anchor();
    tarvenKeyboard.Next(wake);
  }

  // The game is over: its last screen stays; the page offers a new game,
  // without taking the focus (a stray Enter must not start one).
  function Halt(code) {
    exitCode = code;
    tarvenKept.End();
    Element('new-game').hidden = true;
    document.body.classList.add('ended');
    tarvenControls.End();
    Element('again').hidden = false;
    var input = Element('command');
    input.readOnly = true;
    input.placeholder = tarvenWords.Say('Kraj igre');
    tarvenReader.Say(tarvenWords.Say('Kraj igre. Dugme "Igraj ponovo" pocinje novu.'));
  }

  function ListPositions() {
    var select = Element('positions');
    var names = Object.keys(tarvenPositions.Files()).sort();
    var chosen = select.value;
    select.textContent = '';
    names.forEach(function (name) {
      var option = document.createElement('option');
      option.value = option.textContent = name;
      select.appendChild(option);
    });
    if (names.indexOf(chosen) >= 0) select.value = chosen;
    Element('download').disabled = names.length === 0;
  }

  function Wire() {
    var field = Element('keys'), frame = Element('frame');
    tarvenScreen.Attach(Element('frame'), Element('screen'), Element('cursor'));
    tarvenKeyboard.Attach(field, Element('frame'));
    tarvenKeyboard.OnFirstKey(tarvenSpeaker.Start);
    tarvenText.Attach(Element('transcript'), Element('figures'), Element('prompt'), Element('command'),
                      Element('new-lines'));
    tarvenReader.Attach(Element('said'));
    // On the screen, a line changed by TAB, Backspace or Esc is said once
    // the game has redrawn it; typed letters are not repeated.
    tarvenKeyboard.OnLineKey(function () { if (!tarvenControls.TextShown()) sayLine = true; });
    // On the text view, the key buttons' TAB and Esc act on its own line.
    tarvenKeyButtons.Attach(Element('key-row'), function (name) {
      if (tarvenControls.TextShown() && name === 'Tab') return CompleteInput();
      if (tarvenControls.TextShown() && name === 'Escape') {
        Element('command').value = '';
        return;
      }
      PressKey(name);
    });
    // Switching views loses nothing: what waits on the input line goes to
    // the game's own line on the screen.
    tarvenControls.OnView(function (text) {
      tarvenText.Shown(text);
      if (text) return;
      if (exitCode === null) TypeInput();
      tarvenScreen.Fit();
    });
    tarvenControls.Attach();
    Element('command-line').addEventListener('submit', function (event) {
      event.preventDefault();
      PressKey('Enter');
      if (tarvenControls.TextShown()) Element('command').focus();  // not the button: Enter must not press it again
    });
    Element('command').addEventListener('keydown', OnCommandKey);
    Element('say-status').addEventListener('click', tarvenReader.SayStatus);
    Element('save-transcript').addEventListener('click', tarvenText.Download);
    Element('upload-button').addEventListener('click', function () { Element('upload').click(); });
    tarvenPositions.OnChange(ListPositions);
    Element('download').addEventListener('click', function () {
      tarvenPositions.Download(Element('positions').value);
      frame.focus();
    });
    Element('upload').addEventListener('change', function (event) {
      var file = event.target.files[0];
      event.target.value = '';
      if (!file) return;
      // No more than a position's bytes are read, however large the file.
      file.slice(0, tarvenPositions.Size()).arrayBuffer().then(function (buffer) {
        tarvenPositions.Upload(file.name, new Uint8Array(buffer), file.size, function (line) {
          Element('notice').textContent = line;
          frame.focus();
        });
      });
    });
    tarvenPositions.OnNotice(function (line) { Element('notice').textContent = line; });
    tarvenPositions.OnPersistNotice(function (line) {
      var kept = document.createElement('span');
      kept.id = 'kept';
      kept.setAttribute('role', 'status');
      kept.textContent = line;
      Element('notice').after(kept);
    });
    Element('again').addEventListener('click', tarvenKept.NewGame);
    Element('new-game').addEventListener('click', tarvenKept.NewGame);
    (tarvenControls.TextShown() ? Element('command') : frame).focus();
  }

  // The edition: ?lang=en or ?lang=sr in the address, else the one chosen
  // last on this page (kept in the browser), else the game's own.
  function Edition() {
    var asked = /(?:^|[?&])lang=([a-z]+)/.exec(location.search.slice(1));
    var kept = null;
    try {
      if (asked) localStorage.setItem('tarven.lang', asked[1]);
      kept = localStorage.getItem('tarven.lang');
    } catch (e) { /* storage refused: the address alone decides */ }
    return asked ? asked[1] : (kept || 'sr');
  }

  // The switch to the other edition: the address with its ?lang changed.
  function LanguageSwitch(edition) {
    var link = document.createElement('a');
    var other = edition === 'en' ? 'sr' : 'en';
    var query = location.search.slice(1).replace(/(^|&)lang=[a-z]*/g, '').replace(/^&/, '');
    link.id = 'language';
    link.className = 'folds';
    link.href = '?' + (query ? query + '&' : '') + 'lang=' + other;
    link.lang = other;
    link.textContent = other === 'en' ? 'In English' : 'Srpski';
    link.style.color = 'inherit';
    Element('bar').appendChild(link);
  }

  // The line under the screen: the keys in it are the page's own marks.
  function Help() {
    var help = Element('help');
    var keys = ['Esc', 'Tab', 'Alt+P'];
    var parts = tarvenWords.Say('%1$s pa %2$s: sa ekrana na kontrole stranice. %3$s: poeni i potezi. Tasteri F1-F10, ' +
                                'strelice i PgUp/PgDn rade kao u igri (dugmad %4$s ih daju bez tastature).').split(/%(\d)\$s/);
    help.textContent = '';
    parts.forEach(function (part, i) {
      if (i % 2 === 0) { help.appendChild(document.createTextNode(part)); return; }
      var mark = document.createElement(part === '4' ? 'q' : 'kbd');
      mark.textContent = part === '4' ? tarvenWords.Say('Tasteri') : keys[Number(part) - 1];
      help.appendChild(mark);
    });
  }

  // The page's texts in the edition, once the game has handed its words.
  function Words() {
    document.title = tarvenWords.Say('Misterija TARVEN-a');
    tarvenWords.Apply(document);
    Help();
  }

  var edition = Edition();
  if (edition !== 'sr') document.documentElement.lang = edition;
  LanguageSwitch(edition);
  // The address's ?bz is the command line's /bz.
  Module.arguments = /(^|[?&])bz(=|&|$)/.test(location.search.slice(1)) ? ['/bz'] : [];
  if (edition !== 'sr') Module.arguments.push('--lang=' + edition);
  Module.preInit = (Module.preInit || []).concat([tarvenPositions.Mount, tarvenKept.Mount]);
  // A runtime that stops (the wasm did not load, or a fault) is said, with
  // a way to load the page again (index.html's notice).
  Module.onAbort = function (what) {
    console.error('the game stopped:', what);
    if (window.tarvenFailed) window.tarvenFailed(readyMs === null ? 'load' : 'abort');
  };
  // A trap in the game's code, thrown out of a key or a timer the page
  // handed it, stops the game as well.
  window.addEventListener('error', function (event) {
    if (event.error instanceof WebAssembly.RuntimeError && window.tarvenFailed) window.tarvenFailed('abort');
  });
  // The wasm is asked for with the build this script came with (index.html
  // names it in the script's address), so that the service worker serves
  // the two of one build.
  var build = document.currentScript ? new URL(document.currentScript.src).search : '';
  Module.locateFile = function (path, prefix) { return prefix + path + build; };
  // The page fetches and compiles the wasm itself, so that a failure to
  // get it is said like any other (scriptDirectory is Emscripten's).
  Module.instantiateWasm = function (imports, receive) {
    var url = Module.locateFile('tarven.wasm', scriptDirectory);
    fetch(url, {credentials: 'same-origin'}).then(function (response) {
      if (!response.ok) throw new Error(response.status + ' for ' + url);
      var copy = response.clone();
      return WebAssembly.instantiateStreaming(response, imports).catch(function () {
        return copy.arrayBuffer().then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
      });
    }).then(function (result) { receive(result.instance, result.module); }, function (error) {
      console.error('the game did not load:', error);
      if (window.tarvenFailed) window.tarvenFailed('load');
    });
    return {};
  };
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.warn(text); };
  Wire();
  tarvenWords.OnHanded(Words);

  window.tarven = {
    text: tarvenScreen.Text,
    cell: tarvenScreen.Cell,
    cursor: tarvenScreen.Cursor,
    tones: tarvenSpeaker.Tones,
    files: tarvenPositions.Files,
    lines: function () { return lines.slice(); },
    waitingForKey: tarvenKeyboard.Waiting,
    blinking: tarvenScreen.Blinking,
    transcript: tarvenText.Lines,
    textShown: tarvenControls.TextShown,
    choose: tarvenControls.Choose,
    get exitCode() { return exitCode; },
    get readyMs() { return readyMs; },
    edition: edition,
    keptTab: tarvenKept.Tab,
  };

  return {Present: tarvenScreen.Present, ReadKey: ReadKey, Tone: tarvenSpeaker.Tone,
          Line: Line, Halt: Halt};
})();
