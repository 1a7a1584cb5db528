import assert from 'node:assert/strict';
import test from 'node:test';
import { walkthroughOf } from './built.mjs';
import { eventually, PHONE, TO_ENTRY_2, TO_MENU, visit } from './visitor.mjs';

for (const [layout, device] of Object.entries({ web: {}, phone: PHONE })) {
  test(`entry 2 is won in the ${layout} layout, and is still won after a reload`, () =>
    visit(device, async (visitor) => {
      await visitor.open();
      await visitor.play(`${TO_MENU} \n expect ${layout} \n ${TO_ENTRY_2}`);
      await visitor.play(walkthroughOf('02_net', layout));
      await visitor.play('until entry = 3');

      await visitor.open();
      await visitor.play(`${TO_MENU} \n expect entry = 3 \n click play_btn \n until screen = map \n wait 1`);
    }));
}

/** A finger's press counts only when it is lifted, a mouse's at once. */
const FIRST_PRESS = {
  web: [{}, (page) => page.mouse.click(5, 5)],
  phone: [PHONE, (page) => page.touchscreen.tap(5, 5)],
};

for (const [layout, [device, press]] of Object.entries(FIRST_PRESS)) {
  test(`the site as it is shipped plays in real time, and in the ${layout} layout sounds from the first press`, () =>
    visit({ shipped: true, ...device }, async (visitor) => {
      const { page } = visitor;
      await page.addInitScript(() => {
        const { connect } = AudioNode.prototype;
        AudioNode.prototype.connect = function (to, ...rest) {
          if (to instanceof AudioDestinationNode) connect.call(this, (window.meter = new AnalyserNode(this.context)));
          return connect.call(this, to, ...rest);
        };
      });
      const loudness = () => {
        const samples = new Float32Array(meter.fftSize);
        meter.getFloatTimeDomainData(samples);
        return Math.max(...samples);
      };
      const behindTheMenu = page.waitForRequest(/\.ogg/);
      await visitor.open();
      await behindTheMenu;
      assert.equal(await page.evaluate(() => window.meter), undefined);
      await press(page);
      await eventually("the menu's music", async () => (await page.evaluate(loudness)) > 0.02);
    }));
}
