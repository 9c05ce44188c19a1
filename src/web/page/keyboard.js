// Keys from the browser to the PC keyboard. The screen itself takes the
// focus when clicked; a tap on a touch screen focuses a hidden text field
// over it instead, which opens the on-screen keyboard (a text field blinks
// its caret on the main thread, so it is used only there). Each key becomes
// a code page 437 byte, the scan code of an extended key, or a Unicode
// letter for the game to fold. A key wait is a promise that the next key
// resolves: nothing polls.

var tarvenKeyboard = (function () {
  var kByte = 0, kScanCode = 1, kUnicode = 2;

  var scanCodes = {
    F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
    ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77, PageUp: 73, PageDown: 81,
    Home: 71, End: 79, Insert: 82, Delete: 83};
  var controls = {Enter: 13, Backspace: 8, Escape: 27, Tab: 9};

  var pending = [];      // keys typed before the game asked
  var waiting = null;    // the game's wake-up while it waits for a key
  var onFirstKey = [];

  function Deliver(kind, value) {
    var key = (kind << 24) | value;
    for (var i = 0; i < onFirstKey.length; i++) onFirstKey[i]();
    onFirstKey = [];
    if (waiting) {
      var wake = waiting;
      waiting = null;
      wake(key);
    } else {
      pending.push(key);
    }
  }

  function DeliverText(text) {
    for (var ch of text) {
      var point = ch.codePointAt(0);
      if (point >= 0x20 && point < 0x7f) Deliver(kByte, point);
      else if (ch in tarvenGlyphs.fromUnicode) Deliver(kByte, tarvenGlyphs.fromUnicode[ch]);
      else Deliver(kUnicode, point);
    }
  }

  function OnKeyDown(event) {
    if (event.isComposing) return;
    var key = event.key;
    if (key in scanCodes && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();  // F1 help, F5 reload, F10 menu: the game's keys here
      Deliver(kScanCode, scanCodes[key]);
    } else if (key in controls && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();  // TAB stays in the game
      Deliver(kByte, controls[key]);
    } else if (key.length <= 2 && [...key].length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey) {
      event.preventDefault();
      DeliverText(key);
    }
  }

  // On-screen keyboards often send no key names, only what they did to the
  // field's text. The field keeps one blank, so that Backspace has
  // something to delete and shows up as a deletion.
  var kSentinel = ' ';

  function OnInput(event) {
    var field = event.target;
    if (event.inputType === 'deleteContentBackward') Deliver(kByte, 8);
    else if (event.inputType === 'insertLineBreak') Deliver(kByte, 13);
    else if (event.data) DeliverText(event.data);
    else if (field.value.length > kSentinel.length) DeliverText(field.value.slice(kSentinel.length));
    field.value = kSentinel;
  }

  // Keys typed into the field reach the frame's handler too: they bubble.
  function Attach(field, screenFrame) {
    screenFrame.addEventListener('keydown', OnKeyDown);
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

  // A key pressed by the page's own buttons, as the key event of that name
  // ('F4', 'Tab', 'Enter', or one character) would be.
  function Press(key) {
    OnKeyDown({key: key, preventDefault: function () {}});
  }

  return {Attach: Attach, Next: Next, Press: Press,
          Waiting: function () { return waiting !== null; },
          OnFirstKey: function (callback) { onFirstKey.push(callback); }};
})();
