// nearest_picture.mjs SCREEN.xwd PICTURE.png...: names the picture that the screen's upper left corner shows, if any.
// The game is animated, so pictures count as the same when they differ little on average.
import {readFileSync} from 'node:fs';
import {basename} from 'node:path';
import {Resvg} from '@resvg/resvg-js';

const MOST_DIFFERENCE = 12;  // of 255, in the mean colour channel

function readScreen(file) {
  const bytes = readFileSync(file);
  const [headerSize, rowSize, colours] = [0, 48, 76].map(at => bytes.readUInt32BE(at));
  const start = headerSize + 12 * colours;
  return (x, y, channel) => bytes[start + y * rowSize + x * 4 + 2 - channel];
}

function difference(screen, file) {
  const png = readFileSync(file);
  const [width, height] = [16, 20].map(at => png.readUInt32BE(at));
  const size = `width="${width}" height="${height}"`;
  const image = `<image ${size} href="data:image/png;base64,${png.toString('base64')}"/>`;
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" ${size}>${image}</svg>`;
  const {pixels} = new Resvg(svg, {font: {loadSystemFonts: false}}).render();
  let sum = 0, count = 0;
  for (let y = 0; y < height; y += 5) {
    for (let x = 0; x < width; x += 5) {
      for (let channel = 0; channel < 3; ++channel, ++count)
        sum += Math.abs(screen(x, y, channel) - pixels[(y * width + x) * 4 + channel]);
    }
  }
  return sum / count;
}

const [screenFile, ...pictures] = process.argv.slice(2);
const screen = readScreen(screenFile);
const [nearest] = pictures.map(file => ({file, by: difference(screen, file)})).sort((a, b) => a.by - b.by);
console.log(nearest.by < MOST_DIFFERENCE ? basename(nearest.file, '.png') : 'none');
