import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { listFiles } from '../../tools/assets/cache.mjs';
import { worldOf } from '../../tools/assets/levels.mjs';
import { KIN_WORLDS, classesOf, wavesOfPacks } from '../../tools/web/waves.mjs';
import { Downloads, soundRank } from '../../src/platform/browser/page/downloads.js';
import { buildSite, ROOT } from '../../tools/web/site.mjs';
import { eventually, PHONE, TO_ENTRY_2, TO_MENU, visit } from './visitor.mjs';

const MEGABYTE = 1e6;
const waves = wavesOfPacks(ROOT);
const isPackOf = (wave) => (url) => waves.get(url.pathname.match(/(\w+)\.pack$/)?.[1]) === wave;

test("the levels' own art is left to come behind the menu", () => {
  const early = listFiles(path.join(ROOT, 'assets/osmir/art'), /\.xml$/)
    .filter((file) => !/\/(screens|kit|cast)\//.test(file))
    .filter((file) => ['start', 'menu'].includes(waves.get(path.basename(file, '.xml'))));
  assert.deepEqual(early, []);
});

/** A part whose world has a level made, not only planned ones. */
const hasLevels = (part) =>
  fs
    .readdirSync(path.join(ROOT, 'assets', worldOf(part), 'levels'))
    .some((name) => /^\d+_.*\.xml$/.test(name) && !name.endsWith('_planned.xml'));

test("each part's site holds its own world and the shared art alone, and keeps to its budget", () => {
  const sourceOf = new Map(classesOf(ROOT).map(({ pack, source }) => [pack, source]));
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kibbo-part-'));
  try {
    for (const part of [1, 2, 3, 4, 5]) {
      for (const develop of [false, true]) {
        const out = path.join(folder, `${part}${develop ? 'd' : ''}`);
        const { beforeMenu, total } = buildSite(out, { part, develop });
        const packs = fs.readdirSync(path.join(out, 'clips')).filter((name) => name.endsWith('.pack'));
        const worlds = new Set(packs.map((pack) => sourceOf.get(path.basename(pack, '.pack')).split('/')[0]));
        // The workshop keeps a few clips that shared code makes, and a kin world the props that the part shares.
        const wanted = ['common', worldOf(part), 'workshop', ...(KIN_WORLDS[part] ?? [])];
        assert.deepEqual([...worlds].filter((world) => !wanted.includes(world)), [], `part ${part}`);
        const page = fs.readFileSync(path.join(out, 'index.html'), 'utf8');
        const files = JSON.parse(page.match(/id="files">(.*?)<\/script>/)[1]);
        // Its pack also holds the level elements' art, which every level needs.
        const editor = files.find((file) => file.path === 'clips/editor.pack');
        assert.equal(editor?.wave, develop || hasLevels(part) ? 'levels' : undefined, `part ${part}`);
        if (!develop) assert.ok(beforeMenu <= MEGABYTE && total <= 8 * MEGABYTE, `part ${part}: ${beforeMenu}, ${total}`);
      }
    }
  } finally {
    fs.rmSync(folder, { recursive: true });
  }
});

test('at most 1 MB come before the menu, and 8 MB in all', () =>
  visit({ shipped: true }, async (visitor) => {
    const sizes = new Map();
    visitor.server.on('served', (url, size) => sizes.set(url, size));
    const megabytes = () => [...sizes.values()].reduce((sum, size) => sum + size) / MEGABYTE;

    // The levels' art is asked for when the menu shows; here that is when the count is taken.
    let beforeMenu;
    await visitor.page.route(isPackOf('levels'), (route) => {
      beforeMenu ??= megabytes();
      return route.continue();
    });
    await visitor.open();
    const files = JSON.parse(await visitor.page.locator('#files').textContent());
    await eventually(
      'every file',
      () => [...sizes.keys()].filter((url) => url.includes('?v=')).length === files.length,
    );

    console.log(`gzip: ${beforeMenu.toFixed(2)} MB before the menu, ${megabytes().toFixed(2)} MB in all`);
    assert.ok(beforeMenu <= 1 && megabytes() <= 8);
  }));

for (const [layout, device] of Object.entries({ web: {}, phone: PHONE })) {
  test(`in the ${layout} layout each screen waits for its art, and none for sounds`, () =>
    visit(device, async (visitor) => {
      const { page } = visitor;
      const withheld = new Set(['menu', 'levels']);
      for (const wave of withheld) {
        await page.route(isPackOf(wave), (route) => (withheld.has(wave) ? route.abort() : route.continue()));
      }
      await page.route(/\.ogg/, (route) => route.fulfill({ status: 503 }));
      visitor.excused = /Failed to load resource/;

      await visitor.open();
      await visitor.play('wait 3 \n expect screen = loading and progBar_mc.frame > 1');
      withheld.delete('menu');
      await visitor.play(
        `${TO_MENU} \n click credits_btn \n until screen = credits \n wait 1 \n click close_btn \n ${TO_MENU}`,
      );
      await visitor.play('click play_btn \n wait 2 \n click credits_btn \n wait 1 \n expect screen = menu');
      assert.ok(await page.locator('#waiting').isVisible());
      withheld.delete('levels');
      await visitor.play('until screen = level \n wait 1');
      assert.ok(await page.locator('#waiting').isHidden());

      // Whoever comes back is taken to the map, which shows a picture of every level.
      await visitor.play('if entry = 1 \n click skip_comix_btn \n end \n until entry = 2');
      withheld.add('levels');
      await visitor.open();
      await visitor.play(`${TO_MENU} \n click play_btn \n wait 2 \n expect screen = menu`);
      withheld.delete('levels');
      await visitor.play('until screen = map \n wait 1');
    }));
}

test('a file that comes damaged is fetched again', () =>
  visit({}, async (visitor) => {
    const seen = new Set();
    await visitor.page.route(/\.(pack|wasm)/, async (route) => {
      if (seen.has(route.request().url())) return route.continue();
      seen.add(route.request().url());
      const body = await (await route.fetch()).body();
      return route.fulfill({ body: seen.size % 2 ? body.subarray(1) : body.reverse() });
    });
    await visitor.open();
    await visitor.play(`${TO_MENU} \n ${TO_ENTRY_2} \n wait 1`);
  }));

test("behind the menu's sounds come those that the next entry names, its ambience too, and then the rest", async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kibbo-sounds-'));
  const { fetch } = globalThis;
  try {
    buildSite(folder, { part: 4 });
    const page = fs.readFileSync(path.join(folder, 'index.html'), 'utf8');
    const files = JSON.parse(page.match(/id="files">(.*?)<\/script>/)[1]);
    const sounds = files.filter(({ wave }) => wave === 'sounds');
    const heardIn = (entry) => sounds.filter((file) => file.heardIn?.includes(entry)).map((file) => file.path);
    // The bear's gorge: its river and the sounds of its clips.
    const BEAR = 8;
    assert.ok(heardIn(BEAR).includes('sounds/fon_river_loop_j.ogg'));

    const asked = [];
    globalThis.fetch = async (url) => {
      const name = url.replace(/\?.*/, '');
      asked.push(name);
      return new Response(fs.readFileSync(path.join(folder, name)));
    };
    const downloads = new Downloads(files);
    await downloads.fetchWave('sounds', soundRank(BEAR));
    assert.equal(asked.length, sounds.length);
    const menu = heardIn('menu');
    const bear = heardIn(BEAR).filter((name) => !menu.includes(name));
    assert.deepEqual(new Set(asked.slice(0, menu.length)), new Set(menu));
    assert.deepEqual(new Set(asked.slice(menu.length, menu.length + bear.length)), new Set(bear));
    // Without the next entry, its ambience would come among the last: the longest sounds come last.
    const plain = sounds.map((file) => file.path);
    assert.ok(plain.indexOf('sounds/fon_river_loop_j.ogg') > plain.length / 2);
  } finally {
    globalThis.fetch = fetch;
    fs.rmSync(folder, { recursive: true });
  }
});
