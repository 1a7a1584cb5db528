// Starts the game in the page, and keeps it going.
import { canvasImports } from './canvas.js';
import { Downloads, soundRank } from './downloads.js';
import { hostImports } from './host.js';
import { connectInput } from './input.js';
import { Module } from './module.js';
import { Speaker } from './speaker.js';

/** What a tick gives: `BrowserGame::Status`. */
const [HAS_MENU, WAITS_FOR_ART, HAND_CURSOR, NO_CURSOR] = [1, 2, 4, 8];
const FONTS = { 'Kibbo Lettering': 'fonts/ComicNeue-Bold.otf', 'Kibbo Cyrillic': 'fonts/Comfortaa-Bold.ttf' };

const element = (id) => document.getElementById(id);
const downloads = new Downloads(JSON.parse(element('files').textContent));
let hasFailed = false;

function fail(error) {
  console.error(error);
  hasFailed = true;
  element('failure').hidden = false;
  element('waiting').hidden = true;
}

/** The module's functions, none of which runs again once one has failed. */
function guarded(exports) {
  const guard =
    (action) =>
    (...values) => {
      try {
        return hasFailed ? 0 : action(...values);
      } catch (error) {
        return fail(error);
      }
    };
  return Object.fromEntries(Object.entries(exports).map(([name, action]) => [name, guard(action)]));
}

function showProgress(...waves) {
  const { loaded, total } = downloads.progress(...waves);
  element('bar').style.setProperty('--done', `${(100 * loaded) / total}%`);
}

/** A browser that refuses a font letters with one of its own. */
async function addFont(family, path) {
  const font = new FontFace(family, await downloads.fetch(path), { weight: 'bold' });
  await font.load().then(() => document.fonts.add(font), console.warn);
}

/** Starts the game, and gives its layout. */
function start(game) {
  const query = new URLSearchParams(location.search);
  const usualLayout = matchMedia('(pointer: coarse)').matches ? 'phone' : 'web';
  const layout = ['web', 'phone'].find((name) => name === query.get('layout')) ?? usualLayout;
  // A site holds the art of one part alone.
  const { part } = JSON.parse(element('game').textContent);
  game.start(part, layout === 'web', innerWidth, innerHeight, Math.floor(Math.random() * 2 ** 48));
  return layout;
}

/** The game has its own clock and frames; the screen's refreshes only tell it how much time has passed. */
function run(game, speaker) {
  let lastTime = null;
  let fitted = '';
  let status = WAITS_FOR_ART;
  let background = null;
  document.addEventListener('visibilitychange', () => (lastTime = null));
  // When the graphics card is reset, every canvas loses its pixels.
  element('picture').addEventListener('contextrestored', () => (fitted = ''));

  const refresh = (time) => {
    const { width, height } = document.body.getBoundingClientRect();
    const pixels = [width, height].map((length) => Math.round(length * devicePixelRatio));
    const shape = `${pixels} ${devicePixelRatio}`;
    if (shape !== fitted) game.resize(...pixels);
    fitted = shape;

    const elapsed = time - (lastTime ?? time);
    lastTime = time;
    speaker.advance(elapsed);
    const before = status;
    status = game.tick(elapsed);
    game.draw();
    if (hasFailed) return speaker.setHidden(true);

    if (status & HAS_MENU) {
      const next = game.nextEntry();
      background ??= downloads.fetchWave('levels').then(() => downloads.fetchWave('sounds', soundRank(next)));
    }
    if (status & WAITS_FOR_ART) showProgress(...(status & HAS_MENU ? ['levels'] : ['start', 'menu']));
    if (status !== before) {
      element('waiting').hidden = !(status & WAITS_FOR_ART);
      document.body.style.cursor = status & NO_CURSOR ? 'none' : status & HAND_CURSOR ? 'pointer' : '';
    }
    requestAnimationFrame(refresh);
  };
  requestAnimationFrame(refresh);
}

async function main() {
  const bar = setInterval(() => showProgress('start', 'menu'), 100);
  await downloads.fetchWave('start');
  clearInterval(bar);

  const module = new Module();
  const speaker = new Speaker(downloads);
  await Promise.all([
    ...Object.entries(FONTS).map(([family, path]) => addFont(family, path)),
    module.instantiate(downloads.read('kibbo.wasm'), {
      canvas: canvasImports(module, element('picture')),
      downloads: downloads.imports(module),
      host: hostImports(module),
      speaker: speaker.imports(module),
    }),
  ]);
  downloads.fetchWave('menu');

  const game = guarded(module.exports);
  const layout = start(game);
  connectInput(game, speaker, layout === 'phone');
  run(game, speaker);
}

main().catch(fail);
