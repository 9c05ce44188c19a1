// Saved positions in the browser: the game writes its ordinary 420-byte
// files into a folder kept in IndexedDB, so they survive a reload. The page
// lists them for download, and takes a file made by the terminal edition
// back in, byte for byte.

var tarvenPositions = (function () {
  var kFolder = '/tarven';
  var kLargest = 65536;  // no position comes near this; anything larger is not one
  var onChange = [];

  // As the script starts (while the wasm compiles): mount the folder and
  // fill it from IndexedDB; the game starts when both are done.
  function Mount() {
    FS.mkdir(kFolder);
    FS.mount(IDBFS, {}, kFolder);
    addRunDependency('positions');
    FS.syncfs(true, function (error) {
      if (error) console.warn('positions are kept for this visit only:', error);
      FS.chdir(kFolder);
      removeRunDependency('positions');
      Changed();
    });
  }

  // Called by the game after it wrote a position: copies the folder to
  // IndexedDB, then wakes the game.
  function Store(done) {
    FS.syncfs(false, function (error) {
      if (error) console.warn('position not kept in the browser:', error);
      Changed();
      done();
    });
  }

  function Changed() {
    for (var i = 0; i < onChange.length; i++) onChange[i]();
  }

  // The positions by name; temporary files of a save in progress start
  // with a dot and are left out.
  function Files() {
    var files = {};
    var names;
    try { names = FS.readdir(kFolder); } catch (e) { return files; }
    names.forEach(function (name) {
      if (name[0] === '.') return;
      var path = kFolder + '/' + name;
      try {
        if (FS.isFile(FS.stat(path).mode)) files[name] = FS.readFile(path);
      } catch (e) {
        console.warn('position ' + name + ' cannot be read:', e);
      }
    });
    return files;
  }

  function Download(name) {
    var bytes = Files()[name];
    if (!bytes) return;
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
  }

  // A file from the player's disk, stored under its name in capitals, as
  // the game saves them. Returns the name, or an error text.
  function Upload(fileName, bytes) {
    var name = fileName.replace(/^.*[\\\/]/, '').toUpperCase();
    if (name.length < 1 || name.length > 12 || name[0] === '.')
      return {error: 'Ime pozicije ima od 1 do 12 znakova: ' + fileName};
    if (bytes.length > kLargest) return {error: 'To nije pozicija: ' + fileName};
    FS.writeFile(kFolder + '/' + name, bytes);
    FS.syncfs(false, function (error) {
      if (error) console.warn('position not kept in the browser:', error);
      Changed();
    });
    return {name: name};
  }

  return {Mount: Mount, Store: Store, Files: Files, Download: Download, Upload: Upload,
          OnChange: function (callback) { onChange.push(callback); }};
})();
