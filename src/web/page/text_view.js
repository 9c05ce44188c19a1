// The game as text beside the 80 x 25 screen: the lines the game says (the
// same ones the plain-text edition prints), the points and moves as a line
// of their own, and an input line for commands. It is fed from the game's
// line stream whether or not it is shown, so both views always show the
// same game. Its lines are also the transcript the page offers to download.

var tarvenText = (function () {
  var kShownLines = 400;  // lines kept on the page; the transcript keeps all

  var transcript, figures, prompt, input;
  var lines = [];         // the transcript, as the plain-text edition writes it
  var promptText = '=> ';
  var following = true;   // the newest line is kept in view, unless the reader scrolled back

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

  function Attach(transcriptBox, figuresLine, promptLabel, commandInput) {
    transcript = transcriptBox;
    figures = figuresLine;
    prompt = promptLabel;
    input = commandInput;
    transcript.addEventListener('scroll', function () {
      if (transcript.clientHeight > 0)
        following = transcript.scrollTop + transcript.clientHeight >= transcript.scrollHeight - 4;
    });
    window.addEventListener('resize', Follow);
  }

  // Called when the view is shown or changes size, and after every line.
  function Follow() {
    if (following) transcript.scrollTop = transcript.scrollHeight;
  }

  function Show(text, className) {
    var paragraph = document.createElement('p');
    paragraph.textContent = text;
    if (className) paragraph.className = className;
    if (IsEnglish(text.trim())) paragraph.lang = 'en';
    transcript.appendChild(paragraph);
    while (transcript.childNodes.length > kShownLines) transcript.removeChild(transcript.firstChild);
    Follow();
  }

  // One line of the game's stream; kind is 'said', 'status', 'prompt' or
  // 'typed'. A prompt waits for its answer and is shown with it.
  function Line(kind, text) {
    if (kind === 'said') {
      lines.push(text);
      Show(text, '');
    } else if (kind === 'status') {
      lines.push(text);
      figures.textContent = text;
    } else if (kind === 'prompt') {
      promptText = text;
      prompt.textContent = text.trim();
      prompt.lang = IsEnglish(text.trim()) ? 'en' : '';
    } else if (kind === 'typed') {
      lines.push(promptText + text);
      Show(promptText + text, 'typed');
    }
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

  return {Attach: Attach, Line: Line, Download: Download, IsEnglish: IsEnglish, Follow: Follow,
          Lines: function () { return lines.slice(); },
          Figures: function () { return figures ? figures.textContent : ''; },
          Input: function () { return input; }};
})();
