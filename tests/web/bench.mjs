// How light the browser build is, in Chromium posing as a phone, each figure beside its floor:
//   - the share of a core that the page takes on every screen and in every level, against a bare canvas page of the
//     same size that shows one picture 25 times a second;
//   - when the intro's start button stands, and the bytes that came until then, over a link of 1.6 Mbit/s with
//     150 ms of latency each way.
//   node tests/web/bench.mjs [--link | --no-link] [--scene NAME]... [--rounds N] [--seconds S] [--against FOLDER]
//                            [--shots FOLDER [--screen WxH]]
//   (ZOPPEL_WEB_SITE: the built folder, by default build/web; ZOPPEL_CHROMIUM: the browser)
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';

import { serve } from '../../src/platform/web/serve.mjs';
import { chromiumOnPath } from './browser.mjs';

const site = resolve(process.env.ZOPPEL_WEB_SITE ?? 'build/web');
function option(name) {
  const at = process.argv.indexOf(name);
  return at < 0 ? undefined : process.argv[at + 1];
}
/// With --screen WxH, the page is shown at that many pixels, one to a pixel of the page.
const screen = option('--screen')?.split('x').map(Number) ?? null;
const phone = screen ? { viewport: { width: screen[0], height: screen[1] }, deviceScaleFactor: 1, isMobile: true, hasTouch: true }
  : { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
/// With --shots FOLDER, nothing is timed: what the page shows on each scene is written there as SCENE.png.
const shots = option('--shots') ? resolve(option('--shots')) : null;
const kSlowLink = { latency: 150, bitsPerSecond: 1.6e6 };
const kStartButton = 'bar.bar.start2';
const kMostTimes = 2;
const kMostSeconds = 10;
/// With --seconds S, each scene is measured for that long a round.
const kSecondsMeasured = Number(option('--seconds') ?? 5);
/// With --rounds N, the whole walk is taken N times, the bare page measured anew in each, and the figures are the
/// middle ones: a machine that others share swings by a good tenth of a core from one walk to the next.
const kRounds = Number(option('--rounds') ?? 3);
/// With --against FOLDER, another build is walked too, round by round in turn with this one, and beside it.
const against = option('--against') ? resolve(option('--against')) : null;
const kLinkRounds = 3;
/// With --link, only the slow link is measured.
const onlyTheLink = process.argv.includes('--link');
const chosenScenes = process.argv.flatMap((arg, i) => (arg === '--scene' ? [process.argv[i + 1]] : []));
/// With --no-link, the slow link is not measured.
const noLink = process.argv.includes('--no-link');

/// A page that does the least a game's page does: a canvas over the whole page at the device's pixels, and one
/// picture drawn on it 25 times a second.
const barePage = `<!doctype html><html><head><meta name="viewport" content="width=device-width, initial-scale=1">
<style>html, body { margin: 0; height: 100%; overflow: hidden; } canvas { position: fixed; left: 0; top: 0; }</style>
</head><body><canvas id="c"></canvas><script>
const canvas = document.getElementById('c');
const ratio = devicePixelRatio;
canvas.style.width = innerWidth + 'px';
canvas.style.height = innerHeight + 'px';
canvas.width = Math.round(innerWidth * ratio);
canvas.height = Math.round(innerHeight * ratio);
const context = canvas.getContext('2d', { alpha: false });
const pixels = context.createImageData(canvas.width, canvas.height);
for (let y = 0; y < canvas.height; ++y) {
  for (let x = 0; x < canvas.width; ++x) {
    const i = 4 * (y * canvas.width + x);
    pixels.data.set([255 * x / canvas.width, 255 * y / canvas.height, (x + y) / 8 % 2 < 1 ? 96 : 224, 255], i);
  }
}
let last = 0;
createImageBitmap(pixels).then((picture) => {
  const frame = (now) => {
    if (now - last >= 40) {
      last = now;
      context.drawImage(picture, 0, 0);
    }
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
});
</script></body></html>`;

/// The processor time of this program's children and theirs, the browser's processes, in seconds, by process, with
/// each process's kind: the browser itself, a renderer, the GPU process or a utility such as the audio service.
function browserTimes() {
  const parents = new Map();
  const times = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), Number(fields[1]));
      times.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / 100);
    } catch {
      // Gone meanwhile.
    }
  }
  const ours = (pid) => {
    for (let at = pid; at > 1; at = parents.get(at) ?? 0) if (at === process.pid) return true;
    return false;
  };
  const kindOf = (pid) => {
    try {
      const line = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      const type = /--type=([\w-]+)/.exec(line)?.[1] ?? 'browser';
      return type === 'utility' ? (/--utility-sub-type=(\w+)/.exec(line)?.[1] ?? type) : type;
    } catch {
      return 'gone';
    }
  };
  const ourTimes = new Map();
  for (const [pid, seconds] of times) if (pid !== process.pid && ours(pid)) ourTimes.set(pid, { kind: kindOf(pid), seconds });
  return ourTimes;
}

