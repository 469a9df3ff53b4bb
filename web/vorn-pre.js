// Runs inside the program's module before main (linked with --pre-js): the persistent data folder, and
// the page's script.
//
// The data folder lives in memory and is kept in the browser's IndexedDB (IDBFS): it is read back before
// main, and written by vornDataFolder.sync() (WebDataFolder::Sync) after each save. IndexedDB writes are
// asynchronous, and a page that is being closed or reloaded is gone before they finish, so sync() first
// writes the folder's small files to localStorage, which happens at once (the journal); the next start
// takes the journal's files over those read from IndexedDB, and a completed write to IndexedDB drops it.
//
// The page (page.js) fills Module.arguments and Module.vornScript, which is written where the program's
// --script option finds it.
var vornDataFolder = Module['vornDataFolder'] = (function() {
  var FOLDER = '/vorn-data';  // WebDataFolder::PATH
  var JOURNAL = 'vorn-data-journal';
  var MAX_FILE = 512 * 1024;  // larger files (a shared picture) wait for IndexedDB
  var running = false, again = false, waiting = [];

  function files(dir, out) {
    FS.readdir(dir).forEach(function(name) {
      if (name === '.' || name === '..') return;
      var path = dir + '/' + name, stat = FS.stat(path);
      if (FS.isDir(stat.mode)) files(path, out);
      else if (stat.size <= MAX_FILE) out.push(path);
    });
    return out;
  }

  function toBase64(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }

  function fromBase64(text) {
    var raw = atob(text), bytes = new Uint8Array(raw.length);
    for (var i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
    return bytes;
  }

  function writeJournal() {
    try {
      var journal = {};
      files(FOLDER, []).forEach(function(path) { journal[path] = toBase64(FS.readFile(path)); });
      localStorage.setItem(JOURNAL, JSON.stringify(journal));
    } catch (e) {
      console.warn('vorn: the data folder could not be written to localStorage: ' + e);
    }
  }

  function readJournal() {
    try {
      var journal = JSON.parse(localStorage.getItem(JOURNAL) || '{}');
      Object.keys(journal).forEach(function(path) {
        if (path.indexOf(FOLDER + '/') !== 0 || path.indexOf('/../') >= 0) return;
        FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
        FS.writeFile(path, fromBase64(journal[path]));
      });
      return Object.keys(journal).length > 0;
    } catch (e) {
      console.warn('vorn: the journal of the data folder could not be read: ' + e);
      return false;
    }
  }

  function writeStorage() {
    running = true;
    again = false;
    FS.syncfs(false, function(err) {
      if (err) console.warn('vorn: the data folder could not be written to the browser storage: ' + err);
      if (again) return writeStorage();
      running = false;
      if (!err) {
        try { localStorage.removeItem(JOURNAL); } catch (e) {}
      }
      waiting.splice(0).forEach(function(done) { done(!err); });
      if (Module['onVornSynced']) Module['onVornSynced'](!err);
    });
  }

  return {
    // Mounts the folder and reads it back before main starts.
    mount: function() {
      FS.mkdir(FOLDER);
      FS.mount(IDBFS, {}, FOLDER);
      addRunDependency('vorn-data');
      FS.syncfs(true, function(err) {
        if (err) console.warn('vorn: the saved game could not be read from the browser storage: ' + err);
        if (readJournal()) writeStorage();
        removeRunDependency('vorn-data');
      });
    },
    // Keeps the folder: at once in the journal, then in IndexedDB (a sync asked for during one follows it).
    sync: function() {
      writeJournal();
      if (running) again = true;
      else writeStorage();
    },
    // Runs done(ok) once the folder is in IndexedDB (at once when no write is under way).
    whenWritten: function(done) {
      if (running) waiting.push(done);
      else done(true);
    },
  };
})();

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  vornDataFolder.mount();
  if (typeof Module['vornScript'] === 'string') FS.writeFile('/vorn-script.vscript', Module['vornScript']);
});
