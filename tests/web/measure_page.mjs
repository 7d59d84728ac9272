// The web page's budgets, measured in headless Chromium: the size of the
// program's files, the time to the first screen, and the CPU the page costs
// while a screen waits for a key (the renderer processes' CPU time: the
// DevTools protocol lists them, /proc times their threads to the nanosecond),
// beside what an empty page costs the same browser.
//
//   node measure_page.mjs PAGE_FOLDER
import {readdirSync, readFileSync, statSync} from 'node:fs';
import {join} from 'node:path';
import {launch, serve} from './browser.mjs';

const pageFolder = process.argv[2];
const kLoads = 7;
const kIdleSeconds = 5;

const size = (name) => statSync(join(pageFolder, name)).size;
const wasm = size('zarn-trivia.wasm');
const js = size('zarn-trivia.js');
console.log(`files: zarn-trivia.wasm ${(wasm / 1024).toFixed(1)} KiB + zarn-trivia.js ` +
    `${(js / 1024).toFixed(1)} KiB = ${((wasm + js) / 1024).toFixed(1)} KiB (${wasm + js} bytes)`);

const server = await serve(pageFolder);
const {browser, close} = await launch();
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The CPU time of every thread of the renderer processes, by thread. A
// thread that ends takes its time out of /proc, so a measurement reads them
// every quarter second and keeps the last time seen of each.
async function rendererThreadTimes(session, times = new Map()) {
  const {processInfo} = await session.send('SystemInfo.getProcessInfo');
  for (const process of processInfo.filter((each) => each.type === 'renderer')) {
    let threads = [];
    try {
      threads = readdirSync(`/proc/${process.id}/task`);
    } catch {
      times.set(`${process.id}`, process.cpuTime);  // no /proc: the protocol's coarser figure
      continue;
    }
    for (const thread of threads) {
      try {
        const schedstat = readFileSync(`/proc/${process.id}/task/${thread}/schedstat`, 'utf8');
        times.set(`${process.id}/${thread}`, Number(schedstat.split(' ')[0]) / 1e9);
      } catch {
        // ended between the listing and the read
      }
    }
  }
  return times;
}

async function rendererCpuSeconds(session, milliseconds) {
  const before = new Map(await rendererThreadTimes(session));
  const last = new Map(before);
  const until = Date.now() + milliseconds;
  while (Date.now() < until) {
    await new Promise((resolve) => setTimeout(resolve, Math.min(250, until - Date.now())));
    await rendererThreadTimes(session, last);
  }
  let seconds = 0;
  for (const [thread, time] of last) seconds += time - (before.get(thread) ?? 0);
  return seconds;
}

async function waitFor(page, text) {
  await page.waitForFunction((wanted) => {
    const shown = window.zarnScreen();
    return shown !== null && shown.rows.some((row) => row.includes(wanted));
  }, {timeout: 20000, polling: 50}, text);
}

try {
  const afterLoad = [];
  const afterStart = [];
  for (let i = 0; i < kLoads; ++i) {
    const page = await browser.newPage();
    await page.goto(server.url, {waitUntil: 'load'});
    await page.waitForFunction(() => window.zarnState().firstDrawAt !== null, {polling: 10});
    const times = await page.evaluate(() => {
      const [navigation] = performance.getEntriesByType('navigation');
      return {first: window.zarnState().firstDrawAt, load: navigation.loadEventEnd};
    });
    afterStart.push(times.first);
    afterLoad.push(times.first - times.load);
    await page.close();
  }
  console.log(`first screen, median of ${kLoads} loads: ${median(afterStart).toFixed(1)} ms after ` +
      `the navigation began, ${median(afterLoad).toFixed(1)} ms after the load event ` +
      `(worst ${Math.max(...afterStart).toFixed(1)} / ${Math.max(...afterLoad).toFixed(1)} ms)`);

  const session = await browser.target().createCDPSession();
  const page = await browser.newPage();
  const idle = async (name) => {
    await new Promise((resolve) => setTimeout(resolve, 1500));
    const started = Date.now();
    const cpu = await rendererCpuSeconds(session, kIdleSeconds * 1000);
    const percent = (100 * cpu) / ((Date.now() - started) / 1000);
    console.log(`idle on the ${name}: ${percent.toFixed(2)} % of a core (renderer process)`);
  };
  await page.goto('data:text/html,<!DOCTYPE html><title>Empty</title>');
  await idle('empty page');
  await page.goto(server.url, {waitUntil: 'load'});
  await waitFor(page, '(C/M)?');
  await idle('display prompt');
  await page.keyboard.press('c');
  await waitFor(page, 'Copyright by');
  await idle('title animation');
  await page.keyboard.press('x');
  await waitFor(page, 'Welcome to Zarn Trivia!');
  await idle('instructions');
  await page.keyboard.press('x');
  await waitFor(page, 'PRESS ANY KEY.');
  await idle('ordering screen');
  await page.keyboard.press('x');
  await waitFor(page, 'Which answer do you choose:');
  await idle('answer prompt');
} finally {
  await close();
  server.close();
}
