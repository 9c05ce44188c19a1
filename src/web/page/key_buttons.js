// A row of buttons for the keys a phone's keyboard lacks: F1-F10, TAB, Esc,
// the arrows, PgUp and PgDn. Each button is pressed as its key: the page
// hands the key's browser name to the keyboard like a real key event. A
// press with a finger or the mouse leaves the focus where it was (on the
// screen or the input line), so the on-screen keyboard stays open.

var tarvenKeyButtons = (function () {
  // The browser's key name, the label, what the key does in the game, and
  // for the arrows the name a screen reader says.
  var spoken = {ArrowUp: 'strelica gore', ArrowDown: 'strelica dole', ArrowLeft: 'strelica levo',
                ArrowRight: 'strelica desno'};
  var keys = [
    ['F1', 'F1', 'pomoc'], ['F2', 'F2', 'ucitaj'], ['F3', 'F3', 'snimi'], ['F4', 'F4', 'inventar'],
    ['F5', 'F5', 'bez melodija'], ['F6', 'F6', 'melodije'], ['F7', 'F7', ''], ['F8', 'F8', 'ispitaj'],
    ['F9', 'F9', 'uzmi'], ['F10', 'F10', 'kraj'], ['Tab', 'Tab', 'dopuni rec'], ['Escape', 'Esc', 'obrisi red'],
    ['ArrowUp', '\u2191', 'sever'], ['ArrowDown', '\u2193', 'jug'], ['ArrowLeft', '\u2190', 'zapad'],
    ['ArrowRight', '\u2192', 'istok'], ['PageUp', 'PgUp', 'gore'], ['PageDown', 'PgDn', 'dole']];

  // A button's words in the edition (the texts are looked up by their
  // Serbian form).
  function Label(button, key) {
    var name = spoken[key[0]] ? tarvenWords.Say(spoken[key[0]]) : key[1];
    var does = key[2] ? tarvenWords.Say(key[2]) : '';
    button.setAttribute('aria-label', does ? name + ', ' + does : name);
    if (does) button.title = does;
  }

  // Builds the buttons into row; press(name) is called with the key's name.
  function Attach(row, press) {
    keys.forEach(function (key) {
      var button = document.createElement('button');
      button.type = 'button';
      button.textContent = key[1];
      button.dataset.key = key[0];
      Label(button, key);
      tarvenWords.OnHanded(function () { Label(button, key); });
      button.addEventListener('pointerdown', function (event) { event.preventDefault(); });
      button.addEventListener('click', function () { press(key[0]); });
      row.appendChild(button);
    });
  }

  return {Attach: Attach};
})();
