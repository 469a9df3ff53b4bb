// Runs inside the program's module before main (linked with --pre-js): mounts the browser's storage
// (IndexedDB) on the data folder and reads the saved files back before the program looks for them, and
// writes the page's script, if the page brought one, where the program's --script option finds it.
// The page (page.js) fills Module.arguments and Module.vornScript.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  var folder = '/vorn-data';  // WebDataFolder::PATH
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('vorn-data');
  FS.syncfs(true, function(err) {
    if (err) console.warn('vorn: the saved game could not be read from the browser storage: ' + err);
    removeRunDependency('vorn-data');
  });
  if (typeof Module['vornScript'] === 'string') FS.writeFile('/vorn-script.vscript', Module['vornScript']);
});
