// The game's text screen on a canvas, as many columns and rows as the game
// says (its tables, glyphs.js; until they come, the size the page's canvas
// is written with, in the VGA's 9 x 16 cells): sized to the window in whole
// device pixels per cell (crisp at any size, the grid's shape kept),
// redrawing only the cells that changed since the last frame. Blinking cells flip on a timer
// that runs only while some are on screen; the cursor blinks by CSS. Where
// the player asks for less motion, blinking text stands still. The
// high-contrast colours lift the palette's dark colours and darken the
// backgrounds, so that every pair drawn reads at 4.5:1 or better.

var tarvenScreen = (function () {
  var kBlinkMs = 267;  // the VGA's blink: about 1.9 Hz
  var kBoxWidth = 9, kBoxHeight = 16;  // the VGA's character box, whose shape the cells keep

  var canvas, ctx, cursor, frame;
  var cellW = 9, cellH = 16, font = '', fittedRatio = 0;
  var columns = 0, rows = 0, cells = 0;
  var shown, drawn, drawnBlink;              // the game's last presented cells; what the
                                             // canvas holds; the blink phase each was drawn in
  var drawnValid = false;
  var canvasBlack = false;                   // the canvas was just cleared: every cell black
  var cursorX = 1, cursorY = 1;
  var blinkOn = true, blinkTimer = null;
  var lessMotion = window.matchMedia('(prefers-reduced-motion: reduce)');
  var highContrast = false;
  var pairs = {};                            // 'fg,bg' -> [ink, paper] as drawn

  function Attach(screenFrame, screenCanvas, cursorBox) {
    frame = screenFrame;
    canvas = screenCanvas;
    cursor = cursorBox;
    ctx = canvas.getContext('2d', {alpha: false});
    Size(Math.round(canvas.width / kBoxWidth), Math.round(canvas.height / kBoxHeight));
    window.addEventListener('resize', Fit);
    lessMotion.addEventListener('change', Redraw);
    Fit();
  }

  function Redraw() {
    drawnValid = false;
    Draw();
  }

  // The grid of columns x rows cells, all blank until the game presents.
  function Size(newColumns, newRows) {
    columns = newColumns;
    rows = newRows;
    cells = columns * rows;
    shown = new Uint8Array(cells * 2);
    drawn = new Uint8Array(cells * 2);
    drawnBlink = new Uint8Array(cells);
    drawnValid = false;
  }

  // The widest cell of whole device pixels whose grid fits width x height
  // device pixels.
  function CellWidth(width, height) {
    var w = Math.max(1, Math.floor(width / columns));
    while (w > 1 && Math.round(w * kBoxHeight / kBoxWidth) * rows > height) w--;
    return w;
  }

  // The height in CSS px of the cell that a room of this many CSS px gives.
  function CellHeightFor(width, height) {
    var ratio = window.devicePixelRatio || 1;
    return Math.round(CellWidth(Math.max(columns, width * ratio), Math.max(rows, height * ratio)) * kBoxHeight / kBoxWidth) /
           ratio;
  }

  // The widest cell of whole device pixels whose grid fits the frame; its
  // height is 16/9 of its width to the nearest pixel, like the VGA's 9 x 16
  // character box.
  function Fit() {
    var ratio = window.devicePixelRatio || 1;
    var room = frame.getBoundingClientRect();
    var width = Math.max(columns, room.width * ratio), height = Math.max(rows, room.height * ratio);
    var w = CellWidth(width, height);
    var h = Math.round(w * kBoxHeight / kBoxWidth);
    if (w === cellW && h === cellH && ratio === fittedRatio && canvas.width === w * columns && canvas.height === h * rows) {
      return;
    }
    fittedRatio = ratio;
    cellW = w;
    cellH = h;
    canvas.width = w * columns;
    canvas.height = h * rows;
    canvas.style.width = (w * columns / ratio) + 'px';
    canvas.style.height = (h * rows / ratio) + 'px';
    canvas.parentNode.classList.add('fitted');  // shown from its first fitted frame: no jump on a cold load
    font = Math.min(h, Math.floor(w / 0.61)) + 'px "DejaVu Sans Mono", "Liberation Mono", monospace';
    drawnValid = false;
    canvasBlack = true;  // a canvas without alpha is cleared to black when sized
    Draw();
  }

  // Whether a cell drawn in these colours is all black: a blank character
  // (or one in its background's colour) on black.
  function DrawsBlack(code, colours) {
    return colours[1] === '#000000' && (code === 0x00 || code === 0x20 || code === 0xff || colours[0] === colours[1]);
  }

  // Called for every Present of the game: a character and an attribute
  // byte for each cell, row by row, and the 1-based cursor. The first frame
  // after the game's tables sizes the grid as they say.
  function Present(bytes, x, y) {
    var size = tarvenGlyphs.size;
    if (size.columns !== columns || size.rows !== rows) {
      Size(size.columns, size.rows);
      Fit();
    }
    shown.set(bytes);
    cursorX = x;
    cursorY = y;
    Draw();
  }

  // Draws the cells that changed since the last frame. Nothing is drawn
  // before the game has handed its colours (the canvas stays black until
  // its first Present); on a canvas just cleared, cells that are black
  // anyway are not drawn again.
  function Draw() {
    if (!ctx || tarvenGlyphs.palette.length === 0) return;
    var blinking = false, steady = lessMotion.matches;
    tarvenGlyphs.BeginText(ctx, font);
    for (var i = 0; i < cells; i++) {
      var code = shown[2 * i], attr = shown[2 * i + 1];
      var blinks = (attr & 0x80) !== 0 && !steady;
      if (blinks) blinking = true;
      var phase = blinks && !blinkOn ? 1 : 0;
      if (drawnValid && drawn[2 * i] === code && drawn[2 * i + 1] === attr && drawnBlink[i] === phase) continue;
      var colours = Pair(attr & 0x0f, (attr >> 4) & 0x07);
      if (!(canvasBlack && DrawsBlack(code, colours))) {
        tarvenGlyphs.DrawCell(ctx, code, phase ? colours[1] : colours[0], colours[1],
                              (i % columns) * cellW, Math.floor(i / columns) * cellH, cellW, cellH);
      }
      drawn[2 * i] = code;
      drawn[2 * i + 1] = attr;
      drawnBlink[i] = phase;
    }
    drawnValid = true;
    canvasBlack = false;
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
    var inside = cursorX >= 1 && cursorX <= columns && cursorY >= 1 && cursorY <= rows;
    cursor.style.display = inside ? 'block' : 'none';
    if (!inside) return;
    var attr = shown[2 * ((cursorY - 1) * columns + cursorX - 1) + 1];
    var line = Math.max(1, Math.round(cellH / 8));
    cursor.style.left = ((cursorX - 1) * cellW / ratio) + 'px';
    cursor.style.top = (((cursorY - 1) * cellH + cellH - line - Math.floor(cellH / 16)) / ratio) + 'px';
    cursor.style.width = (cellW / ratio) + 'px';
    cursor.style.height = (line / ratio) + 'px';
    cursor.style.background = Pair(attr & 0x0f, (attr >> 4) & 0x07)[0];
  }

  function Channels(colour) {
    return [1, 3, 5].map(function (i) { return parseInt(colour.substr(i, 2), 16); });
  }

  function Colour(channels) {
    return '#' + channels.map(function (v) {
      v = Math.max(0, Math.min(255, Math.round(v)));
      return (v < 16 ? '0' : '') + v.toString(16);
    }).join('');
  }

  // WCAG's relative luminance and contrast ratio.
  function Luminance(colour) {
    var c = Channels(colour).map(function (v) {
      v /= 255;
      return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
    });
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
  }

  function Contrast(a, b) {
    var la = Luminance(a), lb = Luminance(b);
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
  }

  // A colour a step nearer white (lighter) or black (darker), its hue kept.
  function Lighter(colour) {
    return Colour(Channels(colour).map(function (v) { return v + (255 - v) * 0.08 + 1; }));
  }
  function Darker(colour) {
    return Colour(Channels(colour).map(function (v) { return Math.floor(v * 0.88); }));
  }

  var kContrast = 4.5;

  // The ink and paper a cell of these colours is drawn in.
  function Pair(fg, bg) {
    var key = fg + ',' + bg;
    if (pairs[key]) return pairs[key];
    var ink = tarvenGlyphs.palette[fg], paper = tarvenGlyphs.palette[bg];
    if (highContrast && fg !== bg) {
      var black = tarvenGlyphs.palette[0];
      // The foreground colours first, each as it reads on black.
      if (fg !== 0) while (Contrast(ink, black) < kContrast) ink = Lighter(ink);
      // Then the pair: the background moves away from the ink.
      var inkLighter = Luminance(ink) >= Luminance(paper);
      for (var step = 0; step < 200 && Contrast(ink, paper) < kContrast; step++) {
        if (inkLighter) {
          if (paper !== black) paper = Darker(paper); else ink = Lighter(ink);
        } else {
          paper = Lighter(paper);
          ink = Darker(ink);
        }
      }
    }
    pairs[key] = [fg === bg ? paper : ink, paper];  // text in its background's colour stays hidden
    return pairs[key];
  }

  function SetHighContrast(on) {
    if (on === highContrast) return;
    highContrast = on;
    pairs = {};
    Redraw();
  }

  function Cell(column, row) {
    var i = (row - 1) * columns + (column - 1);
    var attr = shown[2 * i + 1];
    return {ch: tarvenGlyphs.unicode[shown[2 * i]], code: shown[2 * i],
            fg: attr & 0x0f, bg: (attr >> 4) & 0x07, blink: (attr & 0x80) !== 0};
  }

  function Text() {
    var lines = [];
    for (var r = 0; r < rows; r++) {
      var line = '';
      for (var c = 0; c < columns; c++) line += tarvenGlyphs.unicode[shown[2 * (r * columns + c)]];
      lines.push(line);
    }
    return lines;
  }

  return {Attach: Attach, Present: Present, Cell: Cell, Text: Text, Fit: Fit, CellHeightFor: CellHeightFor,
          SetHighContrast: SetHighContrast,
          Cursor: function () { return {column: cursorX, row: cursorY}; },
          Blinking: function () { return blinkTimer !== null; }};
})();
