// The game's page: makes the page cross-origin isolated (the computer's search runs on a thread, which
// needs SharedArrayBuffer), shows the download, hands the program its options and starts it.
//
// Options in the address, for scripted runs and links (only these; anything else is ignored):
//   ?script=FILE      a script of the program's script language, fetched from this site only; its
//                     dump lines go to the browser console
//   ?seed=N  ?fixed-dt=S  ?mode=N  ?size=S  ?clock=SEC  ?safe-move=0|1  ?debug
// The page reports to its console and on window.vorn: firstFrameMs (time from navigation), exitStatus
// (when a run ends), synced (the data folder written to the browser storage).
'use strict';

(function () {
  const statusText = document.getElementById('status');
  const bar = document.querySelector('#bar div');
  const loading = document.getElementById('loading');
  const vorn = (window.vorn = { firstFrameMs: null, exitStatus: null, synced: 0, isolated: window.crossOriginIsolated });

  function show(text) { statusText.textContent = text; }

  function fail(text) {
    loading.classList.remove('hidden');
    show(text);
    console.error('vorn: ' + text);
  }

  // A host that cannot send the isolation headers gets them from our service worker: it is installed,
  // then the page loads once more under it. Once only: a host that still is not isolated is told so.
  async function ensureIsolated() {
    if (window.crossOriginIsolated) return true;
    if (!window.isSecureContext || !navigator.serviceWorker) return false;
    const reloaded = sessionStorage.getItem('vorn-isolation-reload') === '1';
    await navigator.serviceWorker.register('coi-sw.js');
    await navigator.serviceWorker.ready;
    if (reloaded) return false;
    sessionStorage.setItem('vorn-isolation-reload', '1');
    location.reload();
    return null;  // the page is being loaded again
  }

  const ALLOWED = { 'seed': '--seed', 'fixed-dt': '--fixed-dt', 'mode': '--mode', 'size': '--size',
                    'clock': '--clock', 'safe-move': '--safe-move' };

  function programArguments(params) {
    const args = [];
    for (const [key, option] of Object.entries(ALLOWED)) {
      const value = params.get(key);
      if (value !== null && /^[0-9.x]+$/.test(value)) args.push(option, value);
    }
    if (params.has('debug')) args.push('--debug');
    return args;
  }

  // Scripts come from this site only: a link must not drive the game from somewhere else.
  async function fetchScript(name) {
    const url = new URL(name, location.href);
    if (url.origin !== location.origin) throw new Error('a script must come from this site: ' + name);
    const response = await fetch(url);
    if (!response.ok) throw new Error('cannot load the script ' + name + ': ' + response.status);
    return response.text();
  }

  async function start() {
    const isolated = await ensureIsolated();
    if (isolated === null) return;
    if (!isolated) {
      fail('This browser cannot run the game here: the page is not cross-origin isolated ' +
           '(the host must send the isolation headers, or serve it over HTTPS for the service worker).');
      return;
    }
    sessionStorage.removeItem('vorn-isolation-reload');
    vorn.isolated = true;
    const params = new URLSearchParams(location.search);
    const args = programArguments(params);
    let script;
    if (params.has('script')) {
      script = await fetchScript(params.get('script'));
      args.push('--script', '/vorn-script.vscript');
    }
    const canvas = document.getElementById('canvas');
    window.Module = {
      arguments: args,
      canvas: canvas,
      vornScript: script,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      setStatus: (text) => {
        const m = text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
        if (m) bar.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
        show(text ? text.replace(/\(.*\)/, '').trim() : 'Starting…');
      },
      onVornFirstFrame: () => {
        vorn.firstFrameMs = performance.now();
        loading.classList.add('hidden');
        canvas.focus();
        console.log('vorn: first frame after ' + vorn.firstFrameMs.toFixed(0) + ' ms');
      },
      onVornExit: (status) => {
        vorn.exitStatus = status;
        console.log('vorn: exit ' + status);
        if (script === undefined) {  // the player quit: the game is kept for the next visit
          loading.classList.remove('hidden');
          bar.parentElement.classList.add('hidden');
          show('The game is saved. Reload the page to play on.');
        }
      },
      onVornSynced: (ok) => { if (ok) vorn.synced++; },
      onAbort: (what) => fail('The game stopped: ' + what),
    };
    const program = document.createElement('script');
    program.src = 'vorn.js';
    program.onerror = () => fail('vorn.js could not be loaded.');
    document.body.appendChild(program);
  }

  start().catch((e) => fail(String(e && e.message ? e.message : e)));
})();
