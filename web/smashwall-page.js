// The page's glue around the game's module: the command line from the address, the store on the
// browser's persistent storage, sound unlocked by the first touch, the browser's back as the back key.
(function () {
  'use strict';
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const note = document.getElementById('note');

  function tell(text) {
    console.warn('web: ' + text);
    note.textContent = text;
    note.style.display = 'block';
    setTimeout(() => { note.style.display = 'none'; }, 6000);
  }

  // A phone held upright gets a screen of its own shape in device pixels; anything wider plays the
  // phone-shaped screen, letterboxed.
  function gameSize() {
    const dpr = window.devicePixelRatio || 1;
    const w = Math.round(window.innerWidth * dpr), h = Math.round(window.innerHeight * dpr);
    if (h > w && w >= 16 && h / w <= 2.4) return w + 'x' + h;
    return '1080x1920';
  }

  // Only these options come from the address; the data directory is the page's own.
  const args = ['--data-dir', '/data', '--size', gameSize()];
  if (params.get('bot') === '1') args.push('--bot');
  if (params.get('headless') === '1') args.push('--headless');
  if (params.get('mute') === '1') args.push('--mute');
  for (const key of ['games', 'seed', 'frames', 'scene', 'now']) {
    if (params.has(key)) args.push('--' + key, params.get(key));
  }

  let persistent = false, syncing = false, again = false, warned = false;

  function mountStore() {
    const FS = Module.FS;
    FS.mkdir('/data');
    const refused = () => tell('This browser does not keep the game\'s progress; playing without saving it.');
    if (!window.indexedDB) { refused(); return; }
    try { FS.mount(FS.filesystems.IDBFS, {}, '/data'); } catch (e) { refused(); return; }
    Module.addRunDependency('smashwall-store');
    FS.syncfs(true, (err) => {
      if (err) {
        try { FS.unmount('/data'); } catch (e) { /* stays in memory */ }
        refused();
      } else {
        persistent = true;
      }
      Module.removeRunDependency('smashwall-store');
    });
  }

  function unlockSound() {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state !== 'running') ctx.resume();
  }

  const Module = window.Module = {
    canvas: canvas,
    arguments: args,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    preRun: [mountStore],
    postRun: [() => window.dispatchEvent(new Event('resize'))],
    // Mirrors the data directory to IndexedDB; calls while one runs make one more afterwards.
    persistStore: function () {
      if (!persistent) return;
      if (syncing) { again = true; return; }
      syncing = true;
      Module.FS.syncfs(false, (err) => {
        syncing = false;
        if (err && !warned) {
          warned = true;
          tell('The game\'s progress could not be saved in this browser.');
        }
        if (again) { again = false; Module.persistStore(); }
      });
    },
    storeBusy: () => syncing || again,
    // The game quit (the back key at home): leave the page as an app closes, if there is somewhere to go.
    onRunEnd: function (code, quit) {
      Module.exitCode = code;
      if (!quit) return;
      window.removeEventListener('popstate', onBack);
      if (history.length > 2) history.go(-2);
    },
  };

  for (const type of ['touchstart', 'touchend', 'mousedown', 'keydown']) {
    window.addEventListener(type, unlockSound, { capture: true, passive: true });
  }
  window.addEventListener('pagehide', () => Module.persistStore());

  // The browser's back: one entry of our own keeps the page, and each back is the game's back key.
  history.pushState({ smashwall: true }, '');
  function onBack() {
    history.pushState({ smashwall: true }, '');
    if (Module._smashwall_back) Module._smashwall_back();
  }
  window.addEventListener('popstate', onBack);
})();
