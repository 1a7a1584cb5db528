import assert from 'node:assert/strict';
import test from 'node:test';
import { eventually, PHONE, TO_ENTRY_2, TO_MENU, visit } from './visitor.mjs';

test('the address chooses the layout, and a bad value gives the default', () =>
  visit({}, async (visitor) => {
    const cases = { '?layout=phone&part=4': 'phone', '?layout=tv&part=9': 'web', '?part=x': 'web', '?part=2': 'web' };
    for (const [query, layout] of Object.entries(cases)) {
      await visitor.open(query);
      await visitor.play(`expect screen1Loading4 exists \n until screen = menu \n expect ${layout}`);
    }
  }));

test('the picture fits a dense screen pixel for pixel, also when the phone is turned', () =>
  visit({ ...PHONE, viewport: { width: 360, height: 720 }, deviceScaleFactor: 2 }, async (visitor) => {
    const fits = (expected) =>
      eventually(expected, async () => {
        await visitor.pass(1);
        const { x, y, width, height } = await visitor.page.locator('#picture').boundingBox();
        const pixels = await visitor.page.evaluate(() => `${picture.width}x${picture.height}`);
        return `${pixels} in ${width}x${height} at ${x},${y}` === expected;
      });
    await visitor.open();
    await fits('720x405 in 360x202.5 at 0,258.5');
    await visitor.page.setViewportSize({ width: 720, height: 360 });
    await fits('1280x720 in 640x360 at 40,0');
    await visitor.play(`${TO_MENU} \n click credits_btn \n until screen = credits`);
  }));

test('a phone held upright is asked to lie on its side, and the game waits until it does', () =>
  visit({ ...PHONE, viewport: { width: 390, height: 844 } }, async (visitor) => {
    const { page } = visitor;
    const turn = (width, height) => page.setViewportSize({ width, height });
    const asks = () => page.locator('#turn').isVisible();
    await visitor.open();
    assert.ok(await asks());
    // The loading screen only waits for files, and goes on.
    await visitor.play('until screen = menu \n wait 1 \n expect paused');
    await turn(844, 390);
    await visitor.play(`${TO_MENU} \n expect not paused`);
    assert.ok(!(await asks()));

    await turn(390, 844);
    await visitor.play('wait 1 \n expect paused');
    assert.ok(await asks());
    // A touch meanwhile is not the game's.
    await page.touchscreen.tap(195, 422);
    await turn(844, 390);
    await visitor.play('wait 1 \n expect not paused and screen = menu');
    assert.ok(!(await asks()));
  }));

test('the game keeps its speed on any screen, and does not race after the tab was hidden', () =>
  visit({}, async (visitor) => {
    const framesIn = async (count, ms) => {
      const before = await visitor.ask('frameCount');
      await visitor.pass(count, ms);
      return (await visitor.ask('frameCount')) - before;
    };
    const setHidden = (value) => {
      Object.defineProperty(document, 'hidden', { value, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    };
    await visitor.open();
    await visitor.play(TO_MENU);
    for (const hertz of [20, 60, 144]) {
      const frames = await framesIn(2 * hertz, 1000 / hertz);
      assert.ok(Math.abs(frames - 48) <= 1, `${frames} frames in 2 s at ${hertz} Hz`);
    }
    await visitor.page.evaluate(setHidden, true);
    await visitor.page.evaluate(setHidden, false);
    assert.equal(await framesIn(1, 60000), 0);
    assert.ok((await framesIn(24, 1000 / 24)) >= 23);
  }));

test('blocked or full storage costs only the saving', async () => {
  const block = () =>
    Object.defineProperty(window, 'localStorage', {
      get: () => {
        throw new Error('blocked');
      },
    });
  const fill = () =>
    void (Storage.prototype.setItem = () => {
      throw new Error('full');
    });
  for (const spoil of [block, fill]) {
    await visit({}, async (visitor) => {
      await visitor.page.addInitScript(spoil);
      await visitor.open();
      await visitor.play(`${TO_MENU} \n ${TO_ENTRY_2}`);
    });
  }
});