/// All of the browser's share, and each kind of process's.
async function shareOfACore(page) {
  const before = browserTimes();
  await page.waitForTimeout(kSecondsMeasured * 1000);
  const kinds = {};
  let share = 0;
  for (const [pid, { kind, seconds }] of browserTimes()) {
    const part = (seconds - (before.get(pid)?.seconds ?? 0)) / kSecondsMeasured;
    kinds[kind] = (kinds[kind] ?? 0) + part;
    share += part;
  }
  return { share, kinds };
}

function describe(page) {
  return page.evaluate(() => (window.Module && Module.calledRun ? JSON.parse(UTF8ToString(Module._zoppel_describe())) : null));
}

async function waitFor(page, holds, seconds = 60) {
  for (const until = Date.now() + seconds * 1000; Date.now() < until; await page.waitForTimeout(50)) {
    const state = await describe(page);
    if (state && holds(state)) return state;
  }
  throw new Error(`the game did not get there in ${seconds} s`);
}

async function press(page, button) {
  const state = await waitFor(page, (s) => s.buttons[button]);
  await page.waitForTimeout(600);
  const [x, y] = state.buttons[button];
  // Builds from before wide screens were fitted tell the view's size alone.
  const [left, top, viewWidth, viewHeight] = state.view.length === 2 ? [0, 0, ...state.view] : state.view;
  const [width, height] = await page.evaluate(() => [innerWidth, innerHeight]);
  await page.touchscreen.tap((x - left) * width / viewWidth, (y - top) * height / viewHeight);
}

/// As when the player switches to another app and back. Headless Chromium keeps every page visible, so the page is
/// told what the browser would tell it.
async function leaveAndComeBack(page) {
  for (const away of [true, false]) {
    await page.evaluate((hidden) => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
      document.dispatchEvent(new Event('visibilitychange'));
    }, away);
    await page.waitForTimeout(200);
  }
}

/// Presses where the guide's hand points until the level-up panel is up.
async function followGuideToTheEnd(page, seconds = 400) {
  for (const until = Date.now() + seconds * 1000; Date.now() < until;) {
    const state = await describe(page);
    if (state.isLevelUp) return;
    if (state.guide) {
      const [left, top, viewWidth, viewHeight] = state.view;
      const [width, height] = await page.evaluate(() => [innerWidth, innerHeight]);
      await page.touchscreen.tap((state.guide[0] - left) * width / viewWidth, (state.guide[1] - top) * height / viewHeight);
      await page.waitForTimeout(400);
    } else {
      await page.waitForTimeout(150);
    }
  }
  throw new Error(`the guide did not lead to the level-up panel in ${seconds} s`);
}

/// As the game's tests and benches may: straight from the welcome screen to a level's tutorial page, to the lose
/// screen (0) or to the win screen (past the last level).
async function leapTo(page, level) {
  await waitFor(page, (s) => s.screen === 'Welcome_Zoppel');
  await page.waitForTimeout(300);
  await page.evaluate((to) => Module._zoppel_leap_to(to), level);
}

async function backToWelcome(page) {
  await page.keyboard.press('Escape');
  await waitFor(page, (s) => s.screen === 'Welcome_Zoppel');
}

async function intoLevel(page, level) {
  await leapTo(page, level);
  await press(page, 'btnStart');
  await waitFor(page, (s) => s.screen === `Step${level}_Zoppel` && !s.loading);
}

