// A whole game on the web page in headless Chromium: the display prompt, the
// title, the instructions and the ordering screen, right and wrong answers
// (the right ones found in the program's own --export), a refused key, the
// quit question declined and then confirmed, the end screen, the closing
// ordering screen and the catalogue; then "Play again" and Ctrl-C, at the
// title and during a pause; and keys left to the browser; the fit on a small
// phone and the scale on a display scaled by 150 %; then, on a phone, a game
// begun with taps on the on-screen keys. It reads
// the screen as cells (window.zarnScreen), compares one screenshot of the
// board with the renderer's own image of the same screen, and fails on any
// error or warning in the browser's console.
//
//   node play_test.mjs PAGE_FOLDER PROGRAM SCREENSHOT_CHECK
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {KnownDevices} from 'puppeteer-core';
import {launch, serve} from './browser.mjs';

const [pageFolder, program, screenshotCheck] = process.argv.slice(2);
const kTimeout = 20000;
const work = mkdtempSync(join(tmpdir(), 'zarn-web-test-'));
const failures = [];
const consoleMessages = [];

function check(condition, what) {
  if (!condition) failures.push(what);
}

// Each question's lines and the key of its right answer, from the export.
function exportedQuestions() {
  const questions = [];
  for (const line of execFileSync(program, ['--export'], {encoding: 'utf8'}).split('\n')) {
    if (line.startsWith('question ')) {
      questions.push({lines: [], answers: 0, key: null});
    } else if (line.startsWith('line: ')) {
      questions.at(-1).lines.push(line.slice('line: '.length).trim());
    } else if (line.startsWith('answer: ') || line.startsWith('correct: ')) {
      const question = questions.at(-1);
      ++question.answers;
      if (line.startsWith('correct: ')) question.key = String(question.answers);
    }
  }
  return questions;
}

// The question on the board (rows 6 and 7, with the closing punctuation the
// game adds) as the export has it.
function questionOnBoard(questions, screen) {
  const shown = screen.rows.slice(5, 7).map((row) => row.replace(/^[ │]+|[ │]+$/g, ''))
      .filter((row) => row !== '');
  const matches = questions.filter((question) => {
    const lines = question.lines;
    if (lines.length !== shown.length) return false;
    const last = lines.at(-1);
    return lines.slice(0, -1).every((line, i) => line === shown[i]) &&
        [last, last + '?', last + '.'].includes(shown.at(-1));
  });
  if (matches.length !== 1) {
    throw new Error(`${matches.length} questions of the export match ${JSON.stringify(shown)}`);
  }
  return matches[0];
}

const server = await serve(pageFolder);
const {browser, close} = await launch();
let page;

async function newPage() {
  const opened = await browser.newPage();
  opened.on('console', (message) => {
    if (['error', 'warning', 'warn', 'assert'].includes(message.type())) {
      consoleMessages.push(`${message.type()}: ${message.text()}`);
    }
  });
  opened.on('pageerror', (error) => consoleMessages.push(`page error: ${error.message}`));
  return opened;
}

// Whether all of the page is on the screen, with nothing to scroll to.
async function fitsTheScreen() {
  return page.evaluate(() => document.documentElement.scrollHeight <= window.innerHeight &&
      document.documentElement.scrollWidth <= window.innerWidth);
}

async function screen() {
  return page.evaluate(() => window.zarnScreen());
}

