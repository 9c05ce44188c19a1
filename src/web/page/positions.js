// Saved positions in the browser: each position is a record of its own in
// IndexedDB (key: its name, value: its 420 bytes), written in one
// transaction when the game saves and read from the store when it loads, so
// every tab of the page sees every other tab's saves and none copies over
// another's. A BroadcastChannel tells the other tabs to list the positions
// again. The page lists them for download and takes a position file back in,
// once the game (web_positions.cpp) has found it to be one it could have
// saved.

var tarvenPositions = (function () {
  var kDatabase = 'tarven-positions', kStore = 'positions', kVersion = 1;
  var kOldFolder = '/tarven';  // where earlier versions of the page kept the files
  var size = 0;  // a position's bytes, given by the game as it starts
  var kPatienceMs = 10000;

  var known = {};        // name -> bytes, as last read from the store
  var opening = null;    // the promise of the open database
  var onChange = [];
  var notice = function () {};
  var persistNotice = function () {};
  var persistAsked = false;
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(kDatabase) : null;
  var uploadAnswer = null;
  var troubleShown = false;  // the bar says the store failed

  function Text(bytes) { return new TextDecoder().decode(bytes); }

  // A failure of the store in the bar, and its removal once the store
  // works again.
  function Trouble(line) {
    notice(line);
    troubleShown = true;
  }

  function Recovered() {
    if (troubleShown) notice('');
    troubleShown = false;
  }

  function Changed() {
    for (var i = 0; i < onChange.length; i++) onChange[i]();
  }

  // One line for the bar under the screen: why the store failed.
  function Why(error) {
    var name = error && error.name;
    if (name === 'QuotaExceededError') return tarvenWords.Say('u pregledacu nema mesta (skladiste je puno).');
    if (name === 'TimeoutError') return tarvenWords.Say('skladiste pregledaca ne odgovara.');
    if (!name || name === 'SecurityError' || name === 'InvalidStateError' || name === 'NotAllowedError' ||
        name === 'UnknownError' || name === 'TypeError' || name === 'ReferenceError')
      return tarvenWords.Say('pregledac ne dozvoljava skladiste (IndexedDB je blokiran).');
    return tarvenWords.Say('skladiste pregledaca javlja gresku %s.', name);
  }

  // The database, opened once and opened again after the browser closed it
  // (another tab upgrading it, storage cleared); a failed open is tried
  // again by the next save or load.
  function Open() {
    if (opening) return opening;
    opening = new Promise(function (resolve, reject) {
      var request = indexedDB.open(kDatabase, kVersion);
      var created = false;
      request.onupgradeneeded = function () {
        created = request.result.objectStoreNames.length === 0;
        if (created) request.result.createObjectStore(kStore);
      };
      request.onsuccess = function () {
        var db = request.result;
        db.onversionchange = function () { db.close(); opening = null; };
        db.onclose = function () { opening = null; };
        (created ? TakeOldFolder(db) : Promise.resolve()).then(function () { resolve(db); });
      };
      request.onerror = function () { reject(request.error); };
    });
    opening.catch(function () { opening = null; });
    return opening;
  }

  // One transaction on the store; `work` makes its requests. Settles when
  // the transaction has completed (with what `work` left in result.value),
  // or failed.
  // A write is asked to be on disk before it completes, as a save in the
  // terminal is synced before it is confirmed. A store that does not answer
  // in kPatienceMs counts as failed, so the game never waits for good.
  function Transaction(mode, work) {
    var settle = Open().then(function (db) {
      return new Promise(function (resolve, reject) {
        var options = mode === 'readwrite' ? {durability: 'strict'} : undefined;
        var transaction = db.transaction(kStore, mode, options);
        var result = {};
        transaction.oncomplete = function () { resolve(result.value); };
        transaction.onerror = transaction.onabort = function () {
          reject(transaction.error || new DOMException('aborted', 'AbortError'));
        };
        work(transaction.objectStore(kStore), result);
      });
    });
    var timer;
    var late = new Promise(function (resolve, reject) {
      timer = setTimeout(function () { reject(new DOMException('no answer', 'TimeoutError')); }, kPatienceMs);
    });
    return Promise.race([settle, late]).finally(function () { clearTimeout(timer); });
  }

  function AsBytes(value) {
    if (value instanceof Uint8Array) return value;
    if (value instanceof ArrayBuffer) return new Uint8Array(value);
    return null;
  }

  // Positions kept by earlier versions of the page as files of a folder
  // ("/tarven/NAME" records of their own database) come into the new store
  // once, when it is created; a name already saved here keeps its record.
  function TakeOldFolder(db) {
    var listed = indexedDB.databases ? indexedDB.databases() : Promise.resolve([{name: kOldFolder}]);
    return listed.then(function (databases) {
      if (!databases.some(function (d) { return d.name === kOldFolder; })) return;
      return new Promise(function (resolve) {
        var request = indexedDB.open(kOldFolder);
        request.onerror = function () { resolve(); };
        request.onsuccess = function () {
          var old = request.result;
          if (!old.objectStoreNames.contains('FILE_DATA')) { old.close(); resolve(); return; }
          var files = [];
          var reading = old.transaction('FILE_DATA', 'readonly');
          reading.objectStore('FILE_DATA').openCursor().onsuccess = function (event) {
            var cursor = event.target.result;
            if (!cursor) return;
            var match = /^\/tarven\/([^\/]+)$/.exec(String(cursor.key));
            var entry = cursor.value || {};
            var bytes = AsBytes(entry.contents);
            if (match && match[1][0] !== '.' && bytes && (entry.mode & 0xF000) === 0x8000)
              files.push([match[1], bytes.slice()]);
            cursor.continue();
          };
          reading.oncomplete = reading.onabort = function () {
            old.close();
            var writing = db.transaction(kStore, 'readwrite');
            files.forEach(function (file) {
              // add() keeps a record already there; its refusal is no failure.
              writing.objectStore(kStore).add(file[1], file[0]).onerror = function (event) {
                event.preventDefault();
              };
            });
            writing.oncomplete = writing.onabort = function () { resolve(); };
          };
        };
      });
    }).catch(function (error) { console.warn('positions of the old folder not taken over:', error); });
  }

  // Lists the store again (at start, when another tab saved, when the tab
  // comes back into view).
  function Refresh() {
    return Transaction('readonly', function (store, result) {
      var found = {};
      result.value = found;
      store.openCursor().onsuccess = function (event) {
        var cursor = event.target.result;
        if (!cursor) return;
        var bytes = AsBytes(cursor.value);
        if (bytes) found[String(cursor.key)] = bytes;
        cursor.continue();
      };
    }).then(function (found) {
      known = found;
      Changed();
      Recovered();
    }, function (error) {
      // At start the store may fail before the game has handed the page its
      // words: the notice waits for them.
      tarvenWords.OnHanded(function () { Trouble(tarvenWords.Say('Pozicije ne mogu da se cuvaju: %s', Why(error))); });
    });
  }

  // The first save of a visit asks the browser to keep the store for good;
  // a refusal is said once.
  function AskToPersist() {
    if (persistAsked) return;
    persistAsked = true;
    var storage = navigator.storage;
    if (!storage || !storage.persist) return;
    (storage.persisted ? storage.persisted() : Promise.resolve(false)).then(function (already) {
      return already || storage.persist();
    }).then(function (granted) {
      if (!granted)
        persistNotice(tarvenWords.Say('Pregledac ne obecava da ce trajno cuvati pozicije (moze ih obrisati kad mu zatreba ' +
                                        'mesta): preuzmite one do kojih vam je stalo.'));
    }, function () {});
  }

  // The game's save, or an upload: one record in one transaction. done(true)
  // once the transaction has completed; done(false, why, full) when it
  // failed, full when the storage had no room left.
  function Write(name, bytes, done) {
    var failed = function (error) { done(false, Why(error), !!error && error.name === 'QuotaExceededError'); };
    try {
      Transaction('readwrite', function (store) { store.put(bytes, name); }).then(function () {
        known[name] = bytes;
        Changed();
        if (channel) channel.postMessage({saved: name});
        AskToPersist();
        done(true);
      }, failed);
    } catch (error) {
      failed(error);  // indexedDB itself refused: blocked storage
    }
  }

  // The game's save: a failure is said in the bar (the game says that
  // the position was not saved, and that there was no room if so):
  // done(stored, full).
  function Save(name, bytes, done) {
    Write(name, bytes, function (stored, why, full) {
      if (stored) Recovered();
      else Trouble(tarvenWords.Say('Pozicija %1$s nije snimljena: %2$s', name, why));
      done(stored, !!full);
    });
  }

  // The game's load: done(0, bytes) read, 1 no such position, 2 not a
  // position's size, 3 the store cannot be reached.
  function Read(name, done, quiet) {
    var failed = function (error) {
      if (!quiet) Trouble(tarvenWords.Say('Pozicija %1$s nije ucitana: %2$s', name, Why(error)));
      done(3);
    };
    try {
      Transaction('readonly', function (store, result) {
        store.get(name).onsuccess = function (event) { result.value = event.target.result; };
      }).then(function (value) {
        if (value === undefined) { done(1); return; }
        var bytes = AsBytes(value);
        Recovered();
        if (!bytes || bytes.length !== size) { done(2); return; }
        var listed = name in known;
        known[name] = bytes;
        if (!listed) Changed();
        done(0, bytes);
      }, failed);
    } catch (error) {
      failed(error);
    }
  }

  function Download(name) {
    Read(name, function (outcome, stored) {
      var bytes = outcome === 0 ? stored : known[name];
      if (!bytes) return;
      var link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
    }, true);
  }

  // A file from the player's disk. The game checks it (the bytes against
  // what it writes, the name typed as the keys would type it); only then is
  // it stored, and a refused file leaves the stored position of its name as
  // it was. `bytes` are the file's first bytes (at most a position's),
  // `fileSize` its length. done(line) says what came of it.
  function Upload(fileName, bytes, fileSize, done) {
    var name = new TextEncoder().encode(fileName).subarray(0, 1023);
    uploadAnswer = null;
    try {
      HEAPU8.set(name, _web_upload_name());
      if (size === 0) throw new Error('the game has not started');
      HEAPU8.set(bytes.subarray(0, size), _web_upload_bytes());
      _web_check_upload(name.length, fileSize);
    } catch (error) {
      done(tarvenWords.Say('Igra se jos ucitava; dodajte poziciju malo kasnije.'));  // the game's code is not there yet
      return;
    }
    var answer = uploadAnswer;
    if (!answer || !answer.accepted) { done(answer ? answer.text : tarvenWords.Say('Datoteka nije proverena.')); return; }
    var formed = answer.text;
    Write(formed, bytes.slice(), function (stored, why) {
      done(stored ? tarvenWords.Say('Pozicija %1$s je sacuvana; ucitaj je sa "ucitaj %1$s".', formed)
                  : tarvenWords.Say('Pozicija %1$s nije sacuvana: %2$s', formed, why));
    });
  }

  // As the script starts: list what the store holds, and list again when
  // another tab saved or this one comes back into view.
  function Mount() {
    if (channel) channel.onmessage = function () { Refresh(); };
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'visible') Refresh();
    });
    Refresh();
  }

  return {
    Mount: Mount, Save: Save, Read: Read, Download: Download, Upload: Upload, Text: Text,
    Files: function () { return Object.assign({}, known); },
    Size: function () { return size; },
    SetSize: function (bytes) { size = bytes; },
    Refresh: Refresh,
    UploadAnswer: function (accepted, text) { uploadAnswer = {accepted: accepted, text: text}; },
    OnChange: function (callback) { onChange.push(callback); },
    OnNotice: function (callback) { notice = callback; },
    OnPersistNotice: function (callback) { persistNotice = callback; },
  };
})();
