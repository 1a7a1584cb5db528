// The binary form of clips. Its reader is src/engine/assets/clip_pack.cpp: change the two together.
const PACK_MAGIC = 'KCP1';
const INDEX_MAGIC = 'KCI1';
/** Path coordinates are stored as differences, in this many steps to the pixel. */
const STEPS_PER_PIXEL = 200;

class Writer {
  #buffer = Buffer.allocUnsafe(256);
  #size = 0;

  #reserve(count) {
    if (this.#size + count > this.#buffer.length)
      this.#buffer = Buffer.concat([this.#buffer], 2 * (this.#size + count));
    this.#size += count;
    return this.#size - count;
  }
  byte(value) {
    const at = this.#reserve(1);
    this.#buffer[at] = value;
  }
  raw(bytes) {
    const at = this.#reserve(bytes.length);
    bytes.copy(this.#buffer, at);
  }
  reals(...values) {
    for (const value of values) {
      const at = this.#reserve(4);
      this.#buffer.writeFloatLE(value, at);
    }
  }
  whole(value) {
    for (; value >= 128; value = Math.floor(value / 128)) this.byte(128 + (value % 128));
    this.byte(value);
  }
  signed(value) {
    this.whole(value < 0 ? -2 * value - 1 : 2 * value);
  }
  flags(...bits) {
    this.byte(bits.reduce((all, bit, i) => all | (bit ? 1 << i : 0), 0));
  }
  colour(channels) {
    for (const channel of channels) this.byte(Math.round(Math.min(255, Math.max(0, channel))));
  }
  text(value) {
    this.whole(Buffer.byteLength(value));
    this.raw(Buffer.from(value));
  }
  list(items, write) {
    this.whole(items.length);
    for (const item of items) write(item);
  }
  texts(values) {
    this.list([...values], (value) => this.text(value));
  }
  get bytes() {
    return this.#buffer.subarray(0, this.#size);
  }
}

function written(write) {
  const out = new Writer();
  write(out);
  return out.bytes;
}

/** A file: four letters, the FNV-1a checksum of the body, and the body. */
function sealed(magic, body) {
  let sum = 0x811c9dc5;
  for (let i = 0; i < body.length; i++) sum = Math.imul(sum ^ body[i], 0x01000193);
  const head = Buffer.from(`${magic}....`);
  head.writeInt32LE(sum | 0, 4);
  return Buffer.concat([head, body]);
}

function writePath(out, path) {
  const pen = [0, 0];
  out.list(path, ([verb, ...coordinates]) => {
    out.byte('MLCZ'.indexOf(verb));
    coordinates.forEach((value, i) => {
      const steps = Math.round(value * STEPS_PER_PIXEL);
      out.signed(steps - pen[i % 2]);
      pen[i % 2] = steps;
    });
  });
}

function writePaint(out, { colour, gradient }) {
  out.colour(colour);
  out.flags(gradient, gradient?.radial);
  if (!gradient) return;
  out.reals(...gradient.from, ...gradient.to, gradient.radius, ...gradient.transform);
  out.list(gradient.stops, (stop) => {
    out.reals(stop.offset);
    out.colour(stop.colour);
  });
}

export function encodeDrawing(figures) {
  let lastClip = null;
  return written((out) =>
    out.list(figures, ({ path, fill, stroke, evenOdd, clip }) => {
      const newClip = clip && clip !== lastClip;
      out.flags(fill, stroke, evenOdd, clip, newClip);
      writePath(out, path);
      if (newClip) writePath(out, (lastClip = clip));
      if (fill) writePaint(out, fill);
      if (!stroke) return;
      writePaint(out, stroke.paint);
      out.reals(stroke.width);
      out.byte(stroke.cap);
      out.byte(stroke.join);
      out.list(stroke.dashes, (length) => out.reals(length));
    }),
  );
}

/** Encoded items without duplicates, in the order in which they were first added. */
class Table {
  items = [];
  #places = new Map();

