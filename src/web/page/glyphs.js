// Code page 437 and the VGA text mode's look: the 16 colours, the Unicode
// form of every byte, and the box, block and shade characters drawn as
// rectangles so that neighbouring cells join without gaps at any size.

var tarvenGlyphs = (function () {
  // DOS colour numbers 0..15 as the VGA palette shows them.
  var palette = [
    '#000000', '#0000aa', '#00aa00', '#00aaaa', '#aa0000', '#aa00aa', '#aa5500', '#aaaaaa',
    '#555555', '#5555ff', '#55ff55', '#55ffff', '#ff5555', '#ff55ff', '#ffff55', '#ffffff'];

  var unicode =
    " \u263a\u263b\u2665\u2666\u2663\u2660\u2022\u25d8\u25cb\u25d9\u2642\u2640\u266a\u266b\u263c" +
    "\u25ba\u25c4\u2195\u203c\u00b6\u00a7\u25ac\u21a8\u2191\u2193\u2192\u2190\u221f\u2194\u25b2\u25bc" +
    " !\u0022#$%&'()*+,-./" +
    "0123456789:;<=>?" +
    "@ABCDEFGHIJKLMNO" +
    "PQRSTUVWXYZ[\u005c]^_" +
    "`abcdefghijklmno" +
    "pqrstuvwxyz{|}~\u2302" +
    "\u00c7\u00fc\u00e9\u00e2\u00e4\u00e0\u00e5\u00e7\u00ea\u00eb\u00e8\u00ef\u00ee\u00ec\u00c4\u00c5" +
    "\u00c9\u00e6\u00c6\u00f4\u00f6\u00f2\u00fb\u00f9\u00ff\u00d6\u00dc\u00a2\u00a3\u00a5\u20a7\u0192" +
    "\u00e1\u00ed\u00f3\u00fa\u00f1\u00d1\u00aa\u00ba\u00bf\u2310\u00ac\u00bd\u00bc\u00a1\u00ab\u00bb" +
    "\u2591\u2592\u2593\u2502\u2524\u2561\u2562\u2556\u2555\u2563\u2551\u2557\u255d\u255c\u255b\u2510" +
    "\u2514\u2534\u252c\u251c\u2500\u253c\u255e\u255f\u255a\u2554\u2569\u2566\u2560\u2550\u256c\u2567" +
    "\u2568\u2564\u2565\u2559\u2558\u2552\u2553\u256b\u256a\u2518\u250c\u2588\u2584\u258c\u2590\u2580" +
    "\u03b1\u00df\u0393\u03c0\u03a3\u03c3\u00b5\u03c4\u03a6\u0398\u03a9\u03b4\u221e\u03c6\u03b5\u2229" +
    "\u2261\u00b1\u2265\u2264\u2320\u2321\u00f7\u2248\u00b0\u2219\u00b7\u221a\u207f\u00b2\u25a0\u00a0";

  var fromUnicode = {};
  for (var code = 1; code < 256; code++) {
    if (code >= 0x20 && code < 0x7f) continue;
    if (!(unicode[code] in fromUnicode)) fromUnicode[unicode[code]] = code;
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

  return {palette: palette, unicode: unicode, fromUnicode: fromUnicode, BeginText: BeginText, DrawCell: DrawCell};
})();
