// What a screen reader hears, through the page's live region: every line the
// game says, once and in order; the prompts it waits at (the command prompt
// only the first time, since it follows every turn; the node's prompts each
// time); and the points and moves when the points change, or when asked.

var tarvenReader = (function () {
  var kSpokenLines = 60;  // lines kept in the region
  var kCommandPrompt = '=> ';

  var region;
  var status = '';             // the last points-and-moves line
  var spokenPoints = null;     // the points of the last status said
  var commandPromptSaid = false;

  function Attach(liveRegion) { region = liveRegion; }

  function Say(text) {
    var paragraph = document.createElement('p');
    paragraph.textContent = text;
    if (tarvenText.IsEnglish(text)) paragraph.lang = 'en';
    region.appendChild(paragraph);
    while (region.childNodes.length > kSpokenLines) region.removeChild(region.firstChild);
  }

  // The points are the status line's first number.
  function Points(text) {
    var number = /\d+/.exec(text);
    return number ? number[0] : text;
  }

  function Line(kind, text) {
    if (kind === 'said') {
      if (text !== '') Say(text);
    } else if (kind === 'status') {
      status = text;
      if (Points(text) === spokenPoints) return;
      spokenPoints = Points(text);
      Say(text);
    } else if (kind === 'prompt') {
      if (text === kCommandPrompt) {
        if (commandPromptSaid) return;
        commandPromptSaid = true;
      }
      Say(text.trim());
    }
  }

  function SayStatus() {
    if (status !== '') Say(status);
  }

  return {Attach: Attach, Line: Line, Say: Say, SayStatus: SayStatus};
})();
