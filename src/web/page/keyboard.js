// Keys from the browser, handed to the game as they came: a character (a
// Unicode code point) or a named key, each with Shift, Ctrl and Alt. The
// game's key path makes them the PC's codes, as for every host; the names
// of the keys listened for come from the game at start-up. The screen
// itself takes the focus when clicked; a tap on a touch screen focuses a
// hidden text field over it instead, which opens the on-screen keyboard (a
// text field blinks its caret on the main thread, so it is used only there).
// A key wait is a promise that the next key resolves: nothing polls.

var tarvenKeyboard = (function () {
  var kCharacter = 0, kNamed = 1;          // the kinds of a key number
  var kShift = 1, kCtrl = 2, kAlt = 4;
  var kClipboardLetters = 'cvx';           // Ctrl and these stay the browser's copy, paste and cut

  var named = {};        // browser key name -> the game's number for it
  var pending = [];      // keys typed before the game asked
  var waiting = null;    // the game's wake-up while it waits for a key
  var onFirstKey = [];
  var onLineKey = null;  // told of TAB, Backspace and Esc on the screen

  function SetKeyNames(names) {
    named = {};
    names.forEach(function (name, index) { named[name] = index; });
  }

  function Key(kind, modifiers, value) { return (kind << 24) | (modifiers << 21) | value; }

  // Wakes the game with the first key waiting. The game runs on at once,
  // inside this call, until its next wait: the keys of a paste are all
  // queued before, so that the game sees them waiting.
  function WakeGame() {
    for (var i = 0; i < onFirstKey.length; i++) onFirstKey[i]();
    onFirstKey = [];
    if (waiting && pending.length) {
      var wake = waiting;
      waiting = null;
      wake(pending.shift());
    }
  }

  function Deliver(kind, modifiers, value) {
    pending.push(Key(kind, modifiers, value));
    WakeGame();
  }

  function DeliverNamed(name) {
    if (name in named) Deliver(kNamed, 0, named[name]);  // known once the game has started
  }

  function DeliverText(text) {
    for (var ch of text) pending.push(Key(kCharacter, 0, ch.codePointAt(0)));
    WakeGame();
  }

  function Modifiers(event) {
    // AltGr types a character of the layout, whatever Ctrl and Alt say.
    if (event.getModifierState && event.getModifierState('AltGraph')) return event.shiftKey ? kShift : 0;
    return (event.shiftKey ? kShift : 0) | (event.ctrlKey ? kCtrl : 0) | (event.altKey ? kAlt : 0);
  }

  function OnKeyDown(event) {
    if (event.isComposing || tarvenBrowserKeys.Keeps(event) || event.metaKey) return;
    var key = event.key, modifiers = Modifiers(event);
    if (key in named) {
      if (onLineKey && (key === 'Tab' || key === 'Backspace' || key === 'Escape') && !(modifiers & (kCtrl | kAlt)))
        onLineKey(key);
      // F1 help, F5 reload, F10 menu, TAB: the game's keys here; with Ctrl
      // or Alt the browser keeps its own meaning as well.
      if (!(modifiers & (kCtrl | kAlt))) event.preventDefault();
      Deliver(kNamed, modifiers, named[key]);
    } else if (key.length <= 2 && [...key].length === 1) {
      if ((modifiers & kCtrl) && !(modifiers & kAlt) && kClipboardLetters.indexOf(key.toLowerCase()) >= 0) return;
      event.preventDefault();
      Deliver(kCharacter, modifiers, key.codePointAt(0));
    }
  }

  // On-screen keyboards often send no key names, only what they did to the
  // field's text. The field keeps one blank, so that Backspace has
  // something to delete and shows up as a deletion.
  var kSentinel = ' ';

  function OnInput(event) {
    var field = event.target;
    if (event.inputType === 'deleteContentBackward') DeliverNamed('Backspace');
    else if (event.inputType === 'insertLineBreak') DeliverNamed('Enter');
    else if (event.data) DeliverText(event.data);
    else if (field.value.length > kSentinel.length) DeliverText(field.value.slice(kSentinel.length));
    field.value = kSentinel;
  }

  // A paste (Ctrl-V, the menu) types its text; the game stays silent while
  // more of it waits.
  function OnPaste(event) {
    if (event.target !== event.currentTarget) return;  // into the field: its input event types it
    event.preventDefault();
    DeliverText(event.clipboardData ? event.clipboardData.getData('text/plain') : '');
  }

  // Keys typed into the field reach the frame's handler too: they bubble.
  function Attach(field, screenFrame) {
    screenFrame.addEventListener('keydown', OnKeyDown);
    screenFrame.addEventListener('paste', OnPaste);
    field.value = kSentinel;
    field.addEventListener('input', OnInput);
    screenFrame.addEventListener('pointerdown', function (event) {
      event.preventDefault();
      if (event.pointerType !== 'touch') return screenFrame.focus();
      field.focus();
      field.setSelectionRange(kSentinel.length, kSentinel.length);
    });
  }

  // Called by the game's key wait.
  function Next(wake) {
    if (pending.length) wake(pending.shift());
    else waiting = wake;
  }

  // A key pressed by the page's own buttons or the text view, as the key
  // event of that name ('F4', 'Tab', 'Enter', or one character) would be,
  // with the Shift, Ctrl and Alt of `held` (a key event) if given.
  function Press(key, held) {
    held = held || {};
    OnKeyDown({key: key, shiftKey: !!held.shiftKey, ctrlKey: !!held.ctrlKey, altKey: !!held.altKey,
               preventDefault: function () {}});
  }

  return {Attach: Attach, Next: Next, Press: Press, Type: DeliverText, SetKeyNames: SetKeyNames,
          Pending: function () { return pending.length; },
          Waiting: function () { return waiting !== null; },
          OnFirstKey: function (callback) { onFirstKey.push(callback); },
          OnLineKey: function (callback) { onLineKey = callback; }};
})();