async function waitFor(text) {
  const deadline = Date.now() + kTimeout;
  for (;;) {
    const shown = await screen();
    if (shown !== null && shown.rows.some((row) => row.includes(text))) return shown;
    if (Date.now() > deadline) {
      const rows = shown === null ? ['(nothing: the program never ran)'] : shown.rows;
      throw new Error(`"${text}" never came on the screen; it shows:\n${rows.join('\n')}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// The answer prompt flashes a half block at its cell (column 30 of row 10)
// once the game waits for the answer, the keyboard emptied.
async function waitForAnswerPrompt() {
  const deadline = Date.now() + kTimeout;
  for (;;) {
    const shown = await screen();
    const character = shown.characters[9][29];
    if (character >= 220 && character <= 223) return shown;
    if (Date.now() > deadline) throw new Error('the answer prompt never flashed');
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

async function waitUntilGone(text) {
  const deadline = Date.now() + kTimeout;
  while ((await screen()).rows.some((row) => row.includes(text))) {
    if (Date.now() > deadline) throw new Error(`"${text}" never left the screen`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

async function waitForEnd() {
  await page.waitForFunction(() => window.zarnState().exitCode !== null, {timeout: kTimeout});
  return page.evaluate(() => window.zarnState());
}

function rowOf(shown, text) {
  return shown.rows.findIndex((row) => row.includes(text)) + 1;
}

// The screen as the screenshot check reads it.
function screenFile(shown) {
  const cells = [];
  for (let row = 0; row < 25; ++row) {
    for (let column = 0; column < 80; ++column) {
      const value = (shown.characters[row][column] << 8) | shown.attributes[row][column];
      cells.push(value.toString(16).padStart(4, '0'));
    }
  }
  const {cursor} = shown;
  return `${cursor.column} ${cursor.row} ${cursor.startLine} ${cursor.endLine} ` +
      `${shown.overscanColour} ${shown.colourTextMode ? 1 : 0}\n${cells.join(' ')}\n`;
}

// Both what the page shows and what its canvas holds, patches over the
// picture aside.
async function compareScreenshot(name) {
  const shown = await screen();
  const canvas = await page.$('#screen');
  const shotPath = join(work, `${name}.png`);
  await canvas.screenshot({path: shotPath});
  const canvasPath = join(work, `${name}-canvas.png`);
  const canvasImage = await page.evaluate(() => document.getElementById('screen').toDataURL());
  writeFileSync(canvasPath, Buffer.from(canvasImage.split(',')[1], 'base64'));
  const screenPath = join(work, `${name}.screen`);
  writeFileSync(screenPath, screenFile(shown));
  for (const [path, what] of [[shotPath, 'screenshot'], [canvasPath, 'canvas']]) {
    try {
      execFileSync(screenshotCheck, [screenPath, path, join(work, `${name}-expected.png`)],
          {stdio: ['ignore', 'inherit', 'inherit']});
    } catch {
      failures.push(`the ${what} of the ${name} differs from the renderer's image (in ${work})`);
    }
  }
}

try {
  const questions = exportedQuestions();
  check(questions.length === 100 && questions.every((question) => question.key !== null),
      'the export has 100 questions with a right answer each');

  page = await newPage();
  // Whether the page kept each key from the browser, as the game's keys must be.
  await page.evaluateOnNewDocument(() => {
    window.keysLeftToBrowser = [];
    window.addEventListener('keydown', (event) => {
      if (!event.defaultPrevented && event.isTrusted) window.keysLeftToBrowser.push(event.key);
    });
  });
  await page.goto(server.url, {waitUntil: 'load'});

  // The display prompt: light blue on black, a red border, the block cursor
  // on the default answer.
  let shown = await waitFor('(C/M)?');
  const promptRow = rowOf(shown, '(C/M)?');
  const promptColumn = shown.rows[promptRow - 1].indexOf('Color') + 1;
  check(shown.attributes[promptRow - 1][promptColumn - 1] === 0x09,
      'the display prompt is light blue on black');
  check(shown.overscanColour === 4, 'the display prompt has a red border');
  check(!shown.cursor.hidden && shown.cursor.row === promptRow, 'the cursor rests on the prompt');
  check(await page.$eval('#keys', (keys) => getComputedStyle(keys).display === 'none'),
      'the on-screen keys are hidden with no touch screen');
  // The keys the game does not take are the browser's, also while the
  // program waits, as it nearly always does.
  const notTheGames = [{key: 'Shift', code: 'ShiftLeft', shiftKey: true},
    {key: 'r', code: 'KeyR', metaKey: true}, {key: 'Dead', code: 'BracketLeft'}];
  const keptFromBrowser = await page.evaluate((keys) => keys.filter((key) => {
    const event = new KeyboardEvent('keydown', {...key, bubbles: true, cancelable: true});
    document.getElementById('screen').dispatchEvent(event);
    return event.defaultPrevented;
  }).map((key) => key.key), notTheGames);
  check(keptFromBrowser.length === 0,
      `keys the game does not take are kept from the browser: ${keptFromBrowser.join(', ')}`);

  await page.keyboard.press('c');
  await waitFor('Copyright by');
  // The first key opens the audio, and its click, the first tone, is heard.
  try {
    await page.waitForFunction(() => window.zarnState().audioPeak > 0, {timeout: kTimeout});
  } catch {
    const {audio, audioFrames} = await page.evaluate(() => window.zarnState());
    failures.push(`the click after the first key is not heard (audio ${audio}, ${audioFrames} ` +
        'frames played)');
  }
  await page.keyboard.press('x');
  await waitFor('< Press any key. >');
  await page.keyboard.press(' ');
  await waitFor('PRESS ANY KEY.');
  await page.keyboard.press('Enter');

  let correct = 0;
  let credits = 3;
  const counter = (label, value) => `${label} ${String(value).padStart(3)}`;
  for (let turn = 1; turn <= 4; ++turn) {
    await waitFor(counter('Question:', turn));
    shown = await waitForAnswerPrompt();
    const question = questionOnBoard(questions, shown);
    const right = turn !== 3;
    const key = right ? question.key : question.key === '1' ? '2' : '1';
    if (turn === 2) {
      // Steady, with nothing blinking, for the pictures of the board, which
      // has a patch over its answer prompt by then.
      await page.click('#no-flash');
      await page.waitForFunction(() => document.querySelector('#picture .patch') !== null,
          {timeout: kTimeout});
    }
    if (right) {
      ++correct;
    } else {
      --credits;
    }
    await page.keyboard.press(key);
    shown = await waitFor('< Press any key to continue. >');
    check(shown.rows[19].includes(right ? 'You got it right' : 'Wrong, you lost a credit'),
        `the verdict of turn ${turn}`);
    const status = shown.rows[1].match(/Correct: +(\d+) +Bonus Credits: +(\d+)/);
    check(status !== null && Number(status[1]) === correct && Number(status[2]) === credits,
        `the status row after turn ${turn}: ${shown.rows[1]}`);
    if (turn === 2) {
      await compareScreenshot('board');
      await page.click('#no-flash');
    }
    await page.keyboard.press('x');
  }

  // A refused key, then a key without a character opens the quit question:
  // declined, then Q and confirmed.
  await waitFor(counter('Question:', 5));
  await waitForAnswerPrompt();
  // The refusal's falling sweep is 491 tones and a stop; the keyboard is
  // emptied after it, so the next key waits until it is over.
  const tonesBefore = (await page.evaluate(() => window.zarnState())).toneChanges;
  await page.keyboard.press('z');
  await page.waitForFunction((before) => window.zarnState().toneChanges >= before + 492,
      {timeout: kTimeout}, tonesBefore);
  // The prompt flashes anew once the keyboard is emptied.
  await page.waitForFunction(() => {
    const shown = window.zarnScreen();
    const cell = [shown.characters[9][29], shown.attributes[9][29]].join();
    window.promptCellAfterSweep = window.promptCellAfterSweep || cell;
    return cell !== window.promptCellAfterSweep;
  }, {timeout: kTimeout, polling: 5});
  check((await screen()).rows[9].includes('Which answer do you choose: ') &&
      !(await screen()).rows[9].includes('choose: z'), 'a refused key is not echoed');
  await page.keyboard.press('ArrowUp');
  shown = await waitFor('(Y/N)?');
  check(shown.rows[9].includes('Which answer do you choose: Q'), 'a cursor key echoes as Q');
  await page.keyboard.press('n');
  await waitUntilGone('(Y/N)?');
  await page.keyboard.press('q');
  await waitFor('(Y/N)?');
  await page.keyboard.press('y');
  shown = await waitFor('your rank is');
  check(shown.rows.some((row) => row.includes(`With ${correct + credits} points`)),
      'the rank counts the right answers and the credits left');
  await page.keyboard.press('x');
  await waitFor('PRESS ANY KEY.');
  await page.keyboard.press('x');
  shown = await waitFor('Other programs by');
  let state = await waitForEnd();
  check(state.exitCode === 0, 'the game ends with exit code 0 on the catalogue');
  check((await screen()).rows.some((row) => row.includes('Other programs by')),
      'the catalogue stays on the canvas');
  check(await page.$eval('#play-again', (button) => !button.hidden), '"Play again" shows');

  // Play again, without reloading: a fresh game, broken off with Ctrl-C.
  await page.click('#play-again');
  shown = await waitFor('(C/M)?');
  check(await page.$eval('#play-again', (button) => button.hidden), '"Play again" hides');
  await page.keyboard.press('m');
  await waitFor('Copyright by');
  await page.keyboard.down('Control');
  await page.keyboard.press('c');
  await page.keyboard.up('Control');
  state = await waitForEnd();
  check(state.exitCode === 255, `Ctrl-C ends the game with exit code 255 (${state.exitCode})`);
  check((await screen()).rows.some((row) => row.includes('^C')), 'Ctrl-C shows ^C');

  // Once more, broken off during the ordering screen's 4 s pause, which the
  // break ends at once.
  await page.click('#play-again');
  await waitFor('(C/M)?');
  await page.keyboard.press('c');
  await waitFor('Copyright by');
  await page.keyboard.press('x');
  await waitFor('< Press any key. >');
  await page.keyboard.press(' ');
  await waitFor('enjoy');
  const breakAt = Date.now();
  await page.keyboard.down('Control');
  await page.keyboard.press('c');
  await page.keyboard.up('Control');
  state = await waitForEnd();
  const breakTook = Date.now() - breakAt;
  check(state.exitCode === 255 && breakTook < 2000,
      `Ctrl-C ends the ordering screen's pause at once (exit code ${state.exitCode} after ` +
      `${breakTook} ms)`);

  const leftToBrowser = await page.evaluate(() => window.keysLeftToBrowser);
  const gameKeys = leftToBrowser.filter((key) => key !== 'Control');
  check(gameKeys.length === 0, `the game's keys reach the browser: ${gameKeys.join(', ')}`);
  check(await page.evaluate(() => window.scrollY === 0), 'the page never scrolled');

  // A phone narrower than the picture, on its side: all of the page fits.
  page = await newPage();
  await page.emulate(KnownDevices['iPhone SE landscape']);
  await page.goto(server.url, {waitUntil: 'load'});
  await waitFor('(C/M)?');
  check(await fitsTheScreen(), 'the picture, the keys and the bar fit on a small phone on its side');
  await page.keyboard.down('Control');
  await page.keyboard.press('c');
  await page.keyboard.up('Control');
  await waitForEnd();
  check(await fitsTheScreen(), 'the page still fits the small phone once "Play again" shows');

  // A display scaled by 150 %: each pixel of the picture is whole pixels of the display.
  page = await newPage();
  await page.setViewport({width: 1280, height: 900, deviceScaleFactor: 1.5});
  await page.goto(server.url, {waitUntil: 'load'});
  await waitFor('(C/M)?');
  const devicePixelsPerPixel = await page.$eval('#screen',
      (canvas) => canvas.getBoundingClientRect().width * devicePixelRatio / canvas.width);
  check(Number.isInteger(devicePixelsPerPixel),
      `at 150 % a pixel of the picture is ${devicePixelsPerPixel} pixels of the display`);

  // On a phone, with no keyboard: the on-screen keys, tapped, play the game.
  page = await newPage();
  await page.emulate(KnownDevices['Pixel 5']);
  await page.goto(server.url, {waitUntil: 'load'});
  await waitFor('(C/M)?');
  const keySizes = await page.$$eval('#keys button', (buttons) => buttons.map((button) => {
    const {width, height} = button.getBoundingClientRect();
    return {label: button.textContent, width, height};
  }));
  check(keySizes.length > 0 && keySizes.every(({width, height}) => width >= 44 && height >= 44),
      `the on-screen keys show, big enough for a finger: ${JSON.stringify(keySizes)}`);
  check(await fitsTheScreen(), 'the picture, the keys and the bar fit on the phone\'s screen');
  const tap = (code) => page.tap(`#keys button[data-code="${code}"]`);
  await tap('KeyC');
  shown = await waitFor('Copyright by');
  check(shown.colourTextMode, 'C taps a colour display');
  check(await page.evaluate(() => document.activeElement.id === 'screen'),
      'the game keeps the focus after a tap');
  try {
    await page.waitForFunction(() => window.zarnState().audioPeak > 0, {timeout: kTimeout});
  } catch {
    failures.push('the first tap does not open the audio');
  }
  await tap('Space');
  await waitFor('< Press any key. >');
  await tap('Space');
  await waitFor('PRESS ANY KEY.');
  await tap('Space');
  shown = await waitForAnswerPrompt();
  await tap(`Digit${questionOnBoard(questions, shown).key}`);
  shown = await waitFor('< Press any key to continue. >');
  check(shown.rows[19].includes('You got it right'), 'a tapped answer is taken');
  await tap('Space');
  await waitFor(counter('Question:', 2));
  await waitForAnswerPrompt();
  await tap('Escape');
  await waitFor('(Y/N)?');
  await tap('KeyY');
  await waitFor('your rank is');
  check(await page.evaluate(() => window.scrollY === 0), 'the taps never scrolled the page');
} catch (error) {
  failures.push(error.stack || String(error));
} finally {
  await close();
  server.close();
}

for (const message of consoleMessages) failures.push(`the console says ${message}`);
if (failures.length > 0) {
  console.log(`The web page's game failed:\n- ${failures.join('\n- ')}`);
  process.exit(1);
}
rmSync(work, {recursive: true, force: true});
console.log('The web page played a whole game, three times started, and with taps on a phone, ' +
    'with nothing in its console.');
