// Someone who opens the site in Chromium and plays it with a mouse or a finger.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../../tools/web/server.mjs';
import { buildSite } from '../../tools/web/site.mjs';
import { PROBE } from './built.mjs';

export const PHONE = { viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true };
const PATIENCE_MS = 240000;
const SUB_FOLDER = 'games/kibbo/';

function findChromium() {
  const files = process.env.PATH.split(path.delimiter).map((folder) => path.join(folder, 'chromium'));
  return files.find(fs.existsSync) ?? assert.fail('chromium is not on the PATH');
}

/** Gives the first truthy answer. */
export async function eventually(what, ask) {
  for (const deadline = Date.now() + PATIENCE_MS; Date.now() < deadline; await sleep(5)) {
    const answer = await ask();
    if (answer) return answer;
  }
  assert.fail(`gave up waiting for: ${what}`);
}

/**
 * Builds a site in a sub-folder, serves it and gives `play` a `Visitor`, who has not opened it yet. Afterwards the
 * console must be free of errors, and no other host may have been asked. With `shipped` the module has no probe and
 * time is real. `settings` is a settings file's text, and `part` the part that the site plays (4 unless said); the
 * other options are those of a browser context.
 */
export async function visit({ shipped, settings, part, ...device }, play) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kibbo-site-'));
  const settingsFile = settings && path.join(folder, 'settings.xml');
  if (settings) fs.writeFileSync(settingsFile, settings);
  buildSite(path.join(folder, SUB_FOLDER), { module: shipped ? undefined : PROBE, settings: settingsFile, part });
  const server = await serve(folder, 0);
  let browser;
  try {
    browser = await chromium.launch({ executablePath: findChromium(), args: ['--disable-gpu'], timeout: PATIENCE_MS });
    const page = await browser.newPage({ viewport: { width: 800, height: 500 }, ...device });
    page.setDefaultTimeout(PATIENCE_MS);
    if (!shipped) await page.addInitScript({ path: fileURLToPath(new URL('in_page.js', import.meta.url)) });
    const visitor = new Visitor(page, server, {
      shipped,
      finger: device.hasTouch && (await page.context().newCDPSession(page)),
    });
    await play(visitor).finally(() => assert.deepEqual(visitor.errors, []));
  } finally {
    await browser?.close();
    server.close();
    fs.rmSync(folder, { recursive: true });
  }
}

class Visitor {
  errors = [];
  /** Console errors that match are expected. */
  excused = /^$/;
  #shipped;
  #finger;

  constructor(page, server, { shipped, finger }) {
    this.page = page;
    this.server = server;
    this.address = `http://127.0.0.1:${server.address().port}/${SUB_FOLDER}`;
    this.#shipped = shipped;
    this.#finger = finger;
    page.on('pageerror', (error) => this.errors.push(error.stack));
    page.on(
      'console',
      (line) => line.type() === 'error' && !this.excused.test(line.text()) && this.errors.push(line.text()),
    );
    page.on(
      'request',
      (request) => request.url().startsWith(this.address) || this.errors.push(`asked for ${request.url()}`),
    );
  }

  async open(query = '') {
    await this.page.goto(this.address + query);
    if (this.#shipped) return;
    await this.#until('the game to start', () => this.page.evaluate(() => probe.isRunning()));
    await this.pass(1);
  }

  /** Lets the screen refresh so many times, each after a frame's time or `ms`. */
  pass(count, ms) {
    return this.page.evaluate(([...values]) => probe.refresh(...values), ms ? [count, ms] : [count]);
  }

  ask(...question) {
    return this.page.evaluate((values) => probe.ask(...values), question);
  }

  async holds(condition) {
    return Boolean(await this.ask('holds', condition));
  }

  /** Plays a script (docs/stage.md) of clicks, swipes, keys, waits and conditions, through the browser's input. */
  async play(script) {
    const lines = script.split('\n').map((line) => line.replace(/(^|\s)#.*/, '').trim());
    await this.#run(blockOf(lines.filter(Boolean)));
  }

  async #run(steps) {
    for (const { verb, rest, body, otherwise } of steps) {
      if (verb === 'while') while (await this.holds(rest)) await this.#run(body);
      else if (verb === 'if') await this.#run((await this.holds(rest)) ? body : otherwise);
      else if (verb === 'until') await this.#until(rest, async () => (await this.holds(rest)) || this.pass(1));
      else if (verb === 'expect') assert.ok(await this.holds(rest), rest);
      else if (verb === 'wait') await this.pass(Math.ceil(rest * 24));
      else if (verb === 'key') await this.page.keyboard.press(rest[0].toUpperCase() + rest.slice(1));
      else if (verb === 'click' || verb === 'tap') await this.#stroke(rest, 0, 0, 2);
      else if (verb === 'swipe') await this.#stroke(...rest.match(/(.*) by (\S+) (\S+)/).slice(1), 4);
      else assert.fail(`a visitor cannot ${verb}`);
    }
  }

  #until(what, ask) {
    return eventually(what, () => (assert.deepEqual(this.errors, []), ask()));
  }

  #locate(target, dx, dy) {
    const place = () => this.page.evaluate((values) => probe.locate(...values), [target, Number(dx), Number(dy)]);
    return this.#until(target, async () => (await place()) || this.pass(1));
  }

  async #stroke(target, dx, dy, frames) {
    const from = await this.#locate(target, 0, 0);
    const to = await this.#locate(target, dx, dy);
    await this.#point('touchStart', from);
    for (let frame = 1; frame <= frames; frame++) {
      await this.pass(1);
      const share = frame / frames;
      if (dx || dy)
        await this.#point('touchMove', { x: from.x + (to.x - from.x) * share, y: from.y + (to.y - from.y) * share });
    }
    await this.#point('touchEnd');
    await this.ask('noteInput');
    await this.pass(1);
  }

  async #point(type, at) {
    if (this.#finger) return this.#finger.send('Input.dispatchTouchEvent', { type, touchPoints: at ? [at] : [] });
    const { mouse } = this.page;
    if (!at) return mouse.up();
    await mouse.move(at.x, at.y);
    // The game looks once in a frame at what the mouse is over.
    if (type === 'touchStart') await this.pass(2).then(() => mouse.down());
  }
}

/** Takes lines up to the block's `end` or `else`, and leaves that line. */
function blockOf(lines) {
  const steps = [];
  while (lines.length && !/^(end|else)\b/.test(lines[0])) steps.push(stepOf(lines.shift(), lines));
  return steps;
}

/** A step, with its blocks and their `end`. The rungs of an `else if` ladder share one `end`. */
function stepOf(line, lines) {
  const [, verb, rest] = line.replace(/ within \S+$/, '').match(/(\S+)\s*(.*)/);
  const step = { verb, rest, body: [], otherwise: [] };
  if (verb !== 'while' && verb !== 'if') return step;
  step.body = blockOf(lines);
  const close = lines.shift() ?? 'end';
  if (/^else\s+if\s/.test(close)) {
    step.otherwise = [stepOf(close.slice('else '.length), lines)];
  } else if (close === 'else') {
    step.otherwise = blockOf(lines);
    lines.shift();
  }
  return step;
}

export const TO_MENU = `until screen = menu
  until QuorvelPreloader gone
  wait 1`;

export const TO_ENTRY_2 = `click play_btn
  until screen = level
  if entry = 1
    click skip_comix_btn
  end
  until entry = 2`;
