// The page's words in the edition the game speaks. The game hands them over
// as it starts (web/page_words.cpp): each Serbian text with its text in the
// edition. Say looks a text up by its Serbian form; until the game has
// handed its words, and in the Serbian edition, a text is its Serbian form.
// In index.html an element marked data-say shows the text it holds, and
// data-say-attrs names its attributes that hold texts.

var tarvenWords = (function () {
  var table = {};
  var handed = false;
  var onHanded = [];

  // The edition's text for the Serbian `source`, each %1$s (%2$s, ...) in
  // it, and each bare %s in order, replaced by the values after it.
  function Say(source) {
    var text = Object.prototype.hasOwnProperty.call(table, source) ? table[source] : source;
    var values = Array.prototype.slice.call(arguments, 1);
    var next = 0;
    return text.replace(/%(?:(\d+)\$)?s/g, function (all, position) {
      var value = position ? values[Number(position) - 1] : values[next++];
      return value === undefined ? all : String(value);
    });
  }

  // The page's static texts (index.html) in the edition; the Serbian forms
  // are kept on the elements, so this may run again. A text already shown
  // as it reads is not written again (the page is not laid out anew for it).
  function Apply(root) {
    root.querySelectorAll('[data-say]').forEach(function (element) {
      if (!element.dataset.say) element.dataset.say = element.textContent.replace(/\s+/g, ' ').trim();
      var text = Say(element.dataset.say);
      if (element.textContent !== text) element.textContent = text;
    });
    root.querySelectorAll('[data-say-attrs]').forEach(function (element) {
      element.dataset.sayAttrs.split(' ').forEach(function (name) {
        var kept = 'say' + name.replace(/(^|-)([a-z])/g, function (all, dash, letter) { return letter.toUpperCase(); });
        if (!element.dataset[kept]) element.dataset[kept] = element.getAttribute(name);
        var text = Say(element.dataset[kept]);
        if (element.getAttribute(name) !== text) element.setAttribute(name, text);
      });
    });
  }

  // The game's words: count pairs of pointers to Serbian and edition texts.
  function Hand(pairs) {
    table = {};
    for (var i = 0; i + 1 < pairs.length; i += 2) table[pairs[i]] = pairs[i + 1];
    handed = true;
    onHanded.forEach(function (callback) { callback(); });
  }

  return {
    Say: Say, Apply: Apply, Hand: Hand,
    Handed: function () { return handed; },
    // callback() once the game's words are there (at once if they are).
    OnHanded: function (callback) { if (handed) callback(); else onHanded.push(callback); },
  };
})();
