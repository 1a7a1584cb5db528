// Fetches the site's files, wave by wave, and tries each again until it has come. docs/browser.md has the waves.
const AT_ONCE = 4;
const FIRST_RETRY_MS = 250;
const LONGEST_RETRY_MS = 8000;
/** A download that brings nothing for so long is begun again. */
const STALL_MS = 20000;

export class Downloads {
  #files;

  /** `files` is a list of `{path, size, version, wave}`. */
  constructor(files) {
    this.#files = new Map(files.map((file) => [file.path, { ...file, loaded: 0, bytes: null, arrival: null }]));
  }

  /** The bytes of a file, or nothing while they have not arrived. */
  read(path) {
    return this.#files.get(path)?.bytes;
  }

  /** Fetches one file at once. The promise may take long, but is never rejected; it gives null for one that the site lacks. */
  fetch(path) {
    const file = this.#files.get(path);
    if (!file) return Promise.resolve(null);
    return (file.arrival ??= this.#persist(file));
  }

  /** Fetches the files of a wave in their order, a few at a time; those of a lower `rank` first. */
  async fetchWave(wave, rank = () => 0) {
    const queue = this.#filesOf([wave])
      .map((file, place) => ({ file, place, rank: rank(file) }))
      .sort((a, b) => a.rank - b.rank || a.place - b.place)
      .map(({ file }) => file);
    const work = async () => {
      while (queue.length) await this.fetch(queue.shift().path);
    };
    await Promise.all(Array.from({ length: AT_ONCE }, work));
  }

  /** In bytes; the two are equal only when every file of the waves can be read. */
  progress(...waves) {
    const sum = (count) => this.#filesOf(waves).reduce((total, file) => total + count(file), 0);
    return {
      loaded: sum((file) => (file.bytes ? file.size : Math.min(file.loaded, file.size - 1))),
      total: sum((file) => file.size),
    };
  }

  imports(module) {
    return {
      read: (path) => module.give(this.read(module.text(path))),
      bytesLoaded: () => this.progress('start', 'menu').loaded,
      bytesTotal: () => this.progress('start', 'menu').total,
      hasLevelArt: () => this.#filesOf(['levels']).every((file) => file.bytes),
    };
  }

  #filesOf(waves) {
    return [...this.#files.values()].filter((file) => waves.includes(file.wave));
  }

  async #persist(file) {
    for (let failures = 0; ; failures++) {
      try {
        // What failed may have been kept by the browser's cache.
        return (file.bytes = await this.#attempt(file, failures ? 'reload' : 'default'));
      } catch (error) {
        if (!failures) console.warn(`kibbo: ${file.path} will be fetched again: ${error.message}`);
        await new Promise((resolve) => setTimeout(resolve, Math.min(FIRST_RETRY_MS * 2 ** failures, LONGEST_RETRY_MS)));
      }
    }
  }

  async #attempt(file, cache) {
    const abort = new AbortController();
    let watchdog;
    const expectMore = () => {
      clearTimeout(watchdog);
      watchdog = setTimeout(() => abort.abort(), STALL_MS);
    };
    try {
      expectMore();
      const response = await fetch(`${file.path}?v=${file.version}`, { cache, signal: abort.signal });
      if (!response.ok) throw new Error(`status ${response.status}`);
      const bytes = new Uint8Array(file.size);
      let count = 0;
      for (let reader = response.body.getReader(), piece; (piece = (await reader.read()).value); expectMore()) {
        bytes.set(piece, count);
        count += piece.length;
        file.loaded = Math.max(file.loaded, count);
      }
      // A proxy may cut a file short, or answer with a page of its own.
      if (count !== file.size || checksum(bytes) !== file.version) throw new Error('it came damaged');
      return bytes;
    } finally {
      clearTimeout(watchdog);
    }
  }
}

/** For the sounds' wave: the menu's come first, then those that entry `next` names, and then the rest in their order. */
export function soundRank(next) {
  return ({ heardIn = [] }) => (heardIn.includes('menu') ? 0 : heardIn.includes(next) ? 1 : 2);
}

/** A file's version: the FNV-1a sum of its bytes. */
export function checksum(bytes) {
  let sum = 0x811c9dc5;
  for (let i = 0; i < bytes.length; i++) sum = Math.imul(sum ^ bytes[i], 0x01000193);
  return (sum >>> 0).toString(36);
}
