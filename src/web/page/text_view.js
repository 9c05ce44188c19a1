// The game as text beside the 80 x 25 screen: the lines the game says (the
// same ones the plain-text edition prints), the points and moves as a line
// of their own, and an input line for commands. It is fed from the game's
// line stream whether or not it is shown, so both views always show the
// same game. Its lines are also the transcript the page offers to download.
//
// The newest line stays in view whenever the box or its content changes
// size, unless the player scrolled back by hand; a "new lines below" button
// then brings them back. The lines of one reply flow as one paragraph at
// the box's width; blank lines, lists, tables and the finale keep the
// game's own breaks. The input line keeps the commands typed in this game
// for ArrowUp and ArrowDown.

var tarvenText = (function () {
  var kShownLines = 400;  // lines kept on the page; the transcript keeps all
  var kCommandPrompt = '=> ';
  var kShortestWrapped = 40;  // a shorter line ended where the game meant it to

  var transcript, figures, prompt, input, newLines;
  var lines = [];         // the transcript, as the plain-text edition writes it
  var promptText = kCommandPrompt;
  var shown = false;      // the view is on the page (page.js tells)
  var following = true;   // the newest line is kept in view, unless the reader scrolled back
  var byHand = false;     // the last scrolling was the player's (wheel, touch, keys)
  var flowing = true;     // the said lines now may join into paragraphs
  var history = [], historyAt = 0, draft = '';

  // The English lines of the finale's computer (the modem, the node and its
  // DOS), marked for screen readers so that they are read in English.
  var englishLines = [
    /^\+\+\+ATH0$/, /^Waiting for call\.$/, /^Press any key/, /^Node \d+ is now off line\.$/,
    /^Volume in drive /, /^Directory of /, /^\s*TARVEN\s+EXE\s/, / bytes in \d+ file\(s\)$/,
    / bytes free$/, /^Bad command or file name\.$/, /^Users who tarven /, /^NONE\.$/, /^\s*HAPPY END$/,
    /^C:\\>$/, /^Username:$/];

  function IsEnglish(text) {
    for (var i = 0; i < englishLines.length; i++) if (englishLines[i].test(text)) return true;
    return false;
  }

  function AtBottom() {
    return transcript.scrollTop + transcript.clientHeight >= transcript.scrollHeight - 4;
  }

  function Attach(transcriptBox, figuresLine, promptLabel, commandInput, newLinesButton) {
    transcript = transcriptBox;
    figures = figuresLine;
    prompt = promptLabel;
    input = commandInput;
    newLines = newLinesButton;
    // Only the player's own scrolling decides whether the view follows: a
    // box that shrank or grew is followed again by the observer below.
    var Hand = function () { byHand = true; };
    transcript.addEventListener('wheel', Hand, {passive: true});
    transcript.addEventListener('touchmove', Hand, {passive: true});
    transcript.addEventListener('keydown', Hand);
    transcript.addEventListener('pointerdown', Hand);  // the scroll bar
    transcript.addEventListener('scroll', function () {
      if (!byHand || transcript.clientHeight === 0) return;
      following = AtBottom();
      newLines.hidden = following;
    });
    newLines.addEventListener('click', function () {
      byHand = false;
      following = true;
      newLines.hidden = true;
      Follow();
      input.focus({preventScroll: true});
    });
    var sizes = new ResizeObserver(Follow);
    sizes.observe(transcript);
    sizes.observe(transcript.firstElementChild || transcript);
  }

  // Called when the view is shown or changes size, and after every line.
  // A hidden view is left alone (its box has no size; reading it would only
  // cost a layout): it follows when it is shown.
  function Follow() {
    if (!following || !transcript || !shown) return;
    byHand = false;
    transcript.scrollTop = transcript.scrollHeight;
  }

  function Shown(on) {
    shown = on;
    Follow();
  }

  function Box() { return transcript.firstElementChild || transcript; }

  // Whether a said line carries on the paragraph of the one before it: both
  // start at the margin, neither is a table row (runs of blanks) nor a list
  // head, and the one before is long, as a line the game wrapped is.
  function Continues(before, text) {
    if (!before || !before.classList.contains('said') || !flowing) return false;
    var previous = before.textContent;
    return text !== '' && previous.length >= kShortestWrapped && !/^\s|\s\s/.test(text) &&
           !/^\s|\s\s|:$/.test(previous);
  }

  function Show(text, className) {
    var box = Box();
    var paragraph = document.createElement('p');
    paragraph.textContent = text;
    paragraph.className = className;
    if (IsEnglish(text.trim())) paragraph.lang = 'en';
    var before = box.lastElementChild;
    if (className === 'said' && Continues(before, text)) {
      // Consecutive inline lines flow as one paragraph; one that begins a
      // new paragraph right after another such gets a break before it.
      if (!before.classList.contains('flow')) {
        var previous = before.previousElementSibling;
        if (previous && previous.classList.contains('flow')) before.before(document.createElement('div'));
        before.classList.add('flow');
      }
      paragraph.classList.add('flow');
    }
    box.appendChild(paragraph);
    while (box.childNodes.length > kShownLines) box.removeChild(box.firstChild);
    if (!following) newLines.hidden = false;
    Follow();
  }

  // One line of the game's stream; kind is 'said', 'status', 'prompt' or
  // 'typed'. A prompt waits for its answer and is shown with it.
  function Line(kind, text) {
    if (kind === 'said') {
      lines.push(text);
      Show(text, 'said');
    } else if (kind === 'status') {
      lines.push(text);
      figures.textContent = text;
      flowing = false;
    } else if (kind === 'prompt') {
      promptText = text;
      prompt.textContent = text.trim();
      prompt.lang = IsEnglish(text.trim()) ? 'en' : '';
    } else if (kind === 'typed') {
      lines.push(promptText + text);
      Show(promptText + text, 'typed');
      if (promptText === kCommandPrompt) Remember(text);
      // A command's reply flows; the finale's node and DOS keep their lines.
      flowing = promptText === kCommandPrompt;
    }
  }

  // The input line's history: the commands typed in this game, on either
  // view, newest last.
  function Remember(command) {
    if (command.trim() !== '' && history[history.length - 1] !== command) history.push(command);
    historyAt = history.length;
    draft = '';
  }

  // ArrowUp (step -1) and ArrowDown (+1): the line walks the history, and
  // past its newest end comes back to what was being typed.
  function Recall(step) {
    if (historyAt === history.length) draft = input.value;
    historyAt = Math.max(0, Math.min(history.length, historyAt + step));
    input.value = historyAt === history.length ? draft : history[historyAt];
    input.setSelectionRange(input.value.length, input.value.length);
  }

  // The text size of the transcript and input line, a share of the page's.
  function SetTextSize(percent) {
    document.documentElement.style.setProperty('--text-scale', String(percent / 100));
    Follow();
  }

  // The transcript as a text file, one line of the game a line.
  function Download() {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([lines.join('\n') + '\n'], {type: 'text/plain;charset=utf-8'}));
    link.download = tarvenWords.Say('tarven-zapis.txt');
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
  }

  return {Attach: Attach, Line: Line, Download: Download, IsEnglish: IsEnglish, Follow: Follow, Shown: Shown,
          Remember: Remember, Recall: Recall, SetTextSize: SetTextSize,
          Following: function () { return following; },
          Lines: function () { return lines.slice(); },
          Figures: function () { return figures ? figures.textContent : ''; },
          Input: function () { return input; }};
})();
