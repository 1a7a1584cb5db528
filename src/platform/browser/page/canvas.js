// The drawing calls of ../canvas_painter.cpp.

/** Every text is shaped at this size and then scaled, so that it takes the same room in any window. */
const SHAPING_SIZE = 64;
const LETTERING = '"Kibbo Lettering", "Kibbo Cyrillic", sans-serif';
const PLAIN = '"DejaVu Sans", Verdana, sans-serif';
const [MOVE, LINE, CURVE] = [0, 1, 2];
const CAPS = ['round', 'butt', 'square'];
const JOINS = ['round', 'miter', 'bevel'];

const fontOf = (lettering, bold) =>
  `${lettering || bold ? 'bold ' : ''}${SHAPING_SIZE}px ${lettering ? LETTERING : PLAIN}`;

/** Dozens are made in a frame, and one that is no element is the cheaper. */
function hiddenContext(width, height) {
  if (window.OffscreenCanvas) return new OffscreenCanvas(width, height).getContext('2d');
  return Object.assign(document.createElement('canvas'), { width, height }).getContext('2d');
}

/** `picture` is the canvas that the player sees. */
export function canvasImports(module, picture) {
  const contexts = new Map();
  const ruler = hiddenContext(1, 1);
  let lastHandle = 0;
  let pen;
  let paint;

  const add = (context) => {
    contexts.set(++lastHandle, context);
    return lastHandle;
  };
  const matrixAt = (address) => module.doubles.subarray(address / 8, address / 8 + 6);
  const colourAt = (address) => {
    const { floats } = module;
    const byte = (channel) => Math.round(floats[address / 4 + channel] * 255);
    return `rgba(${byte(0)},${byte(1)},${byte(2)},${floats[address / 4 + 3]})`;
  };

  return {
    create: (width, height) => add(hiddenContext(width, height)),

    show(x, y, width, height) {
      const css = (pixels) => `${pixels / devicePixelRatio}px`;
      Object.assign(picture, { width, height });
      Object.assign(picture.style, { left: css(x), top: css(y), width: css(width), height: css(height) });
      return add(picture.getContext('2d'));
    },

    destroy(handle) {
      // Phones allow little memory for canvases, and the collector is slow to give it back.
      contexts.get(handle).canvas.width = 0;
      contexts.delete(handle);
    },

    clear(handle, x, y, width, height, colour) {
      const context = contexts.get(handle);
      context.globalAlpha = 1;
      context.fillStyle = colourAt(colour);
      if (module.floats[colour / 4 + 3] < 1) context.clearRect(x, y, width, height);
      context.fillRect(x, y, width, height);
    },

    copy(handle, source, dx, dy, x, y, width, height, alpha) {
      const context = contexts.get(handle);
      context.globalAlpha = alpha;
      context.drawImage(contexts.get(source).canvas, x - dx, y - dy, width, height, x, y, width, height);
    },

    blit(handle, source, transform, x, y, width, height, alpha, asMask) {
      const context = contexts.get(handle);
      context.save();
      context.beginPath();
      context.rect(x, y, width, height);
      context.clip();
      context.setTransform(...matrixAt(transform));
      context.globalAlpha = alpha;
      if (asMask) context.globalCompositeOperation = 'destination-in';
      context.drawImage(contexts.get(source).canvas, 0, 0);
      context.restore();
    },

    readPixels(handle, to) {
      const context = contexts.get(handle);
      module.bytes.set(context.getImageData(0, 0, context.canvas.width, context.canvas.height).data, to);
    },

    writePixels(handle, from) {
      const context = contexts.get(handle);
      const { width, height } = context.canvas;
      const pixels = new Uint8ClampedArray(module.bytes.buffer, from, width * height * 4);
      context.putImageData(new ImageData(pixels, width, height), 0, 0);
    },

    measure(text, lettering, bold) {
      ruler.font = fontOf(lettering, bold);
      return ruler.measureText(module.text(text)).width / SHAPING_SIZE;
    },

    begin(handle, transform) {
      pen = contexts.get(handle);
      pen.save();
      pen.globalAlpha = 1;
      pen.setTransform(...matrixAt(transform));
    },
    end: () => pen.restore(),

    setColour: (colour) => void (paint = colourAt(colour)),
    setLinear: (...ends) => void (paint = pen.createLinearGradient(...ends)),
    setRadial: (focusX, focusY, ...circle) => void (paint = pen.createRadialGradient(focusX, focusY, 0, ...circle)),
    addStop: (offset, colour) => paint.addColorStop(offset, colourAt(colour)),

    trace(verbs, count, coordinates) {
      const { bytes, floats: c } = module;
      let i = coordinates / 4;
      pen.beginPath();
      for (let at = verbs; at < verbs + count; at++) {
        if (bytes[at] === CURVE) pen.bezierCurveTo(c[i++], c[i++], c[i++], c[i++], c[i++], c[i++]);
        else if (bytes[at] === LINE) pen.lineTo(c[i++], c[i++]);
        else if (bytes[at] === MOVE) pen.moveTo(c[i++], c[i++]);
        else pen.closePath();
      }
    },

    clip() {
      pen.save();
      pen.clip();
    },
    unclip: () => pen.restore(),

    fill(evenOdd, paintTransform) {
      if (paintTransform) {
        pen.save();
        pen.transform(...matrixAt(paintTransform));
      }
      pen.fillStyle = paint;
      pen.fill(evenOdd ? 'evenodd' : 'nonzero');
      if (paintTransform) pen.restore();
    },

    stroke(width, cap, join, miterLimit, dashes, count) {
      pen.strokeStyle = paint;
      pen.lineWidth = width;
      pen.lineCap = CAPS[cap];
      pen.lineJoin = JOINS[join];
      pen.miterLimit = miterLimit;
      if (count) pen.setLineDash(module.floats.subarray(dashes / 4, dashes / 4 + count));
      pen.stroke();
      if (count) pen.setLineDash([]);
    },

    write(text, lettering, bold, size) {
      pen.scale(size / SHAPING_SIZE, size / SHAPING_SIZE);
      pen.font = fontOf(lettering, bold);
      pen.fillStyle = paint;
      pen.fillText(module.text(text), 0, 0);
    },
  };
}
