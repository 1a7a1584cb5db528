// frame_rate.mjs [WxH [ENTRY...]]: a benchmark. Opens each entry of part 4 in Chromium, which draws without a graphics
// card here, and prints the pictures a second that it holds while the player looks on. The game asks for 24.
import fs from 'node:fs';
import path from 'node:path';
import { ROOT } from '../../tools/web/site.mjs';
import { visit } from './visitor.mjs';

const SECONDS = 6;
const [size = '1404x1080', ...chosen] = process.argv.slice(2);
const [width, height] = size.split('x').map(Number);
const all = new Set(fs.readdirSync(path.join(ROOT, 'tests/walkthroughs/part4')).map((file) => parseInt(file, 10)));

await visit({ viewport: { width, height } }, async (visitor) => {
  await visitor.open();
  await visitor.play('until screen = menu');
  for (const entry of chosen.length ? chosen : all) {
    await visitor.ask('openEntry', entry);
    await visitor.play('until screen = level \n wait 1');
    const { rate, costs } = await visitor.page.evaluate((seconds) => probe.measure(seconds), SECONDS);
    costs.sort((a, b) => a - b);
    const [median, worst] = [costs[costs.length >> 1], costs.at(-1)].map((ms) => ms.toFixed(1));
    console.log(`entry ${entry}: ${rate.toFixed(1)} a second; script ${median} ms in the median frame, ${worst} at worst`);
  }
});
