// frame_rate.mjs [WxH [ENTRY...]]: a benchmark. Opens each entry of part 4 in Chromium, which draws without a graphics
// card here, and prints the pictures a second that it holds while the player looks on. The game asks for 24.
import fs from 'node:fs';
import path from 'node:path';
import { ROOT } from '../../tools/web/site.mjs';
import { visit } from './visitor.mjs';

const SECONDS = 5;
const [size = '1404x1080', ...chosen] = process.argv.slice(2);
const [width, height] = size.split('x').map(Number);
const all = new Set(fs.readdirSync(path.join(ROOT, 'tests/walkthroughs/part4')).map((file) => parseInt(file, 10)));

await visit({ viewport: { width, height } }, async (visitor) => {
  const session = await visitor.page.context().newCDPSession(visitor.page);
  await session.send('Performance.enable');
  const busySeconds = async () => {
    const { metrics } = await session.send('Performance.getMetrics');
    return metrics.find(({ name }) => name === 'ThreadTime').value;
  };
  // Downloads behind the menu would count against the first entries.
  await visitor.page.route(/\.ogg/, () => {});
  await visitor.open();
  await visitor.play('until screen = menu');
  for (const entry of chosen.length ? chosen : all) {
    await visitor.ask('openEntry', entry);
    await visitor.play('until screen = level \n wait 1');
    const before = await busySeconds();
    const { pictures, rate } = await visitor.page.evaluate((seconds) => probe.measure(seconds), SECONDS);
    const cost = (1000 * ((await busySeconds()) - before)) / pictures;
    console.log(
      `entry ${entry}: ${rate.toFixed(1)} pictures a second, each ${cost.toFixed(1)} ms of the page's thread`,
    );
  }
});