/// Every screen and level, each reached as a player would or, past level 1, by a leap, and measured or shot. With
/// --scene NAME (more than once), only those.
async function everyScene(browser, address, bareAddress, chosen) {
  const figures = [];
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(bareAddress);
  await page.waitForTimeout(1000);
  const bare = shots ? { share: 1, kinds: {} } : await shareOfACore(page);
  const wanted = (scene) => chosen.length === 0 || chosen.includes(scene);
  const measure = async (scene, settle = 1000) => {
    if (!wanted(scene)) return;
    await page.waitForTimeout(settle);
    if (shots) await page.screenshot({ path: join(shots, `${scene.replaceAll(' ', '-')}.png`) });
    else figures.push({ scene, ...(await shareOfACore(page)) });
  };
  await page.goto(address);
  await waitFor(page, (s) => s.pictures > 0);
  await measure('intro', 0);
  await press(page, kStartButton);
  await waitFor(page, (s) => s.screen === 'Welcome_Zoppel');
  await measure('welcome');
  for (const [button, screen, scene] of [['BtnInstruction', 'Instruction_Zoppel', 'instructions'],
    ['BtnCredit', 'CreditScreen_Zoppel', 'credits']]) {
    if (!wanted(scene)) continue;
    await press(page, button);
    await waitFor(page, (s) => s.screen === screen);
    await measure(scene);
    await press(page, 'BtnBack');
    await waitFor(page, (s) => s.screen === 'Welcome_Zoppel');
  }
  await press(page, 'BtnPlay');
  await waitFor(page, (s) => s.screen === 'Tutorial_Zoppel');
  await measure('tutorial');
  await press(page, 'btnStart');
  await waitFor(page, (s) => s.screen === 'Step1_Zoppel');
  await measure('level 1');
  if (wanted('pause')) {
    await leaveAndComeBack(page);
    await waitFor(page, (s) => s.Paused);
    await measure('pause');
    await press(page, 'btnPlay');
    await waitFor(page, (s) => !s.Paused);
  }
  await backToWelcome(page);
  for (const level of [2, 3, 4]) {
    if (!wanted(`level ${level}`)) continue;
    await intoLevel(page, level);
    await measure(`level ${level}`);
    await backToWelcome(page);
  }
  for (const [level, screen, scene] of [[0, 'YouLose_Zoppel', 'lose'], [5, 'YouWin_Zoppel', 'win']]) {
    if (!wanted(scene)) continue;
    await leapTo(page, level);
    await waitFor(page, (s) => s.screen === screen);
    await measure(scene);
    await backToWelcome(page);
  }
  // Last, since it takes a whole level's play.
  if (wanted('level-up panel')) {
    await intoLevel(page, 1);
    await followGuideToTheEnd(page);
    await measure('level-up panel');
  }
  await context.close();
  return { bare, figures };
}

async function overASlowLink(browser, address) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  const bytesASecond = kSlowLink.bitsPerSecond / 8;
  await cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: kSlowLink.latency, downloadThroughput: bytesASecond, uploadThroughput: bytesASecond });
  const started = Date.now();
  await page.goto(address, { waitUntil: 'commit' });
  await waitFor(page, (s) => s.pictures > 0, 120);
  const firstPicture = (Date.now() - started) / 1000;
  await waitFor(page, (s) => s.buttons[kStartButton], 120);
  const button = (Date.now() - started) / 1000;
  // What came until then, in the order it was asked for: when each was asked for and when it had come, from the
  // start of the page, and its bytes over the link.
  const files = await page.evaluate(() => performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
    .filter((entry) => entry.responseEnd > 0)
    .map((entry) => ({ name: entry.name, asked: entry.startTime, came: entry.responseEnd, bytes: entry.transferSize })));
  const shown = await page.evaluate(() => performance.getEntriesByName('zoppel-shown').map((mark) => mark.startTime)[0]);
  await context.close();
  const bytes = files.reduce((sum, file) => sum + file.bytes, 0);
  return { firstPicture, button, bytes, files, shown };
}

