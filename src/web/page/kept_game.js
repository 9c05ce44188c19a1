// The game in progress, kept for the tab so that a reload, a closed tab or
// the language link loses nothing. After every turn the game hands over its
// position (the bytes a save writes); it becomes this tab's record in the IndexedDB database 'tarven-kept', apart from the named
// positions, which it never writes. As the page starts it looks for the
// game to continue, which the game asks for after its title: this tab's own (a reload, the language link); for a
// tab that has not played yet, the one that moved last (a new tab, the
// app); none for a tab whose game ended or that asked for a new game.
// A tab holds a Web Lock named after its record while it is open: a new tab
// takes over the record of a closed tab and copies that of a tab still
// playing, so that two tabs playing at once each keep their own.

var tarvenKept = (function () {
  var kDatabase = 'tarven-kept', kStore = 'games', kVersion = 1;
  var kTabKey = 'tarven.tab';      // sessionStorage: this tab's record
  var kFreshKey = 'tarven.fresh';  // sessionStorage: the next load starts a new game
  var kLockPrefix = 'tarven-kept-';
  var kRecordsKept = 8;            // the most recent games of closed tabs beyond these are dropped
  var kPatienceMs = 3000;          // a store that does not answer by then: a new game

  var tabId = null;
  var continued = null;  // the position to continue, or null
  var found = false;     // the look in the store is over
  var onFound = [];
  var opening = null;

  function Session(name, value) {
    try {
      if (value === undefined) return sessionStorage.getItem(name);
      if (value === null) sessionStorage.removeItem(name);
      else sessionStorage.setItem(name, value);
    } catch (e) { /* no session storage: every load is a new tab */ }
    return null;
  }

  function Open() {
    if (opening) return opening;
    opening = new Promise(function (resolve, reject) {
      var request = indexedDB.open(kDatabase, kVersion);
      request.onupgradeneeded = function () {
        if (!request.result.objectStoreNames.contains(kStore)) request.result.createObjectStore(kStore);
      };
      request.onsuccess = function () {
        var db = request.result;
        db.onversionchange = function () { db.close(); opening = null; };
        db.onclose = function () { opening = null; };
        resolve(db);
      };
      request.onerror = function () { reject(request.error); };
    });
    opening.catch(function () { opening = null; });
    return opening;
  }

  // One transaction on the store; resolves with what `work` leaves in
  // result.value once it has completed.
  function Transaction(mode, work) {
    return Open().then(function (db) {
      return new Promise(function (resolve, reject) {
        var transaction = db.transaction(kStore, mode);
        var result = {};
        work(transaction.objectStore(kStore), result);
        transaction.oncomplete = function () { resolve(result.value); };
        transaction.onerror = transaction.onabort = function () { reject(transaction.error); };
      });
    });
  }

  function Records() {
    return Transaction('readonly', function (store, result) {
      var found = {};
      result.value = found;
      store.openCursor().onsuccess = function (event) {
        var cursor = event.target.result;
        if (!cursor) return;
        var value = cursor.value || {};
        if (value.position instanceof Uint8Array) found[String(cursor.key)] = value;
        cursor.continue();
      };
    });
  }

  // The names of the records whose tabs are open now.
  function OpenTabs() {
    if (!navigator.locks || !navigator.locks.query) return Promise.resolve({});
    return navigator.locks.query().then(function (state) {
      var open = {};
      (state.held || []).forEach(function (lock) {
        if (lock.name.indexOf(kLockPrefix) === 0) open[lock.name.slice(kLockPrefix.length)] = true;
      });
      return open;
    }, function () { return {}; });
  }

  // Holds the tab's lock for as long as the tab is open; false when another
  // open tab holds it (a duplicated tab has the same session storage).
  function Hold(id) {
    if (!navigator.locks || !navigator.locks.request) return Promise.resolve(true);
    return new Promise(function (resolve) {
      navigator.locks.request(kLockPrefix + id, {ifAvailable: true}, function (lock) {
        resolve(lock !== null);
        return lock ? new Promise(function () {}) : undefined;
      }).catch(function () { resolve(true); });
    });
  }

  function NewId() {
    var bytes = new Uint8Array(8);
    crypto.getRandomValues(bytes);
    return Array.from(bytes, function (b) { return (b + 256).toString(16).slice(1); }).join('');
  }

  function Put(id, position) {
    return Transaction('readwrite', function (store) {
      store.put({position: position, at: Date.now()}, id);
    });
  }

  function Remove(id) {
    return Transaction('readwrite', function (store) { store.delete(id); });
  }

  // The records of closed tabs beyond the most recent few.
  function Prune(records, open) {
    var closed = Object.keys(records).filter(function (id) { return id !== tabId && !open[id]; });
    closed.sort(function (a, b) { return records[b].at - records[a].at; });
    closed.slice(kRecordsKept).forEach(function (id) { Remove(id).catch(function () {}); });
  }

  // Which game this load continues, and under which record it goes on.
  function Choose(records, open) {
    var own = Session(kTabKey);
    if (Session(kFreshKey) !== null) {
      Session(kFreshKey, null);
      return {id: own, game: null};
    }
    if (own && records[own]) return {id: own, game: records[own]};
    if (own) return {id: own, game: null};  // this tab's game ended
    var latest = null;
    Object.keys(records).forEach(function (id) {
      if (latest === null || records[id].at > records[latest].at) latest = id;
    });
    if (latest === null) return {id: null, game: null};
    return {id: open[latest] ? null : latest, game: records[latest]};
  }

  function Start() {
    var records = {}, open = {};
    return Promise.all([Records(), OpenTabs()]).then(function (found) {
      records = found[0];
      open = found[1];
      var chosen = Choose(records, open);
      if (chosen.game) continued = chosen.game.position;
      return chosen.id ? Hold(chosen.id).then(function (held) { return held ? chosen.id : null; }) : null;
    }).then(function (id) {
      // Past the store's patience the game started anew: it goes under a
      // record of its own, leaving the one it did not continue as it was.
      if (found) continued = id = null;
      if (id === null) {
        id = NewId();
        Hold(id);
        // A copy of another tab's game is this tab's from the start, so
        // that a reload before its first turn still continues it.
        if (continued) Put(id, continued).catch(function () {});
      }
      tabId = id;
      Session(kTabKey, id);
      Prune(records, open);
    });
  }

  // Called as the runtime starts: the look in the store goes on beside
  // the title, for no longer than the store's patience.
  function Mount() {
    var Go = function () {
      if (found) return;
      found = true;
      onFound.splice(0).forEach(function (callback) { callback(continued); });
    };
    setTimeout(function () {
      if (!found) console.warn('the game in progress was not looked up: the store does not answer');
      Go();
    }, kPatienceMs);
    try {
      Start().catch(function (error) { console.warn('no game in progress kept:', error); }).then(Go);
    } catch (error) {
      console.warn('no game in progress kept:', error);  // indexedDB itself refused
      Go();
    }
  }

  // After a turn: the tab's record is the game as it stands.
  function Keep(position) {
    if (tabId === null) return;
    try {
      Put(tabId, position).catch(function (error) { console.warn('the game in progress was not kept:', error); });
    } catch (error) { /* blocked storage: nothing kept */ }
  }

  // The game ended: it leaves no game in progress.
  function End() {
    if (tabId === null) return Promise.resolve();
    try {
      return Remove(tabId).catch(function () {});
    } catch (error) {
      return Promise.resolve();
    }
  }

  // Starts over: this tab's game is dropped and the page loads again
  // without continuing any.
  function NewGame() {
    Session(kFreshKey, '1');
    End().then(function () { location.reload(); });
  }

  return {
    Mount: Mount, Keep: Keep, End: End, NewGame: NewGame,
    // callback(position or null) once the look in the store is over.
    Found: function (callback) { if (found) callback(continued); else onFound.push(callback); },
    Tab: function () { return tabId; },
  };
})();
