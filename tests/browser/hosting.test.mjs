import assert from 'node:assert/strict';
import test from 'node:test';
import { walkthroughOf } from './built.mjs';
import { TO_ENTRY_2, TO_MENU, visit } from './visitor.mjs';

const sponsored = (sponsor, more = '') => ({
  settings: `<settings><siteBranding><sponsor>${sponsor}</sponsor>${more}</siteBranding></settings>`,
});
const callsOf = (visitor) => visitor.page.evaluate(() => calls);

test("the more-games button shows the page's game list once the page has handed it over", () =>
  visit({ settings: '<settings><qortaGameListId>0123abcd</qortaGameListId></settings>' }, async (visitor) => {
    await visitor.open();
    await visitor.play(`${TO_MENU} \n click moregames_btn`);
    await visitor.page.evaluate(() => {
      window.calls = [kibbo._Qorta_function_gameList_id];
      kibbo.setHold({ showGameList: () => calls.push('list') });
    });
    await visitor.play('click moregames_btn');
    assert.deepEqual(await callsOf(visitor), ['0123abcd', 'list']);
  }));

test("a page hears of the loading and of a level's end, and may start the game, though not before it has come", () =>
  visit(sponsored('ostra'), async (visitor) => {
    await visitor.page.addInitScript(() => {
      window.calls = [];
      window.setPreloaderProgress = (percent) => calls.push(percent) && kibbo.startGame();
      window.showMidRoll = () => calls.push('advert') && undefined.show();
    });
    let release;
    const released = new Promise((resolve) => (release = resolve));
    await visitor.page.route(/hint_cards\.pack/, (route) => released.then(() => route.continue()));
    await visitor.open();
    await visitor.play('wait 1 \n expect screen = loading');
    const percent = (await callsOf(visitor)).at(-1);
    assert.ok(percent > 0 && percent < 100, `${percent}%`);
    release();

    await visitor.play(`${TO_MENU} \n ${TO_ENTRY_2} \n ${walkthroughOf('02_net', 'web')} \n until entry = 3`);
    assert.deepEqual(
      (await callsOf(visitor)).filter((call) => call === 'advert'),
      ['advert'],
    );
  }));

test("a page's GamesAPI hears of the game, and may lack any function", () =>
  visit(sponsored('wuzzle', '<noPreloader>true</noPreloader>'), async (visitor) => {
    await visitor.page.addInitScript(() => {
      window.calls = [];
      window.GamesAPI = {
        name: 'API',
        LevelStart(...values) {
          calls.push([this.name, ...values]);
        },
      };
    });
    await visitor.open();
    await visitor.play(`${TO_MENU} \n ${TO_ENTRY_2} \n wait 1`);
    assert.deepEqual((await callsOf(visitor)).at(-1), ['API']);
  }));

test('a page that has none of the functions that its sponsor calls loses nothing', async () => {
  for (const sponsor of ['ostra', 'wuzzle']) {
    await visit(sponsored(sponsor), async (visitor) => {
      await visitor.open();
      // Without a page to start it, the loading screen waits for its Play button.
      await visitor.play(`click button_play2 \n ${TO_MENU} \n click moregames_btn \n ${TO_ENTRY_2}`);
      await visitor.play(`${walkthroughOf('02_net', 'web')} \n until entry = 3 \n wait 1 \n expect screen = level`);
    });
  }
});
