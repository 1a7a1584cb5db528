import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { describe } from '../../tools/assets/errors.mjs';
import { faultOf } from '../../tools/assets/sound/checks.mjs';
import { buildSounds } from '../../tools/assets/sound/index.mjs';
import { decodeOgg } from '../../tools/assets/sound/programs.mjs';
import { fade, generate, peakOf, samplesIn, TAU } from '../../tools/assets/sound/signal.mjs';

const TABLE = 'assets/common/sounds/a.sounds';
const TUNE = 'assets/common/music/tune.abc';
const KNOCK = 'knock effect\n  wood\n';
const tune = (bars) => `X:1\nM:4/4\nL:1/4\nQ:1/4=120\n%%loop\nK:C\n%%MIDI program 73\n${bars}\n`;

/** A project in a temporary folder. `build` writes the given sources first, and gives the lines of the index. */
function project(t) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'kibbo-sound-test-'));
  t.after(() => fs.rmSync(root, { recursive: true }));
  const [out, cacheDir] = [path.join(root, 'out'), path.join(root, 'cache')];
  const build = async (files) => {
    for (const [file, text] of Object.entries(files)) {
      fs.mkdirSync(path.dirname(path.join(root, file)), { recursive: true });
      fs.writeFileSync(path.join(root, file), text);
    }
    await buildSounds({ root, out, cacheDir });
    return fs.readFileSync(path.join(out, 'sounds/index.txt'), 'utf8').trim().split('\n');
  };
  return { build, cacheDir, sounds: path.join(out, 'sounds') };
}

test('silence, clipping and clicks are found, in either channel', () => {
  const tone = (hertz, gain = 0.5, phase = 0) => generate(1, (time) => gain * Math.sin(TAU * hertz * time + phase));
  const clean = fade(tone(200), 0.01, 0.01);
  const cases = [
    [[clean], false, null],
    [[tone(200, 0.001)], false, /silent/],
    [[clean, tone(200, 1.2)], false, /clips/],
    [[tone(200, NaN)], false, /not numbers/],
    [[clean, fade(tone(200, 0.5, 1), 0, 0.01)], false, /start/],
    [[fade(tone(200, 0.5, 1), 0.01, 0)], false, /end/],
    [[tone(5000, 0.5, 1)], true, null],
    [[clean, tone(200.25)], true, /seam/],
  ];
  for (const [sound, loops, fault] of cases) {
    if (fault) assert.match(faultOf(sound, loops), fault);
    else assert.equal(faultOf(sound, loops), null);
  }
});

test('a bad source fails the build with its file, line and reason', async (t) => {
  const cases = [
    [TABLE, `${KNOCK}  kazoo`, /a\.sounds:3: unknown instrument "kazoo"/],
    [TABLE, `${KNOCK}  wood pich=3`, /:3: unknown setting "pich"/],
    [TABLE, `${KNOCK}  wood pitch=300>high`, /:3: pitch: "high" is not a number/],
    [TABLE, `${KNOCK}  wood len=0`, /:3: len must be from/],
    [TABLE, `${KNOCK}  voice say=xyz`, /:3: a voice cannot say "xyz"/],
    [TABLE, '  wood', /:1: a layer must follow/],
    [TABLE, 'hum_loop soft\n  motor', /:1: hum_loop repeats/],
    [TABLE, KNOCK + KNOCK, /:3: knock is already at .*a\.sounds:1/],
    [TABLE, `${KNOCK}# the same again\ntock effect\n  wood`, /:4: tock plays the same as knock at .*a\.sounds:1/],
    [TABLE, `${KNOCK}hush effect`, /:3: hush: is silent/],
    [TABLE, 'bang loud gain=20\n  drum', /:1: bang: clips/],
    [TUNE, tune('CDEF | GAB | cBAG | C4 |'), /tune\.abc:8: tune: .*has 3 time units/],
  ];
  for (const [file, text, message] of cases) {
    await assert.rejects(project(t).build({ [file]: text }), (error) => message.test(describe(error).join()), `${message}`);
  }
  // A tune under a new title is still the same tune.
  const copy = { [TUNE]: tune('C4 |'), [TUNE.replace('tune', 'copy')]: `X:1\nT:Another\n${tune('C4 |').slice(4)}` };
  await assert.rejects(project(t).build(copy), (error) => /\.abc:1: \w+ plays the same as \w+ at /.test(describe(error).join()));
});

test('only a new recipe is rendered, and a removed one leaves the bank', async (t) => {
  const { build, cacheDir, sounds } = project(t);
  await build({ [TABLE]: KNOCK });
  const [knock] = fs.readdirSync(cacheDir).map((file) => path.join(cacheDir, file));
  fs.utimesSync(knock, 1, 1);

  const hum = 'hum_loop soft loop=0.5\n  motor\n';
  assert.equal((await build({ [TABLE]: hum + KNOCK }))[0], 'hum_loop 0.500');
  assert.equal(fs.readdirSync(cacheDir).length, 2);
  assert.equal(fs.statSync(knock).mtimeMs, 1000);

  await build({ [TABLE]: hum });
  assert.deepEqual(fs.readdirSync(sounds).sort(), ['hum_loop.ogg', 'index.txt']);
});

test('a looping tune is as long as its bars, and its last note rings on over its start', async (t) => {
  const { build, sounds } = project(t);
  assert.deepEqual(await build({ [TUNE]: tune('z2 EF | G2 c2 |') }), ['tune 4.000']);
  const [left] = decodeOgg(fs.readFileSync(path.join(sounds, 'tune.ogg')), 2);
  assert.ok(peakOf(left.subarray(0, samplesIn(0.1))) > 0.01);
});
