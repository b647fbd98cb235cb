// Plays the browser build in Chromium, posing as a phone and as a tablet, with real touches.
//   node --test tests/web/    (ZOPPEL_WEB_SITE: the built folder, by default build/web; ZOPPEL_CHROMIUM: the browser)
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { basename, dirname, join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { chromium } from 'playwright-core';

import { serve } from '../../src/platform/web/serve.mjs';
import { chromiumOnPath } from './browser.mjs';

const site = resolve(process.env.ZOPPEL_WEB_SITE ?? 'build/web');
const shots = resolve(process.env.ZOPPEL_WEB_SHOTS ?? join(dirname(site), 'web-shots'));
const kMegabyte = 1e6;

const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const tablet = { viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
// A 19.5:9 phone of 2340 by 1080 device pixels, and a screen of just the wide area.
const widePhone = { viewport: { width: 780, height: 360 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const wideArea = { viewport: { width: 800, height: 480 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

let browser;
let server;
let address;
let bytesSent = 0;
let refused = () => false;

before(async () => {
  mkdirSync(shots, { recursive: true });
  // The folder is served from below the root, so that the page shows that it needs no particular path.
  ({ server, address } = await serve(dirname(site), {
    sent: (path, bytes) => { bytesSent += bytes; },
    refuse: (path) => refused(path),
  }));
  address += basename(site) + '/';
  browser = await chromium.launch({
    executablePath: chromiumOnPath(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

/// A page of the game, and what it said on its console.
class Game {
  static async open(device) {
    const context = await browser.newContext(device);
    const game = new Game(await context.newPage());
    bytesSent = 0;
    await game.page.goto(address);
    return game;
  }

  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on('console', (message) => { if (message.type() === 'error') this.errors.push(message.text()); });
    page.on('pageerror', (error) => this.errors.push(error.message));
  }

  async close() { await this.page.context().close(); }

  /// The bytes of the page and of every file that had come when the first picture showed, file by file.
  neededBeforeShowing() {
    return this.page.evaluate(() => {
      const shown = performance.getEntriesByName('zoppel-shown')[0].startTime;
      return performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
        .filter((entry) => entry.responseEnd <= shown)
        .map((entry) => [entry.name.replace(/.*\//, ''), entry.encodedBodySize]);
    });
  }

  /// The program's own account of itself: screen, shared state, where the guide points, the buttons that lead on.
  describe() {
    return this.page.evaluate(() =>
      window.Module && Module.calledRun ? JSON.parse(UTF8ToString(Module._zoppel_describe())) : null);
  }

  async waitFor(what, holds, seconds = 30) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const state = await this.describe();
      if (state && holds(state)) return state;
      if (Date.now() > until) assert.fail(`waited ${seconds} s for ${what}; the game is at ${JSON.stringify(state)}`);
      await this.page.waitForTimeout(100);
    }
  }

  /// Where a point of the stage lies on the page, by the part of the stage that the page shows.
  async onPage([x, y]) {
    const { view: [left, top, viewWidth, viewHeight] } = await this.describe();
    const [width, height] = await this.page.evaluate(() => [innerWidth, innerHeight]);
    return [(x - left) * width / viewWidth, (y - top) * height / viewHeight];
  }

  /// A finger on a point of the stage.
  async touch(point) {
    const [x, y] = await this.onPage(point);
    await this.page.touchscreen.tap(x, y);
  }

  /// A finger on one point of the stage, then a palm on another while the finger stays; the palm leaves last.
  async touchWithPalm(finger, palm) {
    const [fingerAt, palmAt] = [await this.onPage(finger), await this.onPage(palm)];
    const onPage = (point, id, radius) => ({ x: point[0], y: point[1], id, radiusX: radius, radiusY: radius });
    const cdp = await this.page.context().newCDPSession(this.page);
    const touch = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    await touch('touchStart', [onPage(fingerAt, 1, 4)]);
    await touch('touchStart', [onPage(fingerAt, 1, 4), onPage(palmAt, 2, 40)]);
    await touch('touchMove', [onPage(palmAt, 2, 40)]);
    await touch('touchEnd', []);
    await cdp.detach();
  }

  /// Presses a button once it has stood still for a moment, as a child waits for a button that flies in.
  async press(button) {
    let place = null;
    let since = 0;
    const state = await this.waitFor(`the button ${button} to rest`, (s) => {
      const here = JSON.stringify(s.buttons[button]);
      if (here !== place) [place, since] = [here, Date.now()];
      return s.buttons[button] && Date.now() - since >= 400;
    });
    await this.touch(state.buttons[button]);
  }

  async shoot(name) { await this.page.screenshot({ path: join(shots, `${name}.png`) }); }

  soundStates() {
    return this.page.evaluate(() => Object.values(AL.contexts).map((context) => context.audioCtx.state));
  }

  /// How many of the sound device's sources are playing now.
  playingSounds() {
    const kPlaying = 0x1012;
    return this.page.evaluate((playing) => Object.values(AL.contexts)
      .flatMap((context) => Object.values(context.sources)).filter((source) => source.state === playing).length, kPlaying);
  }

  /// Presses where the guide's hand points until the level's score has reached `score`.
  async followGuide(score, seconds = 120) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const state = await this.describe();
      if (state.score >= score) return state;
      if (Date.now() > until) assert.fail(`the guide led to ${state.score} points in ${seconds} s, not ${score}`);
      if (state.guide) {
        await this.touch(state.guide);
        await this.page.waitForTimeout(400);
      } else {
        await this.page.waitForTimeout(150);
      }
    }
  }

  /// As when the player switches to another app. Headless Chromium keeps every page visible, so the page is told
  /// what the browser would tell it.
  async setHidden(hidden) {
    await this.page.evaluate((away) => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (away ? 'hidden' : 'visible') });
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => away });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  async intoLevel(name) {
    await this.press('bar.bar.start2');
    await this.waitFor('the welcome screen', (s) => s.screen === 'Welcome_Zoppel');
    await this.shoot(`${name}-welcome`);
    await this.press('BtnPlay');
    await this.press('btnStart');
    return this.waitFor('level 1', (s) => s.screen === 'Step1_Zoppel');
  }
}

test('on a phone: the intro, level 1 by the guide, a pause on hiding and back', async () => {
  const game = await Game.open(phone);
  const shown = await game.waitFor('the intro', (s) => s.pictures > 0);
  const needed = await game.neededBeforeShowing();
  const beforeIntro = needed.reduce((sum, [, bytes]) => sum + bytes, 0);
  console.log(`before the intro shows: ${(beforeIntro / kMegabyte).toFixed(2)} MB: ${needed.map(([file]) => file).join(', ')}`);
  assert.ok(beforeIntro <= 1.5 * kMegabyte, `${beforeIntro} bytes before the intro shows`);
  assert.equal(shown.screen, 'MainClass');
  assert.deepEqual(shown.view.map(Math.round), [-119, 0, 1039, 480], 'a phone held sideways shows the wide area, unstretched');
  assert.deepEqual(await game.soundStates(), [], 'no sound before the first touch');

  await game.waitFor('the start button', (s) => s.buttons['bar.bar.start2']);
  await game.shoot('phone-intro');
  const level = await game.intoLevel('phone');
  assert.equal(level.currentLevel, 1);
  assert.deepEqual(await game.soundStates(), ['running'], 'sound runs from the first touch');
  assert.ok(await game.playingSounds() > 0, 'the level has its music');
  assert.equal(await game.page.evaluate(() => Boolean(document.fullscreenElement)), true, 'the start button took the whole screen');
  console.log(`in all: ${(bytesSent / kMegabyte).toFixed(2)} MB`);
  assert.ok(bytesSent <= 8 * kMegabyte, `${bytesSent} bytes in all`);

  await game.followGuide(300);
  await game.shoot('phone-level1');

  // A finger on the score, which takes nothing, and then a palm where the guide points: only the first touch counts.
  const pointing = await game.waitFor('the guide', (s) => s.guide);
  await game.touchWithPalm([92, 29], pointing.guide);
  await game.page.waitForTimeout(1000);
  const after = await game.describe();
  assert.equal(after.score, pointing.score, 'the palm did not press');
  assert.ok(Math.hypot(after.guide[0] - pointing.guide[0], after.guide[1] - pointing.guide[1]) < 20, 'nor pick up');
  await game.followGuide(pointing.score + 100);

  await game.setHidden(true);
  await game.waitFor('the pause screen', (s) => s.screen === 'PauseScreen_Zoppel' && s.Paused);
  await game.setHidden(false);
  await game.page.waitForTimeout(500);
  const back = await game.describe();
  assert.equal(back.screen, 'PauseScreen_Zoppel', 'coming back alone does not leave the pause');
  await game.shoot('phone-pause');

  // The browser's back is the back key: from the pause screen into the level.
  await game.page.evaluate(() => history.back());
  const resumed = await game.waitFor('the level again', (s) => s.screen === 'Step1_Zoppel' && !s.Paused);
  await game.followGuide(resumed.score + 100);
  assert.deepEqual(game.errors, []);
  await game.close();
});

/// How far the middle of a wide phone's picture is from a picture of the wide area (the mean difference of the colour
/// channels, 0 to 255, once the middle is scaled alike both ways to 800 by 480), and how many colours its sides hold.
function compareWithTheArea(page, phonePng, areaPng) {
  return page.evaluate(async ([phone, area]) => {
    const load = async (png) => createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
    const [shown, wanted] = await Promise.all([load(phone), load(area)]);
    const scale = shown.height / 480;
    const side = (shown.width - 800 * scale) / 2;
    const pixels = (image, sx, sw, width) => {
      const context = new OffscreenCanvas(width, 480).getContext('2d');
      context.drawImage(image, sx, 0, sw, image.height, 0, 0, width, 480);
      return context.getImageData(0, 0, width, 480).data;
    };
    const middle = pixels(shown, side, 800 * scale, 800);
    const plain = pixels(wanted, 0, 800, 800);
    let sum = 0;
    for (let i = 0; i < plain.length; i += 4) {
      for (let k = 0; k < 3; ++k) sum += Math.abs(middle[i + k] - plain[i + k]);
    }
    const colours = (data) => {
      const seen = new Set();
      for (let i = 0; i < data.length; i += 4) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      return seen.size;
    };
    const sideWidth = Math.floor(side / scale);
    return {
      apart: sum / (800 * 480 * 3),
      left: colours(pixels(shown, 0, side, sideWidth)),
      right: colours(pixels(shown, shown.width - side, side, sideWidth)),
    };
  }, [phonePng.toString('base64'), areaPng.toString('base64')]);
}

test('on a 19.5:9 phone: the stage unstretched in the middle, the room going on at both sides, touches on their things', async () => {
  const phone = await Game.open(widePhone);
  const area = await Game.open(wideArea);
  const waitForStart = (game) => game.waitFor('the start button', (s) => s.buttons['bar.bar.start2']);
  const [shown] = await Promise.all([waitForStart(phone), waitForStart(area)]);
  assert.deepEqual(shown.view, [-120, 0, 1040, 480], 'the wide area fills the height and stands in the middle');
  assert.deepEqual((await area.describe()).view, [0, 0, 800, 480]);

  // The intro at rest, with Pemmi and her pets at the start button: both pictures hold the same scene.
  await Promise.all([phone.page.waitForTimeout(1500), area.page.waitForTimeout(1500)]);
  const [phonePng, areaPng] = await Promise.all([phone.page.screenshot(), area.page.screenshot()]);
  const seen = await compareWithTheArea(phone.page, phonePng, areaPng);
  console.log(`the wide phone's middle against the wide area: ${seen.apart.toFixed(2)} apart; ${seen.left} and ${seen.right} colours at the sides`);
  assert.ok(seen.apart < 8, `the middle is ${seen.apart} apart from the wide area's picture`);
  assert.ok(seen.left > 200 && seen.right > 200, 'the garden goes on at both sides; no flat bars');
  await phone.shoot('wide-phone-intro');
  await area.close();

  // Touches land on their things: the buttons into the level, and the guide's spots through the first wishes.
  await phone.intoLevel('wide-phone');
  await phone.followGuide(200);
  await phone.shoot('wide-phone-level1');
  await phone.setHidden(true);
  await phone.waitFor('the pause screen', (s) => s.screen === 'PauseScreen_Zoppel');
  await phone.setHidden(false);
  await phone.press('btnPlay');
  await phone.waitFor('the level again', (s) => s.screen === 'Step1_Zoppel' && !s.Paused);
  assert.deepEqual(phone.errors, []);
  await phone.close();
});

test('on a tablet: the taller stage, and a picture that asks to turn the device while it is held upright', async () => {
  const game = await Game.open(tablet);
  const intro = await game.waitFor('the start button', (s) => s.buttons['bar.bar.start2']);
  assert.deepEqual(intro.view, [0, 0, 800, 600], 'a 4:3 screen is taller than 0.65');
  await game.shoot('tablet-intro');
  await game.intoLevel('tablet');
  await game.followGuide(100);
  await game.shoot('tablet-level1');

  await game.page.setViewportSize({ width: 768, height: 1024 });
  await game.waitFor('the pause screen', (s) => s.screen === 'PauseScreen_Zoppel');
  assert.equal(await game.page.isVisible('#turn'), true);
  await game.shoot('tablet-upright');
  await game.page.setViewportSize({ width: 1024, height: 768 });
  await game.page.waitForSelector('#turn', { state: 'hidden' });
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('a link opens beside the game, and leaving the game ends it and its sound', async () => {
  const game = await Game.open(phone);
  const context = game.page.context();
  // The site itself is not for a test to visit.
  await context.route(/^https:/, (route) => route.fulfill({ contentType: 'text/html', body: '<title>site</title>' }));
  await game.intoLevel('phone-links');
  // A finger leaves no hand cursor where it lifted; a mouse keeps its hand.
  await game.page.waitForTimeout(500);
  assert.equal((await game.describe()).cursor, 0, 'no hand where the finger lifted');
  await game.page.mouse.move(300, 200);
  await game.page.waitForTimeout(300);
  assert.equal((await game.describe()).cursor, 1, 'a mouse has its hand');
  await game.page.mouse.click(302, 200);
  await game.page.waitForTimeout(500);
  assert.equal((await game.describe()).cursor, 1, 'and keeps it after a click');

  // Twenty quick taps open one tab. A tap that the test sends waits for the page to take it, which can be slow on a
  // busy machine; only as the seconds go by may another tab open.
  const [tab] = await Promise.all([context.waitForEvent('page'), game.press('circleLogo')]);
  await game.page.bringToFront();
  const logo = await game.onPage((await game.describe()).buttons.circleLogo);
  const began = Date.now();
  for (let tap = 1; tap < 20; tap++) await game.page.touchscreen.tap(...logo);
  const seconds = (Date.now() - began) / 1000;
  await game.page.waitForTimeout(1000);
  const tabs = context.pages().length - 1;
  assert.ok(tabs >= 1 && tabs <= 1 + Math.floor(seconds / 3), `${tabs} tabs for twenty taps in ${seconds} s`);
  await tab.waitForLoadState();
  assert.match(tab.url(), /^https:\/\//);
  for (const page of context.pages()) if (page !== game.page) await page.close();
  assert.equal((await game.describe()).screen, 'Step1_Zoppel', 'the game stays where it was');

  await game.page.evaluate(() => history.back());
  await game.waitFor('the welcome screen', (s) => s.screen === 'Welcome_Zoppel');
  await game.page.evaluate(() => history.back());
  await game.press('exitpopup.btnYes');
  await game.page.waitForSelector('#ended', { state: 'visible' });
  assert.equal((await game.describe()).ended, true);
  await game.page.waitForFunction(() => Object.values(AL.contexts).every((c) => c.audioCtx.state !== 'running'));
  await game.shoot('phone-ended');
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('a file that does not come can be tried again', async () => {
  let soundComes = false;
  let levelComes = false;
  const once = new Set(['garden-1.webp']);
  refused = (path) => once.delete(basename(path)) || (!soundComes && basename(path) === 'WelcomeSound_Zoppel.ogg') ||
    (!levelComes && basename(path) === 'IngameSound1_Zoppel.ogg');
  const game = await Game.open(phone);

  // The first picture's file: the page offers another try.
  await game.page.waitForSelector('#trouble', { state: 'visible' });
  await game.shoot('phone-trouble');
  await game.page.tap('#trouble button');
  await game.waitFor('the intro', (s) => s.pictures > 0);

  // A file of the first screens: the start button stays, and its next press loads the game.
  await game.press('bar.bar.start2');
  await game.waitFor('the load to fail', (s) => !s.loading && game.errors.some((e) => /Cannot load the specified/.test(e)));
  await game.page.waitForTimeout(500);
  assert.equal((await game.describe()).screen, 'MainClass');
  soundComes = true;
  await game.press('bar.bar.start2');
  await game.waitFor('the welcome screen', (s) => s.screen === 'Welcome_Zoppel');

  // A file of level 1: its tutorial page waits, visibly, and asks for it again until it comes.
  await game.press('BtnPlay');
  await game.press('btnStart');
  await game.page.waitForTimeout(3000);
  assert.equal((await game.describe()).screen, 'Tutorial_Zoppel');
  await game.shoot('phone-waiting-for-level');
  levelComes = true;
  await game.waitFor('level 1', (s) => s.screen === 'Step1_Zoppel');

  const expected = /status of 503|Cannot load the specified file/;
  assert.deepEqual(game.errors.filter((error) => !expected.test(error)), []);
  assert.ok(game.errors.some((error) => /Cannot load the specified file/.test(error)));
  refused = () => false;
  await game.close();
});
