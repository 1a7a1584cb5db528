// The canvas calls of ../page_painter.cpp: the module paints in its own memory, and only sets text here.

/** Every text is shaped at this size and then scaled, so that it takes the same room in any window. */
const SHAPING_SIZE = 64;
const LETTERING = '"Kibbo Lettering", "Kibbo Cyrillic", sans-serif';
const PLAIN = '"DejaVu Sans", Verdana, sans-serif';

const fontOf = (lettering, bold) =>
  `${lettering || bold ? 'bold ' : ''}${SHAPING_SIZE}px ${lettering ? LETTERING : PLAIN}`;

/** Its pixels are read back, so it is best kept in main memory. */
function hiddenContext(width, height) {
  const canvas = window.OffscreenCanvas
    ? new OffscreenCanvas(width, height)
    : Object.assign(document.createElement('canvas'), { width, height });
  return canvas.getContext('2d', { willReadFrequently: true });
}

/** `picture` is the canvas that the player sees. */
export function canvasImports(module, picture) {
  const ruler = hiddenContext(1, 1);
  const letters = hiddenContext(1, 1);
  // The picture is opaque, which spares the browser blending it with the page, and it is shown as soon as it is put:
  // that cut the browser's own share of the page's thread by a third, and the module paints once in a refresh anyway.
  const context = picture.getContext('2d', { alpha: false, desynchronized: true });
  let shown;

  const matrixAt = (address) => module.doubles.subarray(address / 8, address / 8 + 6);
  const colourAt = (address) => {
    const { floats } = module;
    const byte = (channel) => Math.round(floats[address / 4 + channel] * 255);
    return `rgba(${byte(0)},${byte(1)},${byte(2)},${floats[address / 4 + 3]})`;
  };

  return {
    place(x, y, width, height, pixels) {
      const css = (length) => `${length / devicePixelRatio}px`;
      Object.assign(picture, { width, height });
      Object.assign(picture.style, { left: css(x), top: css(y), width: css(width), height: css(height) });
      shown = { width, height, pixels };
    },

    show(x, y, width, height) {
      // Made again only when the module's memory has grown and moved, since a frame may hand over many areas.
      if (shown.image?.data.buffer !== module.bytes.buffer) {
        const bytes = new Uint8ClampedArray(module.bytes.buffer, shown.pixels, shown.width * shown.height * 4);
        shown.image = new ImageData(bytes, shown.width, shown.height);
      }
      context.putImageData(shown.image, 0, 0, x, y, width, height);
    },

    setText(text, lettering, bold, size, transform, colour, width, height, to) {
      const { canvas } = letters;
      // A canvas that grows loses what it holds, and its settings.
      if (canvas.width < width || canvas.height < height) {
        Object.assign(canvas, { width: Math.max(canvas.width, width), height: Math.max(canvas.height, height) });
      }
      letters.setTransform(1, 0, 0, 1, 0, 0);
      letters.clearRect(0, 0, width, height);
      letters.setTransform(...matrixAt(transform));
      letters.scale(size / SHAPING_SIZE, size / SHAPING_SIZE);
      letters.font = fontOf(lettering, bold);
      letters.fillStyle = colourAt(colour);
      letters.fillText(module.text(text), 0, 0);
      module.bytes.set(letters.getImageData(0, 0, width, height).data, to);
    },

    measure(text, lettering, bold) {
      ruler.font = fontOf(lettering, bold);
      return ruler.measureText(module.text(text)).width / SHAPING_SIZE;
    },
  };
}
