import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';
import { ROOT } from '../../tools/web/site.mjs';
import { PHONE, TO_ENTRY_2, TO_MENU, visit } from './visitor.mjs';

/** Both pictures of each scene are left here, for a look. */
const FOLDER = path.join(ROOT, 'build/browser-pictures');
const STAGE = process.env.KIBBO_STAGE ?? path.join(ROOT, 'build/release/kibbo-stage');
/** Each script goes on from the one before. */
const SCENES = {
  menu: TO_MENU,
  credits: 'click credits_btn \n until screen = credits \n wait 1',
  level: `click close_btn \n ${TO_MENU} \n ${TO_ENTRY_2} \n wait 2`,
  map: 'key escape \n until screen = map \n wait 1',
};
/** A phone's stage is as large as its screen on the desktop, and as large as the usual phone's in a page. */
const DEVICES = {
  web: { device: { viewport: { width: 650, height: 500 }, deviceScaleFactor: 2 }, size: '1300x1000' },
  phone: { device: { ...PHONE, viewport: { width: 480, height: 270 }, deviceScaleFactor: 2 }, size: '960x540' },
};
/** Edges are smoothed differently, and what moves may be a frame apart; all else is the same. */
const MOST_UNLIKE = 0.02;

/** The share of the page's pixels that plainly differ from a PNG's. */
async function shareUnlike(bytes) {
  const other = await createImageBitmap(new Blob([Uint8Array.from(atob(bytes), (letter) => letter.charCodeAt(0))]));
  const [ours, theirs] = [picture, other].map((image) => {
    const context = new OffscreenCanvas(other.width, other.height).getContext('2d');
    context.drawImage(image, 0, 0);
    return context.getImageData(0, 0, other.width, other.height).data;
  });
  let unlike = 0;
  for (let i = 0; i < ours.length; i += 4) unlike += [0, 1, 2].some((k) => Math.abs(ours[i + k] - theirs[i + k]) > 24);
  return unlike / (ours.length / 4);
}

for (const [layout, { device, size }] of Object.entries(DEVICES)) {
  test(`the page's pictures are the desktop's, in the ${layout} layout`, () =>
    visit(device, async (visitor) => {
      fs.mkdirSync(FOLDER, { recursive: true });
      const script = path.join(FOLDER, `${layout}.script.txt`);
      fs.writeFileSync(script, '');
      await visitor.open();
      for (const [scene, steps] of Object.entries(SCENES)) {
        const desktop = path.join(FOLDER, `${layout}.${scene}.desktop.png`);
        fs.appendFileSync(script, `${steps}\n`);
        execFileSync(STAGE, ['shot', '--layout', layout, '--size', size, '--script', script, '--out', desktop]);
        await visitor.play(steps);
        await visitor.page.screenshot({ path: path.join(FOLDER, `${layout}.${scene}.browser.png`) });
        const unlike = await visitor.page.evaluate(shareUnlike, fs.readFileSync(desktop, 'base64'));
        console.log(`${layout} ${scene}: ${(100 * unlike).toFixed(2)}% of the pixels differ`);
        assert.ok(unlike < MOST_UNLIKE, scene);
      }
    }));
}
