// The browser edition's start-up, run before the game's main: the saved values' folder in the
// browser's storage (IndexedDB), and the page's hooks the game calls.
var dataFolder = '/data';
// The page passes extra arguments (its address's ?args=...); the game plays, saving in dataFolder.
Module['arguments'] = ['play', '--data-dir', dataFolder].concat(Module['arguments'] || []);
// SDL's one video driver here: naming it tells the window code that there is a display.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  ENV['SDL_VIDEODRIVER'] = 'emscripten';
  FS.mkdir(dataFolder);
  // IDBFS stops the whole page when the browser has no IndexedDB: the folder then stays in memory.
  if (typeof indexedDB == 'undefined' || !indexedDB) return storageLost('the browser has no IndexedDB');
  FS.mount(IDBFS, {}, dataFolder);
  addRunDependency('saved values');
  FS.syncfs(true, function (error) {
    if (error) storageLost(error);
    removeRunDependency('saved values');
  });
});

// Without the browser's storage the game plays from defaults in memory: one error line, and no
// further syncs.
var storageUsable = true;
function storageLost(error) {
  storageUsable = false;
  console.error('E storage: the browser\'s storage cannot be used (' + (error && error.message || error) +
    '); playing from defaults, progress is not kept');
}

// One sync at a time; a request during one runs once it ends.
var syncing = false;
var syncAgain = false;
Module['syncStorage'] = function () {
  if (!storageUsable) return;
  if (syncing) {
    syncAgain = true;
    return;
  }
  syncing = true;
  FS.syncfs(false, function (error) {
    syncing = false;
    if (error) return storageLost(error);
    if (Module['onStorageSynced']) Module['onStorageSynced']();
    if (syncAgain) {
      syncAgain = false;
      Module['syncStorage']();
    }
  });
};
// A file the game wrote (its event log, from ?args=--events PATH), for the page's tests.
Module['readFile'] = function (path) { return FS.readFile(path, { encoding: 'utf8' }); };
// Files the game wrote outside a store commit reach the storage when the page is left.
addEventListener('pagehide', function () { Module['syncStorage'](); });
