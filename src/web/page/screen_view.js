// The 80 x 25 screen on a canvas: sized to the window in whole device
// pixels per cell (crisp at any size, the grid's shape kept), redrawing only
// the cells that changed since the last frame. Blinking cells flip on a timer
// that runs only while some are on screen; the cursor blinks by CSS.

var tarvenScreen = (function () {
  var kColumns = 80, kRows = 25, kCells = kColumns * kRows;
  var kBlinkMs = 267;  // the VGA's blink: about 1.9 Hz

  var canvas, ctx, cursor, frame;
  var cellW = 9, cellH = 16, font = '', fittedRatio = 0;
  var shown = new Uint8Array(kCells * 2);    // the game's last presented cells
  var drawn = new Uint8Array(kCells * 2);    // what the canvas holds
  var drawnBlink = new Uint8Array(kCells);   // the blink phase each cell was drawn in
  var drawnValid = false;
  var cursorX = 1, cursorY = 1;
  var blinkOn = true, blinkTimer = null;

  function Attach(screenFrame, screenCanvas, cursorBox) {
    frame = screenFrame;
    canvas = screenCanvas;
    cursor = cursorBox;
    ctx = canvas.getContext('2d', {alpha: false});
    window.addEventListener('resize', Fit);
    Fit();
  }

  // The widest cell of whole device pixels whose grid fits the frame; its
  // height is 16/9 of its width to the nearest pixel, like the VGA's 9 x 16
  // character box.
  function Fit() {
    var ratio = window.devicePixelRatio || 1;
    var room = frame.getBoundingClientRect();
    var width = Math.max(80, room.width * ratio), height = Math.max(25, room.height * ratio);
    var w = Math.max(1, Math.floor(width / kColumns));
    while (w > 1 && Math.round(w * 16 / 9) * kRows > height) w--;
    var h = Math.round(w * 16 / 9);
    if (w === cellW && h === cellH && ratio === fittedRatio && canvas.width === w * kColumns) return;
    fittedRatio = ratio;
    cellW = w;
    cellH = h;
    canvas.width = w * kColumns;
    canvas.height = h * kRows;
    canvas.style.width = (w * kColumns / ratio) + 'px';
    canvas.style.height = (h * kRows / ratio) + 'px';
    font = Math.min(h, Math.floor(w / 0.61)) + 'px "DejaVu Sans Mono", "Liberation Mono", monospace';
    drawnValid = false;
    Draw();
  }

  // Called for every Present of the game: 4000 bytes of character and
  // attribute, and the 1-based cursor.
  function Present(cells, x, y) {
    shown.set(cells);
    cursorX = x;
    cursorY = y;
    Draw();
  }

  function Draw() {
    if (!ctx) return;
    var blinking = false;
    tarvenGlyphs.BeginText(ctx, font);
    for (var i = 0; i < kCells; i++) {
      var code = shown[2 * i], attr = shown[2 * i + 1];
      var blinks = (attr & 0x80) !== 0;
      if (blinks) blinking = true;
      var phase = blinks && !blinkOn ? 1 : 0;
      if (drawnValid && drawn[2 * i] === code && drawn[2 * i + 1] === attr && drawnBlink[i] === phase) continue;
      var fg = attr & 0x0f, bg = (attr >> 4) & 0x07;
      tarvenGlyphs.DrawCell(ctx, code, phase ? bg : fg, bg,
                            (i % kColumns) * cellW, Math.floor(i / kColumns) * cellH, cellW, cellH);
      drawn[2 * i] = code;
      drawn[2 * i + 1] = attr;
      drawnBlink[i] = phase;
    }
    drawnValid = true;
    PlaceCursor();
    KeepBlinking(blinking);
  }

  function KeepBlinking(blinking) {
    if (blinking && blinkTimer === null) {
      blinkTimer = setInterval(function () { blinkOn = !blinkOn; Draw(); }, kBlinkMs);
    } else if (!blinking && blinkTimer !== null) {
      clearInterval(blinkTimer);
      blinkTimer = null;
      blinkOn = true;
    }
  }

  // The cursor is an underline in the colour of the cell under it, two
  // sixteenths of the cell high, as the text mode's default cursor.
  function PlaceCursor() {
    var ratio = window.devicePixelRatio || 1;
    var inside = cursorX >= 1 && cursorX <= kColumns && cursorY >= 1 && cursorY <= kRows;
    cursor.style.display = inside ? 'block' : 'none';
    if (!inside) return;
    var attr = shown[2 * ((cursorY - 1) * kColumns + cursorX - 1) + 1];
    var line = Math.max(1, Math.round(cellH / 8));
    cursor.style.left = ((cursorX - 1) * cellW / ratio) + 'px';
    cursor.style.top = (((cursorY - 1) * cellH + cellH - line - Math.floor(cellH / 16)) / ratio) + 'px';
    cursor.style.width = (cellW / ratio) + 'px';
    cursor.style.height = (line / ratio) + 'px';
    cursor.style.background = tarvenGlyphs.palette[attr & 0x0f];
  }

  function Cell(column, row) {
    var i = (row - 1) * kColumns + (column - 1);
    var attr = shown[2 * i + 1];
    return {ch: tarvenGlyphs.unicode[shown[2 * i]], code: shown[2 * i],
            fg: attr & 0x0f, bg: (attr >> 4) & 0x07, blink: (attr & 0x80) !== 0};
  }

  function Text() {
    var rows = [];
    for (var r = 0; r < kRows; r++) {
      var line = '';
      for (var c = 0; c < kColumns; c++) line += tarvenGlyphs.unicode[shown[2 * (r * kColumns + c)]];
      rows.push(line);
    }
    return rows;
  }

  return {Attach: Attach, Present: Present, Cell: Cell, Text: Text,
          Cursor: function () { return {column: cursorX, row: cursorY}; },
          Blinking: function () { return blinkTimer !== null; }};
})();
