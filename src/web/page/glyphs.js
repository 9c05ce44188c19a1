// Code page 437 and the VGA text mode's look: the 16 colours and the
// Unicode form of every byte (both from the game), and the box, block and
// shade characters drawn as rectangles so that neighbouring cells join
// without gaps at any size.

var tarvenGlyphs = (function () {
  // The game's tables, given by SetTables before anything is drawn: the
  // colours by DOS number ('#rrggbb'), the Unicode form of every byte, and
  // the screen's size. The arrays are filled in place, so that the other
  // scripts may hold on to them.
  var palette = [];
  var unicode = [];
  var size = {columns: 0, rows: 0};

  function SetTables(codePoints, colours, columns, rows) {
    unicode.length = palette.length = 0;
    for (var code = 0; code < codePoints.length; code++) unicode.push(String.fromCodePoint(codePoints[code]));
    for (var c = 0; c < colours.length; c++) palette.push('#' + (0x1000000 + colours[c]).toString(16).slice(1));
    size.columns = columns;
    size.rows = rows;
  }

  // Arms of the line characters 0xB3..0xDA: up, right, down, left; 0 none,
  // 1 single, 2 double.
  var arms = [
    '1010', '1011', '1012', '2021', '0021', '0012', '2022', '2020', '0022', '2002', // B3-BC
    '2001', '1002', '0011', '1100', '1101', '0111', '1110', '0101', '1111', '1210', // BD-C6
    '2120', '2200', '0220', '2202', '0222', '2220', '0202', '2222', '1202', '2101', // C7-D0
    '0212', '0121', '2100', '1200', '0210', '0120', '2121', '1212', '1001', '0110']; // D1-DA

  function Rect(ctx, x, y, w, h) {
    if (w > 0 && h > 0) ctx.fillRect(x, y, w, h);
  }

  // Draws the lines of a box character into the cell at (x, y) of w x h
  // device pixels, in the current fill style.
  function DrawLines(ctx, strokes, x, y, w, h) {
    var up = +strokes[0], right = +strokes[1], down = +strokes[2], left = +strokes[3];
    var t = Math.max(1, Math.round(w / 9));
    var g = Math.max(t + 1, Math.round(w / 5));
    var cx = Math.floor((w - t) / 2), cy = Math.floor((h - t) / 2);
    var verticalDouble = up === 2 || down === 2, horizontalDouble = left === 2 || right === 2;
    // Single arms reach the nearer of a crossing double pair; double arms
    // break where a double arm leaves sideways, as the box characters do.
    if (up === 1) Rect(ctx, x + cx, y, t, (horizontalDouble ? cy - g : cy) + t);
    if (down === 1) { var d0 = horizontalDouble ? cy + g : cy; Rect(ctx, x + cx, y + d0, t, h - d0); }
    if (left === 1) Rect(ctx, x, y + cy, (verticalDouble ? cx - g : cx) + t, t);
    if (right === 1) { var r0 = verticalDouble ? cx + g : cx; Rect(ctx, x + r0, y + cy, w - r0, t); }
    if (up === 2) {
      Rect(ctx, x + cx - g, y, t, (left === 2 ? cy - g : cy + g) + t);
      Rect(ctx, x + cx + g, y, t, (right === 2 ? cy - g : cy + g) + t);
    }
    if (down === 2) {
      var dl = left === 2 ? cy + g : cy - g, dr = right === 2 ? cy + g : cy - g;
      Rect(ctx, x + cx - g, y + dl, t, h - dl);
      Rect(ctx, x + cx + g, y + dr, t, h - dr);
    }
    if (left === 2) {
      Rect(ctx, x, y + cy - g, (up === 2 ? cx - g : cx + g) + t, t);
      Rect(ctx, x, y + cy + g, (down === 2 ? cx - g : cx + g) + t, t);
    }
    if (right === 2) {
      var rt = up === 2 ? cx + g : cx - g, rb = down === 2 ? cx + g : cx - g;
      Rect(ctx, x + rt, y + cy - g, w - rt, t);
      Rect(ctx, x + rb, y + cy + g, w - rb, t);
    }
  }

  function Mix(a, b, share) {
    var out = '#';
    for (var i = 1; i < 7; i += 2) {
      var v = Math.round(parseInt(a.substr(i, 2), 16) * share + parseInt(b.substr(i, 2), 16) * (1 - share));
      out += (v < 16 ? '0' : '') + v.toString(16);
    }
    return out;
  }

  // Called once per frame before DrawCell: the text settings of the cells.
  function BeginText(ctx, font) {
    ctx.font = font;
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
  }

  // Draws one cell in the colours given ('#rrggbb'): background, then the
  // character. Every glyph is clipped to its cell: the tails of g, j, p, q
  // and y (and symbols from a wider fallback font) would otherwise reach
  // into the row below and stay there when only this row is redrawn.
  function DrawCell(ctx, code, ink, paper, x, y, w, h) {
    if (code >= 0xb0 && code <= 0xb2) {
      ctx.fillStyle = Mix(ink, paper, (code - 0xaf) / 4);
      ctx.fillRect(x, y, w, h);
      return;
    }
    ctx.fillStyle = paper;
    ctx.fillRect(x, y, w, h);
    if (ink === paper) return;
    ctx.fillStyle = ink;
    var half = Math.floor(h / 2), mid = Math.floor(w / 2);
    switch (code) {
      case 0x00: case 0x20: case 0xff: return;
      case 0xdb: ctx.fillRect(x, y, w, h); return;
      case 0xdc: ctx.fillRect(x, y + half, w, h - half); return;
      case 0xdf: ctx.fillRect(x, y, w, half); return;
      case 0xdd: ctx.fillRect(x, y, mid, h); return;
      case 0xde: ctx.fillRect(x + mid, y, w - mid, h); return;
    }
    if (code >= 0xb3 && code <= 0xda) {
      DrawLines(ctx, arms[code - 0xb3], x, y, w, h);
      return;
    }
    var baseline = y + h / 2 + Math.round(h / 16);
    ctx.save();
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
    ctx.fillText(unicode[code], x + w / 2, baseline);
    ctx.restore();
  }

  return {palette: palette, unicode: unicode, size: size, SetTables: SetTables, BeginText: BeginText, DrawCell: DrawCell};
})();
