// The game's voices (engine/audio/audio_output.h) through Web Audio. A voice may be asked for before the first press,
// or before its file has come: it then joins in where it would have been by now.
const MAX_VOICES = 48;
/** The time constant with which a gain follows a change, in seconds. */
const GLIDE = 0.004;
/** A voice that is no later than this, in seconds, keeps its attack. */
const FORGIVEN_DELAY = 0.15;
/** Longer clips take megabytes once decoded, and are kept so only while they play. */
const LONGEST_KEPT_SECONDS = 8;
// Peaks up to the knee pass untouched; louder ones, up to the headroom, are eased into the room that is left.
const KNEE = 0.8;
const HEADROOM = 4;

function limiterCurve() {
  const half = 2048;
  return Float32Array.from({ length: 2 * half + 1 }, (_, i) => {
    const level = Math.abs(i / half - 1) * HEADROOM;
    const eased = level <= KNEE ? level : KNEE + (1 - KNEE) * Math.tanh((level - KNEE) / (1 - KNEE));
    return Math.sign(i - half) * eased;
  });
}

export class Speaker {
  #downloads;
  #lengths;
  #buffers = new Map();
  #voices = new Map();
  #context = null;
  #sides;
  /** In seconds; it stands still while the page is hidden. */
  #now = 0;

  /** The index of the sounds must have arrived. */
  constructor(downloads) {
    const index = new TextDecoder().decode(downloads.read('sounds/index.txt'));
    this.#lengths = new Map([...index.matchAll(/(\S+) (\S+)/g)].map(([, clip, seconds]) => [clip, Number(seconds)]));
    this.#downloads = downloads;
  }

  /** Call from within a press: only then does a browser let a page sound. */
  wake() {
    if (this.#context) return this.setHidden(false);
    if (!window.AudioContext) return;
    const context = (this.#context = new AudioContext());
    this.#sides = new ChannelMergerNode(context, { numberOfInputs: 2 });
    this.#sides
      .connect(new GainNode(context, { gain: 1 / HEADROOM }))
      .connect(new WaveShaperNode(context, { curve: limiterCurve() }))
      .connect(context.destination);
    for (const voice of this.#voices.values()) this.#play(voice);
  }

  setHidden(hidden) {
    // Without a device this fails, and the game stays silent.
    this.#context?.[hidden ? 'suspend' : 'resume']().catch(() => {});
  }

  advance(ms) {
    this.#now += ms / 1000;
    for (const voice of this.#voices.values()) {
      if (!voice.source && this.#now > voice.beganAt + voice.end + FORGIVEN_DELAY) this.#forget(voice);
    }
  }

  imports(module) {
    return {
      start: (id, name, offset, loops, ...gains) => {
        if (this.#voices.size >= MAX_VOICES) return;
        const clip = module.text(name);
        // `offset` and `end` count from the start of the first pass, which was or would have been at `beganAt`.
        const voice = { id, clip, gains, offset, end: this.#lengths.get(clip) * loops, beganAt: this.#now - offset };
        this.#voices.set(id, voice);
        if (this.#context) this.#play(voice);
      },
      setGains: (id, ...gains) => this.#setGains(this.#voices.get(id), gains),
      stop: (id) => {
        const voice = this.#voices.get(id);
        if (!voice) return;
        this.#setGains(voice, [0, 0]);
        voice.source?.stop(this.#context.currentTime + 8 * GLIDE);
        this.#forget(voice);
      },
    };
  }

  /** Gives null for a clip that this browser cannot decode, or that the site lacks. */
  #bufferOf(clip) {
    if (!this.#buffers.has(clip)) {
      const decode = (bytes) => bytes && this.#context.decodeAudioData(bytes.slice().buffer).catch(() => null);
      this.#buffers.set(clip, this.#downloads.fetch(`sounds/${clip}.ogg`).then(decode));
    }
    return this.#buffers.get(clip);
  }

  async #play(voice) {
    const buffer = await this.#bufferOf(voice.clip);
    const due = this.#now - voice.beganAt;
    const position = due - voice.offset > FORGIVEN_DELAY ? due : voice.offset;
    if (!buffer || !this.#voices.has(voice.id) || position >= voice.end) return;

    const context = this.#context;
    const loop = voice.end > this.#lengths.get(voice.clip);
    const source = (voice.source = new AudioBufferSourceNode(context, { buffer, loop }));
    const channels = source.connect(new ChannelSplitterNode(context, { numberOfOutputs: 2 }));
    voice.faders = voice.gains.map((gain, side) => {
      // A clip begins in silence and keeps its attack; its middle has to be faded into.
      const fader = new GainNode(context, { gain: position > 0 ? 0 : gain });
      channels.connect(fader, Math.min(side, buffer.numberOfChannels - 1)).connect(this.#sides, 0, side);
      return fader;
    });
    this.#setGains(voice, voice.gains);
    source.onended = () => {
      for (const fader of voice.faders) fader.disconnect();
      this.#forget(voice);
    };
    source.start(0, position % buffer.duration);
    if (loop) source.stop(context.currentTime + voice.end - position);
  }

  #setGains(voice, gains) {
    if (!voice) return;
    voice.gains = gains;
    voice.faders?.forEach(({ gain }, side) => gain.setTargetAtTime(gains[side], this.#context.currentTime, GLIDE));
  }

  #forget({ id, clip }) {
    this.#voices.delete(id);
    const isPlaying = [...this.#voices.values()].some((voice) => voice.clip === clip);
    if (!isPlaying && this.#lengths.get(clip) > LONGEST_KEPT_SECONDS) this.#buffers.delete(clip);
  }
}
