import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { boundsMatrix, intersect, parsePath, rectangle } from '../../tools/assets/art/geometry.mjs';
import { buildArt } from '../../tools/assets/art/index.mjs';
import { compileLibrary } from '../../tools/assets/art/library.mjs';
import { parseTrack } from '../../tools/assets/art/tracks.mjs';
import { describe } from '../../tools/assets/errors.mjs';

const keysOf = (keys) => keys.map(({ frame, value }) => `${frame}:${value}`).join(' ');
const boundsOf = (outline) => boundsMatrix(outline).map((value) => Math.round(value) + 0);

/** Runs `work` with a function that writes art files into a fresh project, builds it and returns the packs' folder. */
async function inProject(work) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'kibbo-art-'));
  const dir = path.join(root, 'assets/common/art');
  fs.mkdirSync(dir, { recursive: true });
  try {
    await work(async (files) => {
      for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), text);
      await buildArt({ root, out: path.join(root, 'out'), cacheDir: path.join(root, 'cache') });
      return path.join(root, 'out/clips');
    });
  } finally {
    fs.rmSync(root, { recursive: true });
  }
}

test('path data: relative commands, mirrored handles, arcs and nested clips', () => {
  assert.deepEqual(boundsOf(parsePath({}, 'm10 10h10v5l-20 5zm0-8 1 1')), [20, 0, 0, 18, 0, 2]);
  assert.deepEqual(boundsOf(parsePath({}, 'M0 0q10-20 20 0t20 0')), [40, 0, 0, 20, 0, -10]);
  assert.deepEqual(boundsOf(parsePath({}, 'M0 0a10 10 0 0 1 20 0')), [20, 0, 0, 10, 0, -10]);
  assert.deepEqual(boundsOf(parsePath({}, 'M0 0a10 10 0 1 0 10 10')), [20, 0, 0, 20, -10, 0]);
  assert.deepEqual(boundsOf(intersect(rectangle(0, 0, 10, 10), rectangle(6, 3, 10, 10))), [4, 0, 0, 7, 6, 3]);
});

test('tracks repeat, swing and run', () => {
  for (const [text, time, expected] of [
    ['0%:1 50%:2 end:3', { frames: 8 }, '1:1 5:2 8:3'],
    ['1:0 2:9 5:0 ~1', { frames: 7 }, '0:0 1:9 4:0 5:9 8:0'],
    ['-1~.5/4', { frames: 8 }, '1:-1 3:0.5 5:-1 7:0.5 9:-1'],
    ['0..360/4', { frames: 8 }, '1:0 4.99:360 5:0 9:360'],
    ['2:0 3:5', { frames: 8, period: 4 }, '1:0 2:0 3:5 5:0 6:0 7:5'],
  ])
    assert.equal(keysOf(parseTrack({}, text, time)), expected, text);
});

test('a motion moves a rig from its rest, with the drawings of that rig', () => {
  const sources = new Map(
    Object.entries({
      moves: '<motion name="hop" frames="4"><leg y="0~-2" rot="5" art="1:bent 3:straight"/><tail rot="9"/></motion>',
      frog: `<template name="legs"><rig name="$name"><draw id="leg" art="straight" y="\${size * 2}"/></rig></template>
        <apply template="legs" name="frog" size="5"/>
        <clip name="frog" rig="frog" motion="hop" frames="8"><leg rot="7"/></clip>`,
    }).map(([name, text]) => [name, { file: name, text: `<clips>${text}</clips>` }]),
  );
  const drawings = new Map(['frog#bent', 'frog#straight', 'moves#bent'].map((key) => [key, { bytes: key }]));
  const [bent, straight] = compileLibrary(sources, drawings)[0].clip.layers;
  assert.deepEqual(
    [bent.content.drawing, bent.spans.join(' '), straight.spans.join(' ')],
    ['frog#bent', '1,2 5,6', '3,4 7,8'],
  );
  assert.equal(keysOf(bent.tracks[1]), '1:10 3:8 5:10 7:8 9:10');
  assert.equal(keysOf(bent.tracks[4]), '1:7');
});

test('a bad asset is told with its file, line and reason', async () => {
  for (const [file, body, reason] of [
    ['a.svg', '<filter id="f"/>', /<filter> is not supported/],
    ['a.svg', '<path id="p" d="M0 0c1 2 3"/>', /wrong count of numbers/],
    ['a.svg', '<g id="g"><use href="#g"/></g>', /uses itself/],
    ['a.svg', '<circle id="c" r="1" fill="url(kit.svg#x)"/>', /there is no "url/],
    ['a.xml', '<clip name="c"></clap>', /close tag/],
    ['a.xml', '<clip name="c" art="x"/>', /no drawing "a#x"/],
    ['a.xml', '<clip name="c"><use clip="d"/></clip>', /no clip "d"/],
    ['a.xml', '<clip name="c"><use clip="d"/></clip><alias name="d" clip="c"/>', /holds itself/],
    ['a.xml', '<clip name="c"><point rotation="1"/></clip>', /no attribute "rotation"/],
    ['a.xml', '<clip name="c"><point x="5:1 2:0"/></clip>', /out of order/],
    ['a.xml', '<clip name="c"><frame/></clip><frame of="c" at="1"/>', /frame 1 is given twice/],
    ['a.xml', '<rig name="r"/><clip name="c" rig="r"><arm/></clip>', /no part "arm"/],
  ]) {
    const root = file.endsWith('svg') ? 'svg' : 'clips';
    await inProject(async (build) => {
      const [fault] = await build({ [file]: `<${root}>\n${body}\n</${root}>` }).then(() => [''], describe);
      assert.ok(fault.startsWith(`assets/common/art/${file}:2: `), `${body} gave "${fault}"`);
      assert.match(fault, reason);
    });
  }
});

test('a change to a kit reaches the packs that use it, and stale packs go', () =>
  inProject(async (build) => {
    const kit = (radius) => ({ 'kit.svg': `<svg><circle id="dot" r="${radius}"/></svg>` });
    const users = Array.from({ length: 12 }, (_, i) => [`a${i}.svg`, '<svg><use id="u" href="kit.svg#dot"/></svg>']);
    const dir = await build({
      ...kit(1),
      ...Object.fromEntries(users),
      'a0.xml': '<clips><clip name="c" art="u"/></clips>',
    });
    const before = fs.readFileSync(path.join(dir, 'a0.pack'));
    await build(kit(2));
    assert.notDeepEqual(fs.readFileSync(path.join(dir, 'a0.pack')), before);
    await build({ 'a0.xml': '<clips/>' });
    assert.ok(!fs.existsSync(path.join(dir, 'a0.pack')));
  }));