  add(bytes) {
    const key = bytes.toString('latin1');
    if (!this.#places.has(key)) this.#places.set(key, this.items.push(bytes) - 1);
    return this.#places.get(key);
  }
}

function writeText(out, text) {
  out.text(text.text);
  out.flags(text.plain, text.multiline, text.editable, text.html);
  out.byte(text.align);
  out.colour(text.colour);
  out.reals(text.size, text.width, text.height);
}

function writeContent(out, content, tables) {
  out.byte(['drawing', 'symbol', 'clip', 'text'].findIndex((kind) => kind in content));
  if (content.drawing) out.whole(tables.drawings.add(content.drawing));
  else if (content.symbol) out.text(content.symbol);
  else if (content.clip) out.whole(addClip(content.clip, tables));
  else writeText(out, content.text);
}

function writeLayer(out, layer, tables) {
  out.text(layer.name);
  writeContent(out, layer.content, tables);
  out.flags(layer.stopped, layer.synced, layer.hidden, layer.isMask, layer.decorative, layer.pivot, layer.tint);
  if (layer.pivot) out.reals(...layer.pivot);
  if (layer.tint) out.colour(layer.tint);
  out.whole(layer.startFrame);
  out.list(layer.spans, (span) => span.forEach((frame) => out.whole(frame)));
  out.flags(...layer.tracks.map((keys) => keys.length));
  for (const keys of layer.tracks.filter((track) => track.length))
    out.list(keys, ({ frame, value, easing }) => {
      out.reals(frame, value);
      out.byte(easing);
    });
  out.list(layer.filters, ({ colour, blur, strength, distance, angle }) => {
    out.colour(colour);
    out.reals(blur, strength, distance, angle);
  });
}

/** Nested clips enter the table before their parents, so a reader meets no forward reference. */
function addClip(clip, tables) {
  const bytes = written((out) => {
    out.text(clip.className);
    out.flags(clip.isButton);
    out.whole(clip.frames);
    out.list(clip.layers, (layer) => writeLayer(out, layer, tables));
    for (const marks of [clip.labels, clip.sounds])
      out.list(marks, ({ name, frame }) => {
        out.text(name);
        out.whole(frame);
      });
    out.list(clip.stops, (frame) => out.whole(frame));
  });
  return tables.clips.add(bytes);
}

/** `exported` is a list of [class name, clip]. */
export function encodePack(exported) {
  const tables = { drawings: new Table(), clips: new Table() };
  const places = exported.map(([name, clip]) => [name, addClip(clip, tables)]);
  const body = written((out) => {
    for (const { items } of [tables.drawings, tables.clips]) out.list(items, (bytes) => out.raw(bytes));
    out.list(places, ([name, place]) => {
      out.text(name);
      out.whole(place);
    });
  });
  return sealed(PACK_MAGIC, body);
}

export function encodeIndex(classes, unusedDrawings) {
  const body = written((out) => {
    out.list(classes, ({ name, pack, aliasOf, clips, sounds }) => {
      for (const text of [name, pack, aliasOf]) out.text(text);
      out.texts(clips);
      out.texts(sounds);
    });
    out.texts(unusedDrawings);
  });
  return sealed(INDEX_MAGIC, body);
}

/** The classes `{name, pack, aliasOf, clips, sounds}` of an index. */
export function decodeIndex(bytes) {
  return decodeWholeIndex(bytes).classes;
}

/** The classes and the unused drawings of an index, as `encodeIndex` takes them. */
export function decodeWholeIndex(bytes) {
  let at = sealed(INDEX_MAGIC, Buffer.alloc(0)).length;
  const whole = () => (bytes[at] < 128 ? bytes[at++] : bytes[at++] - 128 + 128 * whole());
  const list = (read) => Array.from({ length: whole() }, read);
  const text = () => {
    const length = whole();
    return bytes.toString('utf8', at, (at += length));
  };
  const classes = list(() => ({ name: text(), pack: text(), aliasOf: text(), clips: list(text), sounds: list(text) }));
  return { classes, unusedDrawings: list(text) };
}
