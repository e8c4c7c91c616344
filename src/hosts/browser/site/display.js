import { load } from './files.js';

// A canvas's pixels are 0xAABBGGRR and the game's 0xAARRGGBB.
function swapRedAndBlue(from, to, count) {
  for (let i = 0; i < count; i++) {
    const pixel = from[i];
    to[i] = (pixel & 0xff00ff00) | ((pixel & 0xff) << 16) | ((pixel >> 16) & 0xff);
  }
}

async function decodePicture(bytes) {
  const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
  const { width, height } = bitmap;
  const canvas = Object.assign(document.createElement('canvas'), { width, height });
  const context = canvas.getContext('2d', { willReadFrequently: true });
  context.drawImage(bitmap, 0, 0);
  bitmap.close();
  return context.getImageData(0, 0, width, height);
}

// The sheets on their way in, the picture on its way out, and the screen that shows it.
export class Display {
  loading = [];  // a promise for each sheet
  #sheets = new Map();
  #canvas;
  #context;
  #picture;
  #pixels;
  #wantsWakeLock = false;
  #wakeLock = null;  // a promise of it

  constructor(canvas) {
    this.#canvas = canvas;
    this.#context = canvas.getContext('2d', { alpha: false });
    this.#picture = new ImageData(canvas.width, canvas.height);
    this.#pixels = new Uint32Array(this.#picture.data.buffer);
  }

  expect(name) {
    this.loading.push(load(`assets/${name}.png`, decodePicture).then(sheet => this.#sheets.set(name, sheet)));
  }

  sheet(name) { return this.#sheets.get(name); }

  take(name, pixels) {
    const sheet = new Uint32Array(this.sheet(name).data.buffer);
    swapRedAndBlue(sheet, pixels, sheet.length);
    this.#sheets.delete(name);
  }

  place(left, top, width, height) {
    for (const [side, pixels] of Object.entries({ left, top, width, height })) {
      this.#canvas.style[side] = `${pixels / devicePixelRatio}px`;
    }
  }

  show(pixels) {
    swapRedAndBlue(pixels, this.#pixels, this.#pixels.length);
    this.#context.putImageData(this.#picture, 0, 0);
  }

  setSmooth(smooth) { this.#canvas.classList.toggle('smooth', smooth); }

  keepAwake() {
    this.#wantsWakeLock = true;
    this.renewWakeLock();
  }

  // A browser drops the lock of a hidden page, and some grant it only after a touch.
  renewWakeLock() {
    if (!this.#wantsWakeLock || this.#wakeLock || !navigator.wakeLock) return;
    const forget = () => { this.#wakeLock = null; };
    this.#wakeLock = navigator.wakeLock.request('screen');
    this.#wakeLock.then(lock => lock.addEventListener('release', forget), forget);
  }

  close() {
    this.#wantsWakeLock = false;
    this.#wakeLock?.then(lock => lock.release(), () => {});
  }
}
