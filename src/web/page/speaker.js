// The PC speaker as a WebAudio square wave. The game dates each tone change
// on its own clock (the deadline it slept to, or the start of the delay
// after a key), and the change is scheduled
// at that moment on the audio clock, a little ahead, so every note keeps its
// exact length whatever the timers' jitter. Browsers allow sound only after
// a user gesture: the audio starts with the first key; the log of tones
// (window.tarven.tones) covers the whole page's life.

var tarvenSpeaker = (function () {
  var kLeadSeconds = 0.05;  // how far ahead of the game's clock changes are scheduled
  var kEdgeSeconds = 0.002; // soft edges, so notes do not click
  var kVolume = 0.15;

  var log = [];        // {hz, startMs, endMs}
  var context = null;
  var offset = 0;      // audio time minus page time, in seconds
  var voice = null;    // the sounding oscillator and its gain

  function Start() {
    if (context) return;
    var Audio = window.AudioContext || window.webkitAudioContext;
    if (!Audio) return;
    context = new Audio();
    if (context.resume) context.resume();
    Anchor();
  }

  // Ties the page's clock to the audio clock while nothing sounds.
  function Anchor() {
    if (context && !voice) offset = context.currentTime - performance.now() / 1000 + kLeadSeconds;
  }

  function AudioTime(ms) {
    return Math.max(context.currentTime, ms / 1000 + offset);
  }

  function Silence(at) {
    if (!voice) return;
    voice.gain.gain.setValueAtTime(kVolume, at);
    voice.gain.gain.linearRampToValueAtTime(0, at + kEdgeSeconds);
    voice.oscillator.stop(at + kEdgeSeconds);
    voice = null;
  }

  function Sound(hz, at) {
    var oscillator = context.createOscillator();
    var gain = context.createGain();
    oscillator.type = 'square';
    oscillator.frequency.setValueAtTime(hz, at);
    gain.gain.setValueAtTime(0, at);
    gain.gain.linearRampToValueAtTime(kVolume, at + kEdgeSeconds);
    oscillator.connect(gain);
    gain.connect(context.destination);
    oscillator.start(at);
    voice = {oscillator: oscillator, gain: gain};
  }

  // Called by the game: hz from now (its clock, in page milliseconds) on;
  // 0 is silence.
  function Tone(hz, ms) {
    var last = log.length ? log[log.length - 1] : null;
    if (last && last.endMs === null) {
      if (last.hz === hz) return;
      last.endMs = ms;
    }
    if (hz > 0) log.push({hz: hz, startMs: ms, endMs: null});
    if (!context) return;
    var at = AudioTime(ms);
    Silence(at);
    if (hz > 0) Sound(hz, at);
  }

  return {Start: Start, Anchor: Anchor, Tone: Tone,
          Tones: function () { return log.map(function (t) { return {hz: t.hz, startMs: t.startMs, endMs: t.endMs}; }); }};
})();
