// The page's own controls and choices: which view shows the game (the
// screen, or the text view on narrow windows and by choice), the row of key
// buttons (where there is no physical keyboard, or by choice), the
// high-contrast colours, and the way out of the screen for the keyboard:
// Esc and then Tab (or Shift+Tab) moves the focus to the page, since on the
// screen Tab is the game's key. After the end no key is the game's. Choices
// are remembered in the browser.

var tarvenControls = (function () {
  var kReadableCell = 16;  // CSS px: a smaller screen cell chooses the text view

  var choice = {view: 'auto', keys: 'auto', contrast: 'off'};
  var shown = {text: false, keys: false};
  var escaped = false;     // the last key on the screen was Esc
  var ended = false;
  var noKeyboard = window.matchMedia('(hover: none) and (pointer: coarse)');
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

    var text = choice.view === 'text' || (choice.view === 'auto' && ScreenCellHeight() < kReadableCell);
    var focusInside = document.activeElement && (text ? Element('frame') : Element('text-view')).contains(document.activeElement);
    var changed = text !== shown.text;
    shown.text = text;
    body.classList.toggle('text-view', text);
    Element('view-switch').setAttribute('aria-pressed', String(text));
    if (changed && focusInside) (text ? Element('command') : Element('frame')).focus();
    if (changed) onView.forEach(function (callback) { callback(text); });

    var contrast = choice.contrast === 'on';
    Element('contrast-switch').setAttribute('aria-pressed', String(contrast));
    tarvenScreen.SetHighContrast(contrast);
  }

  // Keys on the screen the page takes before the game's keyboard sees them.
  function OnKeyDown(event) {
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

  function Attach() {
    Recall();
    document.addEventListener('keydown', OnKeyDown, true);
    Element('view-switch').addEventListener('click', function () { Remember('view', shown.text ? 'screen' : 'text'); });
    Element('key-switch').addEventListener('click', function () { Remember('keys', shown.keys ? 'off' : 'on'); });
    Element('contrast-switch').addEventListener('click', function () {
      Remember('contrast', choice.contrast === 'on' ? 'off' : 'on');
    });
    window.addEventListener('resize', Apply);
    noKeyboard.addEventListener('change', Apply);
    Apply();
  }

  return {Attach: Attach, Apply: Apply,
          End: function () { ended = true; },
          TextShown: function () { return shown.text; },
          OnView: function (callback) { onView.push(callback); },
          // view: 'auto', 'screen' or 'text'; keys: 'auto', 'on' or 'off'; contrast: 'on' or 'off'
          Choose: function (name, value) { Remember(name, value); },
          Choice: function () { return Object.assign({}, choice); }};
})();
