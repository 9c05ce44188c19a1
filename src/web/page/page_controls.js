// The page's own controls and choices: which view shows the game (the
// screen, or the text view on narrow windows and by choice), the row of key
// buttons (where there is no physical keyboard, or by choice), the
// high-contrast colours, and the way out of the screen for the keyboard:
// Esc and then Tab (or Shift+Tab) moves the focus to the page, since on the
// screen Tab is the game's key. After the end no key is the game's. Choices
// are remembered in the browser. The system's wishes count where the player
// chose nothing: more contrast turns the high-contrast colours on, forced
// colours choose the text view (the screen cannot take the system's
// colours). After a bar button the keys go back to where the player was
// typing. On a narrow window the bar folds into a menu.

var tarvenControls = (function () {
  var kReadableCell = 16;  // CSS px: a smaller screen cell chooses the text view

  var choice = {view: 'auto', keys: 'auto', contrast: 'auto', textSize: '100', help: 'auto'};
  var shown = {text: false, keys: false};
  var escaped = false;     // the last key on the screen was Esc
  var ended = false;
  var noKeyboard = window.matchMedia('(hover: none) and (pointer: coarse)');
  var moreContrast = window.matchMedia('(prefers-contrast: more)');
  var forcedColours = window.matchMedia('(forced-colors: active)');
  var typingPlace = null;  // the screen or the input line, where keys went last
  var onView = [];

  function Element(id) { return document.getElementById(id); }

  function Remember(name, value) {
    choice[name] = value;
    try { localStorage.setItem('tarven.' + name, value); } catch (e) { /* kept for this visit */ }
    Apply();
  }

  function Recall() {
    for (var name in choice) {
      var value = null;
      try { value = localStorage.getItem('tarven.' + name); } catch (e) { /* nothing kept */ }
      if (value) choice[name] = value;
    }
  }

  // The screen's cell on the room left for it, in CSS px.
  function ScreenCellHeight() {
    var other = Element('bar').offsetHeight + Element('help').offsetHeight + Element('key-row').offsetHeight;
    return tarvenScreen.CellHeightFor(window.innerWidth, window.innerHeight - other);
  }

  function Apply() {
    var body = document.body;
    shown.keys = choice.keys === 'on' || (choice.keys === 'auto' && noKeyboard.matches);
    body.classList.toggle('key-row', shown.keys);
    Element('key-switch').setAttribute('aria-pressed', String(shown.keys));

    var help = choice.help === 'on' || (choice.help === 'auto' && !noKeyboard.matches);
    body.classList.toggle('help', choice.help === 'on');
    Element('help-switch').setAttribute('aria-pressed', String(help));

    var text = choice.view === 'text' ||
               (choice.view === 'auto' && (forcedColours.matches || ScreenCellHeight() < kReadableCell));
    var focusInside = document.activeElement && (text ? Element('frame') : Element('text-view')).contains(document.activeElement);
    var changed = text !== shown.text;
    shown.text = text;
    body.classList.toggle('text-view', text);
    Element('view-switch').setAttribute('aria-pressed', String(text));
    if (changed && focusInside) (text ? Element('command') : Element('frame')).focus();
    if (changed) onView.forEach(function (callback) { callback(text); });

    var contrast = choice.contrast === 'on' || (choice.contrast === 'auto' && moreContrast.matches);
    Element('contrast-switch').setAttribute('aria-pressed', String(contrast));
    tarvenScreen.SetHighContrast(contrast);

    Element('text-size').value = choice.textSize;
    tarvenText.SetTextSize(Number(choice.textSize) || 100);
  }

  // Keys on the screen the page takes before the game's keyboard sees them;
  // Alt+P on the text view too.
  function OnKeyDown(event) {
    if (Element('text-view').contains(event.target) && event.altKey && !event.ctrlKey && event.code === 'KeyP') {
      event.preventDefault();
      tarvenReader.SayStatus();
      return;
    }
    if (!Element('frame').contains(event.target)) return;
    if (event.key === 'Tab' && (escaped || ended) && !event.ctrlKey && !event.altKey) {
      escaped = false;
      event.stopPropagation();  // the browser moves the focus
      return;
    }
    if (event.altKey && !event.ctrlKey && (event.code === 'KeyP' || event.key === 'p' || event.key === 'P')) {
      event.preventDefault();
      event.stopPropagation();
      tarvenReader.SayStatus();
      return;
    }
    escaped = event.key === 'Escape';
  }

  // Back to the screen or the input line, whichever is shown and was
  // typed at last.
  function BackToTyping() {
    if (ended) return;
    var place = Element('frame');
    if (shown.text) place = Element('command');
    else if (typingPlace && place.contains(typingPlace)) place = typingPlace;  // the touch screen's field
    place.focus({preventScroll: true});
  }

  function Attach() {
    Recall();
    document.addEventListener('keydown', OnKeyDown, true);
    document.addEventListener('focusin', function (event) {
      if (event.target === Element('command') || Element('frame').contains(event.target)) typingPlace = event.target;
    });
    Element('view-switch').addEventListener('click', function () { Remember('view', shown.text ? 'screen' : 'text'); });
    Element('key-switch').addEventListener('click', function () { Remember('keys', shown.keys ? 'off' : 'on'); });
    Element('contrast-switch').addEventListener('click', function () {
      Remember('contrast', Element('contrast-switch').getAttribute('aria-pressed') === 'true' ? 'off' : 'on');
    });
    Element('help-switch').addEventListener('click', function () {
      Remember('help', Element('help-switch').getAttribute('aria-pressed') === 'true' ? 'off' : 'on');
    });
    Element('text-size').addEventListener('change', function (event) { Remember('textSize', event.target.value); });
    var bar = Element('bar'), menu = Element('menu-switch');
    menu.addEventListener('click', function () {
      var open = !bar.classList.contains('open');
      bar.classList.toggle('open', open);
      menu.setAttribute('aria-expanded', String(open));
    });
    // A bar button pressed (not the menu, nor one that opens the browser's
    // own dialogue) gives the keys back; the menu folds again.
    bar.addEventListener('click', function (event) {
      var button = event.target.closest('button');
      if (!button || button === menu || button.id === 'upload-button' || button.id === 'again') return;
      bar.classList.remove('open');
      menu.setAttribute('aria-expanded', 'false');
      BackToTyping();
    });
    window.addEventListener('resize', Apply);
    [noKeyboard, moreContrast, forcedColours].forEach(function (query) { query.addEventListener('change', Apply); });
    Apply();
  }

  return {Attach: Attach, Apply: Apply,
          End: function () { ended = true; },
          TextShown: function () { return shown.text; },
          OnView: function (callback) { onView.push(callback); },
          // view: 'auto', 'screen' or 'text'; keys, contrast, help: 'auto', 'on' or 'off';
          // textSize: a percentage
          Choose: function (name, value) { Remember(name, value); },
          Choice: function () { return Object.assign({}, choice); }};
})();
