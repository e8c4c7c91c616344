// Loads the game, passes the browser's events to it, and runs it until it exits.
import { Display } from './display.js';
import { load } from './files.js';
import { Speaker } from './speaker.js';
import { storage } from './storage.js';

const NOTICE_MILLISECONDS = 6000;
const BACK_STOP = 'playing';  // marks the history entry that the back button uses up

const element = selector => document.querySelector(selector);
const surface = element('#surface');
const progress = element('progress');
const display = new Display(element('canvas'));
const speaker = new Speaker(showNotice);
const playing = new AbortController();

function listen(target, type, handler) {
  target.addEventListener(type, handler, { signal: playing.signal, passive: false });
}

// For trouble that is not worth ending a battle for.
function showNotice(error) {
  const notice = element('#notice');
  console.error(error);
  notice.textContent = error.message;
  notice.hidden = false;
  setTimeout(() => { notice.hidden = true; }, NOTICE_MILLISECONDS);
}

function end(message) {
  playing.abort();
  speaker.close();
  display.close();
  surface.hidden = progress.hidden = true;
  element('#message').textContent = message;
  element('#cover').hidden = false;
  if (history.state === BACK_STOP) history.back();
}

// Returns call(name, ...arguments), which calls a function of browser.cpp.
async function loadGame() {
  const [{ default: createModule }, wasmBinary] = await Promise.all([
    import('./vostrelkelmund.js'),
    load('vostrelkelmund.wasm', bytes => {
      if (!WebAssembly.validate(bytes)) throw new Error('it is not a program that this browser can run');
      return bytes;
    }),
  ]);
  const module = await createModule({ wasmBinary, page: { display, speaker, storage } });
  const browser = module._create();
  const assets = [...display.loading, ...speaker.loading];
  Object.assign(progress, { max: assets.length, value: 0 });
  await Promise.all(assets.map(asset => asset.then(() => ++progress.value)));
  return (name, ...values) => module[`_${name}`](browser, ...values);
}

function followSize(call) {
  const fit = () => {
    const { width, height } = surface.getBoundingClientRect();
    call('resize', Math.round(width * devicePixelRatio), Math.round(height * devicePixelRatio));
  };
  new ResizeObserver(fit).observe(surface);
  listen(window, 'resize', fit);  // the pixels may change their size and leave the page's alone
  fit();
}

function followPointers(call) {
  const pass = (name, event) =>
    call(name, event.pointerId, event.clientX * devicePixelRatio, event.clientY * devicePixelRatio);
  listen(surface, 'pointerdown', event => {
    if (event.button === 0) pass('press', event);
  });
  listen(surface, 'pointermove', event => pass('drag', event));
  listen(surface, 'pointerup', event => pass('release', event));
  for (const type of ['pointercancel', 'pointerleave']) {
    listen(surface, type, event => call('cancel', event.pointerId));
  }
  // Some browsers zoom, magnify or offer a menu whatever the style sheet says.
  for (const type of ['touchstart', 'touchmove', 'gesturestart', 'contextmenu']) {
    listen(surface, type, event => event.cancelable && event.preventDefault());
  }
}

function catchNextBack() {
  if (history.state !== BACK_STOP) history.pushState(BACK_STOP, '');
}

function followBackButton(call) {
  listen(window, 'popstate', () => {
    if (history.state === BACK_STOP) return;  // that was the forward button
    call('press_back');
    catchNextBack();
  });
}

// Sound, the wake lock and a history entry that counts are granted only as a finger lifts.
function claimAtEachTouch() {
  for (const type of ['pointerup', 'touchend']) {
    listen(window, type, () => {
      speaker.unlock();
      display.renewWakeLock();
      catchNextBack();
    });
  }
}

// A hidden page may be ended without another word.
function followVisibility(call) {
  const hide = () => {
    call('deactivate');
    call('keep_changes');
    speaker.suspend();
  };
  const show = () => {
    speaker.resume();
    display.renewWakeLock();
    call('activate');
  };
  listen(document, 'visibilitychange', () => (document.hidden ? hide() : show()));
  listen(window, 'pagehide', hide);
  listen(window, 'pageshow', event => event.persisted && show());
}

async function runUntil(call, condition) {
  while (!call(condition)) call('advance', await new Promise(requestAnimationFrame));
}

async function play() {
  claimAtEachTouch();
  const call = await loadGame();
  followSize(call);
  followPointers(call);
  followBackButton(call);
  followVisibility(call);
  await runUntil(call, 'started');
  element('#cover').hidden = true;
  speaker.fetchTunes();
  await runUntil(call, 'exited');
  call('keep_changes');
}

play().then(() => end('The game has ended.\nReload the page to play again.'), error => {
  console.error(error);
  end(error.message);
});
