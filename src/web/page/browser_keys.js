// The one table of the keys that stay the browser's on both views: the
// page neither hands them to the game nor stops the browser's own action.
// Every other key a PC keyboard has is the game's. "ctrl" is Ctrl, or Cmd
// on a Mac; a letter is matched by the key's letter, or by its place when
// the layout's letter is not a Latin one.

var tarvenBrowserKeys = (function () {
  // [modifiers, keys, what the browser does]
  var kBrowserChords = [
    ['ctrl', ['=', '+', '-', '0', 'Add', 'Subtract'], 'zoom'],
    ['ctrl+shift', ['=', '+', '_'], 'zoom'],
    ['ctrl', ['f', 'g'], 'find'],
    ['ctrl+shift', ['g'], 'find'],
    ['ctrl', ['p'], 'print'],
    ['ctrl', ['l'], 'address bar'],
    ['alt', ['d'], 'address bar'],
    ['ctrl', ['d'], 'bookmark'],
    ['ctrl+shift', ['b', 'o'], 'bookmarks'],
    ['ctrl', ['r'], 'reload'],
    ['ctrl+shift', ['r'], 'reload'],
    ['ctrl', ['t', 'n'], 'new tab or window'],
    ['ctrl+shift', ['t', 'n'], 'new tab or window'],
    ['ctrl', ['w', 'F4'], 'close'],
    ['ctrl+shift', ['w'], 'close'],
    ['ctrl', ['Tab'], 'next tab'],
    ['ctrl+shift', ['Tab'], 'next tab'],
    ['alt', ['f', 'e'], 'the browser\'s menu'],
  ];

  function Modifiers(event) {
    return [(event.ctrlKey || event.metaKey) ? 'ctrl' : '', event.shiftKey ? 'shift' : '', event.altKey ? 'alt' : '']
      .filter(Boolean).join('+');
  }

  // The key as the table names it: a letter in lower case (by its place on
  // the keyboard when the layout gives no Latin letter), a digit or sign,
  // or the browser's name of a named key; the number pad's plus and minus
  // by their place.
  function KeyName(event) {
    var key = event.key || '';
    if (event.code === 'NumpadAdd' || event.code === 'NumpadSubtract') return event.code.slice(6);
    if (/^Key[A-Z]$/.test(event.code || '') && !/^[a-z]$/i.test(key)) return event.code.slice(3).toLowerCase();
    return key.length === 1 ? key.toLowerCase() : key;
  }

  // What the browser does with this key event, or '' when it is the game's.
  function Use(event) {
    var modifiers = Modifiers(event), name = KeyName(event);
    if (event.getModifierState && event.getModifierState('AltGraph')) return '';  // a character of the layout
    for (var i = 0; i < kBrowserChords.length; i++) {
      var chord = kBrowserChords[i];
      if (chord[0] === modifiers && chord[1].indexOf(name) >= 0) return chord[2];
    }
    return '';
  }

  return {Use: Use, Keeps: function (event) { return Use(event) !== ''; },
          Table: function () { return kBrowserChords.map(function (c) { return c.slice(); }); }};
})();
