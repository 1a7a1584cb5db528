// The game's WebAssembly module, and how values pass in and out of its memory. See ../imports.h.
const encoder = new TextEncoder();
const decoder = new TextDecoder();
const WASI_UNSUPPORTED = 52;

export class Module {
  /** The functions of ../main.cpp. */
  exports;
  // Views of the memory, made anew whenever it grows.
  bytes;
  words;
  floats;
  doubles;
  #offered;
  #line = '';

  /** `imports` has an object of functions for each script of the page. */
  async instantiate(code, imports) {
    const { instance } = await WebAssembly.instantiate(code, {
      ...imports,
      module: { copyOut: (to) => this.bytes.set(this.#offered, to) },
      env: { emscripten_notify_memory_growth: () => this.#makeViews() },
      wasi_snapshot_preview1: this.#system(),
    });
    this.exports = instance.exports;
    this.#makeViews();
    this.exports._initialize();
  }

  text(address) {
    return decoder.decode(this.bytes.subarray(address, this.bytes.indexOf(0, address)));
  }

  /** Gives the count of a text's or an array's bytes, or -1 for none, and keeps them for the game to collect. */
  give(value) {
    this.#offered = typeof value === 'string' ? encoder.encode(value) : value;
    return this.#offered?.length ?? -1;
  }

  #makeViews() {
    const { buffer } = this.exports.memory;
    this.bytes = new Uint8Array(buffer);
    this.words = new Uint32Array(buffer);
    this.floats = new Float32Array(buffer);
    this.doubles = new Float64Array(buffer);
  }

  /** What the C library takes for its system: no files, an empty environment, and the console. */
  #system() {
    const calls = {
      environ_sizes_get: (count, size) => (this.words[count / 4] = this.words[size / 4] = 0),
      environ_get: () => 0,
      fd_write: (file, pieces, count, written) => {
        let total = 0;
        for (let at = pieces / 4; count-- > 0; at += 2) {
          const [start, length] = this.words.subarray(at);
          this.#print(file, decoder.decode(this.bytes.subarray(start, start + length)));
          total += length;
        }
        this.words[written / 4] = total;
        return 0;
      },
      proc_exit: (status) => {
        throw new Error(`the game ended with status ${status}`);
      },
    };
    return new Proxy(calls, { get: (_, name) => calls[name] ?? (() => WASI_UNSUPPORTED) });
  }

  #print(file, text) {
    const lines = (this.#line + text).split('\n');
    this.#line = lines.pop();
    for (const line of lines) console[file === 2 ? 'error' : 'log'](line);
  }
}
