import { load } from './files.js';

const RATE = 44100;  // of the recordings; a loop that is not resampled keeps its seam
const LIMITER = { threshold: -3, knee: 0, ratio: 20, attack: 0.001, release: 0.1 };
// A compressor raises all that it passes by 0.6 of what it takes off a full-scale sound.
const LIMITER_BOOST_DB = -0.6 * LIMITER.threshold * (1 - 1 / LIMITER.ratio);

const fileOf = name => `assets/${name}.ogg`;

// Sound through Web Audio. Effects are decoded before the game starts. Tunes are fetched later and
// kept as their files; only the one in use is decoded.
export class Speaker {
  loading = [];  // a promise for each effect
  #report;
  #decoder = null;  // none in a browser that cannot play the files: the game is then silent
  #names = [];      // by the numbers that the game knows the sounds by
  #effects = new Map();
  #tuneFiles = new Map();  // promises of bytes
  #context = null;  // made at the first touch, as browsers demand
  #mix = null;
  #musicGain = null;
  #musicVolume = 0;
  #music = null;    // { buffer, loop, source }: what the music channel plays, or is about to
  #effect = null;   // { source, gain }: the effect started last

  // report(error) is told of a tune that cannot be played.
  constructor(report) {
    this.#report = report;
    if (window.OfflineAudioContext && new Audio().canPlayType('audio/ogg; codecs=vorbis')) {
      this.#decoder = new OfflineAudioContext(2, 1, RATE);
    } else {
      console.warn('vostrelkelmund: playing without sound: this browser cannot play Ogg Vorbis');
    }
  }

  expect(name) {
    if (!this.#decoder) return;
    const decoded = load(fileOf(name), bytes => this.#decoder.decodeAudioData(bytes));
    this.loading.push(decoded.then(buffer => this.#effects.set(name, buffer)));
  }

  register(name) { return this.#names.push(name) - 1; }

  // One at a time, so that a tune wanted meanwhile does not queue behind them all. One that fails
  // is tried again, and reported, when it is wanted.
  async fetchTunes() {
    for (const name of this.#names) {
      if (this.#decoder && !this.#effects.has(name)) await this.#tuneFile(name).catch(() => {});
    }
  }

  selectAmbientMode() {
    if (navigator.audioSession) navigator.audioSession.type = 'ambient';
  }

  // To be called during a touch.
  unlock() {
    if (this.#decoder && !this.#context) this.#open();
    this.resume();
  }

  resume() { this.#context?.resume().catch(() => {}); }
  suspend() { this.#context?.suspend().catch(() => {}); }

  close() {
    this.#context?.close();
    this.#context = this.#decoder = this.#music = null;
  }

  playEffect(sound, volume) {
    this.#effect = null;
    // Effects started on a halted context would all burst out together when it goes on.
    if (this.#context?.state !== 'running') return;
    const gain = new GainNode(this.#context, { gain: volume });
    gain.connect(this.#mix);
    const source = this.#start({ buffer: this.#effects.get(this.#names[sound]) }, gain);
    source.onended = () => gain.disconnect();
    this.#effect = { source, gain };
  }

  setEffectVolume(volume) {
    if (this.#effect) this.#effect.gain.gain.value = volume;
  }

  stopEffect() {
    this.#effect?.source.stop();
    this.#effect = null;
  }

  async playMusic(sound, loop) {
    this.stopMusic();
    if (!this.#decoder) return;
    const name = this.#names[sound];
    const music = this.#music = { loop };
    try {
      music.buffer = this.#effects.get(name) ?? await this.#decodeTune(name);
      if (music === this.#music) this.#startMusic();
    } catch (error) {
      if (music === this.#music) this.#report(error);
    }
  }

  setMusicVolume(volume) {
    this.#musicVolume = volume;
    if (this.#musicGain) this.#musicGain.gain.value = volume;
  }

  stopMusic() {
    this.#music?.source?.stop();
    this.#music?.source?.disconnect();
    this.#music = null;
  }

  #open() {
    try {
      this.#context = new AudioContext({ sampleRate: RATE });
    } catch (error) {
      console.warn(`vostrelkelmund: playing without sound: ${error.message}`);
      this.close();
      return;
    }
    const level = new GainNode(this.#context, { gain: 10 ** (-LIMITER_BOOST_DB / 20) });
    this.#mix = new DynamicsCompressorNode(this.#context, LIMITER);
    this.#mix.connect(level).connect(this.#context.destination);
    this.#musicGain = new GainNode(this.#context, { gain: this.#musicVolume });
    this.#musicGain.connect(this.#mix);
    this.#startMusic();
  }

  #start({ buffer, loop }, output) {
    const source = new AudioBufferSourceNode(this.#context, { buffer, loop });
    source.connect(output);
    source.start();
    return source;
  }

  #startMusic() {
    const music = this.#music;
    if (this.#context && music?.buffer) music.source = this.#start(music, this.#musicGain);
  }

  #tuneFile(name) {
    if (!this.#tuneFiles.has(name)) {
      this.#tuneFiles.set(name, load(fileOf(name)).catch(error => {
        this.#tuneFiles.delete(name);
        throw error;
      }));
    }
    return this.#tuneFiles.get(name);
  }

  async #decodeTune(name) {
    const copy = (await this.#tuneFile(name)).slice(0);  // decoding uses up the bytes that it is given
    return this.#decoder.decodeAudioData(copy).catch(error => {
      throw new Error(`Cannot load ${fileOf(name)}: ${error.message}`);
    });
  }
}