const folder = mkdtempSync(join(tmpdir(), 'zoppel-bare-page-'));
writeFileSync(join(folder, 'index.html'), barePage);
const { server, address } = await serve(site);
const bare = await serve(folder);
const other = against ? await serve(against) : null;
const browser = await chromium.launch({
  executablePath: chromiumOnPath(),
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});
let holds = true;
try {
  console.log(`The browser build in ${site}, in Chromium as a phone of ${phone.viewport.width}x${phone.viewport.height} at ${phone.deviceScaleFactor}x.`);
  if (shots) {
    mkdirSync(shots, { recursive: true });
    await everyScene(browser, address, bare.address, chosenScenes);
    console.log(`What each scene shows is in ${shots}.`);
  } else if (!onlyTheLink) {
    const builds = [{ name: site, address, walks: [] }];
    if (against) builds.push({ name: against, address: other.address, walks: [] });
    // Round by round, the builds in turn, each round beginning with the build that ended the round before.
    for (let round = 0; round < kRounds; ++round) {
      for (const build of round % 2 ? [...builds].reverse() : builds) build.walks.push(await everyScene(browser, build.address, bare.address, chosenScenes));
    }
    const median = (values) => {
      const sorted = [...values].sort((a, b) => a - b);
      const middle = Math.floor(sorted.length / 2);
      return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    };
    const percent = (share) => `${(100 * share).toFixed(1)}%`;
    // Where each share goes, the middle of each kind of process's, leaving out what takes less than half a percent.
    const split = (measures) => [...new Set(measures.flatMap((m) => Object.keys(m.kinds)))].map((kind) => [kind, median(measures.map((m) => m.kinds[kind] ?? 0))])
      .filter(([, share]) => share >= 0.005).sort((a, b) => b[1] - a[1]).map(([kind, share]) => `${kind} ${percent(share)}`).join(', ');
    console.log(`\nThe middle of ${kRounds} rounds of ${kSecondsMeasured} s a scene; each round's page beside the bare page of the same round.`);
    for (const build of builds) {
      const floors = build.walks.map((walk) => walk.bare);
      if (against) console.log(`\n${build.name}`);
      console.log(`${'share of a core'.padEnd(20)} ${'page'.padStart(8)} ${'/ bare'.padStart(8)}  holds (<= ${kMostTimes}x)  rounds; by process`);
      console.log(`${'bare canvas page'.padEnd(20)} ${percent(median(floors.map((f) => f.share))).padStart(8)} ${''.padStart(8)}  ` +
        `${''.padEnd(15)}  ${floors.map((f) => percent(f.share)).join(' ')}; ${split(floors)}`);
      for (const [index, { scene }] of build.walks[0].figures.entries()) {
        const measures = build.walks.map((walk) => walk.figures[index]);
        const times = build.walks.map((walk) => walk.figures[index].share / walk.bare.share);
        const middle = median(times);
        if (build === builds[0]) holds &&= middle <= kMostTimes;
        console.log(`${scene.padEnd(20)} ${percent(median(measures.map((m) => m.share))).padStart(8)} ${`${middle.toFixed(2)}x`.padStart(8)}  ` +
          `${(middle <= kMostTimes ? 'yes' : 'NO').padEnd(15)}  ${times.map((t) => `${t.toFixed(2)}x`).join(' ')}; ${split(measures)}`);
      }
    }
  }
  if (!noLink && !shots) {
  // A few times, since a busy machine slows one now and then: the figures are those of the middle one.
  const links = [];
  for (let round = 0; round < kLinkRounds; ++round) links.push(await overASlowLink(browser, address));
  links.sort((a, b) => a.button - b.button);
  const link = links[Math.floor(links.length / 2)];
  holds &&= link.button <= kMostSeconds;
  console.log(`\nOver ${kSlowLink.bitsPerSecond / 1e6} Mbit/s with ${kSlowLink.latency} ms of latency: the first picture at ${link.firstPicture.toFixed(1)} s, ` +
    `the start button at ${link.button.toFixed(1)} s (<= ${kMostSeconds} s: ${link.button <= kMostSeconds ? 'yes' : 'NO'}; ` +
    `of ${links.length} rounds: ${links.map((l) => l.button.toFixed(1)).join(', ')} s), ` +
    `${(link.bytes / 1e6).toFixed(2)} MB come by then:`);
  console.log(`${'file'.padEnd(28)} ${'asked'.padStart(8)} ${'came'.padStart(8)} ${'KB'.padStart(8)}`);
  for (const file of link.files.sort((a, b) => a.asked - b.asked)) {
    const name = new URL(file.name).pathname.replace(/^.*\//, '') || 'index.html';
    const seconds = (ms) => `${(ms / 1000).toFixed(2)} s`;
    const before = file.came <= (link.shown ?? Infinity) ? ' (before the first picture)' : '';
    console.log(`${name.padEnd(28)} ${seconds(file.asked).padStart(8)} ${seconds(file.came).padStart(8)} ${(file.bytes / 1e3).toFixed(1).padStart(8)}${before}`);
  }
  }
} finally {
  await browser.close();
  server.close();
  bare.server.close();
  other?.server.close();
  rmSync(folder, { recursive: true });
}
process.exitCode = holds ? 0 : 1;
