// The page around the game: the screen, the keyboard, the speaker and the
// positions put together; the screen-reader region fed by the game's line
// stream; the end of the game; and window.tarven, the page's API for
// embedding and tests.

var tarvenPage = (function () {
  var kSpokenLines = 60;  // lines kept in the screen-reader region

  var exitCode = null;
  var readyMs = null;     // when the game first waited for a key
  var lineKinds = ['said', 'status', 'prompt', 'typed'];
  var lines = [];

  function Element(id) { return document.getElementById(id); }

  function Cp437(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i++) text += tarvenGlyphs.unicode[bytes[i]];
    return text;
  }

  // A line the game said, for the screen reader (Said and Status lines are
  // spoken; prompts and echoed input are left to the field's own echo).
  function Line(kind, bytes) {
    var text = Cp437(bytes).replace(/\s+$/, '');
    lines.push({kind: lineKinds[kind] || String(kind), text: text});
    if (kind > 1 || text === '') return;
    var region = Element('said');
    var paragraph = document.createElement('p');
    paragraph.textContent = text;
    region.appendChild(paragraph);
    while (region.childNodes.length > kSpokenLines) region.removeChild(region.firstChild);
  }

  function ReadKey(wake) {
    if (readyMs === null) readyMs = performance.now();
    tarvenSpeaker.Anchor();
    tarvenKeyboard.Next(wake);
  }

  // The game is over: its last screen stays; the page offers a new game.
  function Halt(code) {
    exitCode = code;
    document.body.classList.add('ended');
    var again = Element('again');
    again.hidden = false;
    again.focus();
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
      file.slice(0, 420).arrayBuffer().then(function (buffer) {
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
    Element('again').addEventListener('click', function () { location.reload(); });
    frame.focus();
  }

  // The address's ?bz is the command line's /bz.
  Module.arguments = /(^|[?&])bz(=|&|$)/.test(location.search.slice(1)) ? ['/bz'] : [];
  Module.preInit = (Module.preInit || []).concat([tarvenPositions.Mount]);
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.warn(text); };
  Wire();

  window.tarven = {
    text: tarvenScreen.Text,
    cell: tarvenScreen.Cell,
    cursor: tarvenScreen.Cursor,
    tones: tarvenSpeaker.Tones,
    files: tarvenPositions.Files,
    lines: function () { return lines.slice(); },
    waitingForKey: tarvenKeyboard.Waiting,
    blinking: tarvenScreen.Blinking,
    get exitCode() { return exitCode; },
    get readyMs() { return readyMs; },
  };

  return {Present: tarvenScreen.Present, ReadKey: ReadKey, Tone: tarvenSpeaker.Tone,
          Line: Line, Halt: Halt};
})();
