// The page around the program: the canvas and its scaling, the keys, the
// sound (Web Audio), the page's controls and the end of a game. Runs before
// the program starts (emcc --pre-js), in the program's own scope.
var zarnPage = (function() {
  'use strict';
  const canvas = document.getElementById('screen');
  // A script that reads the picture back (a test, say) is warned of nothing.
  const context = canvas.getContext('2d', {alpha: false, desynchronized: true,
    willReadFrequently: true});
  const controls = {
    mute: document.getElementById('mute'),
    noFlash: document.getElementById('no-flash'),
    tint: document.getElementById('tint'),
    playAgain: document.getElementById('play-again'),
  };
  const kTints = ['white', 'green', 'amber'];
  const kWorkletName = 'zarn-speaker';

  // The settings may come with the address: ?mute, ?no-flash, ?tint=amber.
  const query = new URLSearchParams(location.search);
  controls.mute.checked = query.has('mute');
  controls.noFlash.checked = query.has('no-flash');
  if (kTints.includes(query.get('tint'))) controls.tint.value = query.get('tint');

  let running = false;
  let firstDrawAt = null;
  let exitCode = null;
  let imageData = null;

  // --- The canvas: the renderer's pixels, scaled crisply to a 4:3 picture.
  function layout() {
    const width = canvas.width;
    const height = canvas.height * _zarn_web_pixel_aspect();
    const spaceWidth = document.documentElement.clientWidth - 16;
    // The on-screen keys take their row only where they show (touch screens).
    const keysHeight = document.getElementById('keys').offsetHeight;
    const spaceHeight = window.innerHeight - document.getElementById('bar').offsetHeight -
        (keysHeight > 0 ? keysHeight + 8 : 0) - 24;
    // Whole multiples of the screen's own pixels, which a page zoomed or on
    // a display scaled by 150 % does not count in.
    const ratio = window.devicePixelRatio || 1;
    const fit = Math.min(spaceWidth / width, spaceHeight / height) * ratio;
    const scale = (fit >= 1 ? Math.floor(fit) : Math.max(fit, 0.25 * ratio)) / ratio;
    canvas.style.width = Math.round(width * scale * ratio) / ratio + 'px';
    canvas.style.height = Math.round(height * scale * ratio) / ratio + 'px';
    dropPatches();
  }

  // The image is the program's; only the rectangle that changed is copied.
  function draw(pixels, width, height, x, y, changedWidth, changedHeight) {
    if (imageData === null || imageData.data.buffer !== HEAPU8.buffer) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        layout();
      }
      imageData = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4),
          width, height);
    }
    const changed = {x: x, y: y, width: changedWidth, height: changedHeight};
    const patch = livePatch();
    const taken = patch !== null && inside(changed, patch);
    if (!taken) context.putImageData(imageData, 0, 0, x, y, changedWidth, changedHeight);
    for (const each of patches) {
      const common = intersection(changed, each);
      if (common !== null) {
        each.context.putImageData(imageData, -each.x, -each.y, common.x, common.y, common.width,
            common.height);
      }
    }
    if (!taken) watchForHotPart(changed);
    if (firstDrawAt === null) firstDrawAt = performance.now();
  }

  // --- Patches. Chromium copies the whole of a canvas for every frame that
  // shows a change to it, so a small part that changes draw after draw (the
  // answer prompt, a blinking cursor or key prompt) gets a canvas of its own
  // over the picture, which then alone takes that part's draws. A patch lies
  // on whole pixels of the page, so that it scales its pixels exactly as the
  // picture beneath would; it is never hidden (a canvas shown again may show
  // its old picture first), only removed once the picture beneath it is
  // whole again.
  const kRetireAfterMs = 100;
  const patches = [];  // the live patch last, those being retired before it
  let lastDraw = null;  // the last one the live patch did not take

  function livePatch() {
    const last = patches.length > 0 ? patches[patches.length - 1] : null;
    return last !== null && !last.retiring ? last : null;
  }

  function inside(rect, outer) {
    return rect.x >= outer.x && rect.y >= outer.y && rect.x + rect.width <= outer.x + outer.width &&
        rect.y + rect.height <= outer.y + outer.height;
  }

  function intersection(a, b) {
    const left = Math.max(a.x, b.x);
    const top = Math.max(a.y, b.y);
    const right = Math.min(a.x + a.width, b.x + b.width);
    const bottom = Math.min(a.y + a.height, b.y + b.height);
    return right > left && bottom > top ?
        {x: left, y: top, width: right - left, height: bottom - top} : null;
  }

  function greatestCommonDivisor(a, b) {
    return b === 0 ? a : greatestCommonDivisor(b, a % b);
  }

  // The smallest rectangle around `rect` whose edges fall on whole pixels of
  // the page, or null when that is no small part of the picture.
  function alignedAround(rect) {
    const shownWidth = Math.round(parseFloat(canvas.style.width) * devicePixelRatio);
    const shownHeight = Math.round(parseFloat(canvas.style.height) * devicePixelRatio);
    if (!(shownWidth > 0 && shownHeight > 0)) return null;
    const stepX = canvas.width / greatestCommonDivisor(shownWidth, canvas.width);
    const stepY = canvas.height / greatestCommonDivisor(shownHeight, canvas.height);
    const x = Math.floor(rect.x / stepX) * stepX;
    const y = Math.floor(rect.y / stepY) * stepY;
    const aligned = {x: x, y: y,
      width: Math.ceil((rect.x + rect.width) / stepX) * stepX - x,
      height: Math.ceil((rect.y + rect.height) / stepY) * stepY - y};
    const small = aligned.width * aligned.height * 4 <= canvas.width * canvas.height;
    return small ? aligned : null;
  }

  // Two draws in a row of the same small part, neither taken by a patch,
  // give it one.
  function watchForHotPart(changed) {
    const again = lastDraw !== null && lastDraw.x === changed.x && lastDraw.y === changed.y &&
        lastDraw.width === changed.width && lastDraw.height === changed.height;
    lastDraw = changed;
    if (!again) return;
    const rect = alignedAround(changed);
    if (rect === null) return;
    retirePatches();
    const patchCanvas = document.createElement('canvas');
    patchCanvas.width = rect.width;
    patchCanvas.height = rect.height;
    patchCanvas.className = 'patch';
    const scaleX = parseFloat(canvas.style.width) / canvas.width;
    const scaleY = parseFloat(canvas.style.height) / canvas.height;
    patchCanvas.style.left = rect.x * scaleX + 'px';
    patchCanvas.style.top = rect.y * scaleY + 'px';
    patchCanvas.style.width = rect.width * scaleX + 'px';
    patchCanvas.style.height = rect.height * scaleY + 'px';
    // Transparent until its first picture arrives, so the picture beneath,
    // which is whole here, shows through.
    const patchContext = patchCanvas.getContext('2d', {desynchronized: true});
    patchContext.putImageData(imageData, -rect.x, -rect.y, rect.x, rect.y, rect.width,
        rect.height);
    canvas.parentElement.appendChild(patchCanvas);
    patches.push(Object.assign(rect, {canvas: patchCanvas, context: patchContext,
      retiring: false}));
    lastDraw = null;
  }

  // The picture takes back what the live patch held; the patches go once
  // the picture beneath them has surely been shown.
  function retirePatches() {
    const patch = livePatch();
    if (patch === null) return;
    patch.retiring = true;
    context.putImageData(imageData, 0, 0, patch.x, patch.y, patch.width, patch.height);
    setTimeout(() => {
      patch.canvas.remove();
      const index = patches.indexOf(patch);
      if (index >= 0) patches.splice(index, 1);
    }, kRetireAfterMs);
  }

  // A new scale leaves no patch on whole pixels: all go at once, the picture
  // being laid out anew anyway.
  function dropPatches() {
    retirePatches();
    for (const patch of patches) patch.canvas.remove();
    patches.length = 0;
  }

  // --- Waiting: the program sleeps here between its polls.
  let wakeUp = null;
  let wakeOnKey = false;
  let waitId = 0;
  let timer = 0;
  // A timer never fires early and runs whole milliseconds, and one set from
  // a timer's callback five deep runs 4 ms at least. So a wait shorter than a
  // millisecond only yields, through a message, which comes at once, and a
  // wait shorter than that clamp sets its timer from a message, where the
  // count starts anew.
  const shortWait = new MessageChannel();
  const kClampedBelow = 5;
  let timerAfterMessage = 0;
  shortWait.port1.onmessage = (event) => {
    if (event.data === waitId) finishWait();
    if (event.data === -waitId) timer = setTimeout(finishWait, timerAfterMessage);
  };

  function wait(milliseconds, onKey, resume) {
    wakeUp = resume;
    wakeOnKey = onKey;
    ++waitId;
    if (milliseconds < 0) return;
    if (milliseconds < 1) {
      shortWait.port2.postMessage(waitId);
    } else if (milliseconds < kClampedBelow) {
      timerAfterMessage = Math.ceil(milliseconds);
      shortWait.port2.postMessage(-waitId);
    } else {
      timer = setTimeout(finishWait, Math.ceil(milliseconds));
    }
  }

  function finishWait() {
    if (wakeUp === null) return;
    clearTimeout(timer);
    const resume = wakeUp;
    wakeUp = null;
    resume();
  }

  // --- Keys: what the game takes never reaches the browser.
  function isControl(target) {
    return target instanceof HTMLInputElement || target instanceof HTMLSelectElement ||
        target instanceof HTMLButtonElement;
  }

  function onStack(text) {
    const size = lengthBytesUTF8(text) + 1;
    const pointer = stackAlloc(size);
    stringToUTF8(text, pointer, size);
    return pointer;
  }

  // A key as a keydown event names it, from the keyboard or an on-screen
  // key; true when the game took it.
  function pressKey(key, code, modifiers) {
    // Keys before the program runs are dropped, as its first screen would
    // drop them, and so are those after a game, until "Play again".
    if (!running || exitCode !== null) return false;
    // Called directly: through ccall, a call made while the program waits
    // would answer with a promise, not with what the program took.
    const stack = stackSave();
    const taken = _zarn_web_key(onStack(key), onStack(code), modifiers);
    stackRestore(stack);
    if (taken === 0) return false;
    startAudio();
    // The break ends any wait; a key, the waits for one.
    if (wakeUp !== null && (wakeOnKey || taken === 2)) finishWait();
    return true;
  }

  function onKeyDown(event) {
    if (isControl(event.target)) return;
    const modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) |
        (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0);
    if (pressKey(event.key, event.code, modifiers)) event.preventDefault();
  }

  // --- Sound: the program renders the speaker's samples; an audio worklet
  // (a script processor where worklets are missing) plays them. Browsers
  // open audio only after a gesture, so the first key opens it.
  let audio = null;

  // The worklet keeps a queue of samples and asks for more while it runs
  // low; the program fills each request at once. Told the speaker is quiet,
  // it plays silence and asks for nothing until reset.
  function speakerWorklet() {
    class ZarnSpeaker extends AudioWorkletProcessor {
      constructor() {
        super();
        this.queue = new Float32Array(16384);
        this.read = 0;
        this.length = 0;
        this.asked = false;
        this.quiet = false;
        this.port.onmessage = (event) => {
          if (event.data === 'reset' || event.data === 'quiet') {
            this.length = 0;
            this.asked = false;
            this.quiet = event.data === 'quiet';
            return;
          }
          const samples = event.data;
          for (let i = 0; i < samples.length && this.length < this.queue.length; ++i) {
            this.queue[(this.read + this.length++) % this.queue.length] = samples[i];
          }
          this.asked = false;
        };
      }
      process(inputs, outputs) {
        const out = outputs[0][0];
        for (let i = 0; i < out.length; ++i) {
          if (this.length > 0) {
            out[i] = this.queue[this.read];
            this.read = (this.read + 1) % this.queue.length;
            --this.length;
          } else {
            out[i] = 0;
          }
        }
        if (!this.quiet && !this.asked && this.length < LOW_WATER) {
          this.asked = true;
          this.port.postMessage(CHUNK);
        }
        return true;
      }
    }
    registerProcessor(NAME, ZarnSpeaker);
  }

  // A while after the speaker went quiet the output itself is suspended,
  // which ends the audio thread's work too; until then a tone finds it
  // running.
  const kSuspendAfterQuietMs = 1500;

  // The samples asked for, or null while the speaker is quiet.
  function fill(frames) {
    const pointer = _zarn_web_fill_audio(frames);
    if (pointer === 0) {
      if (audio.suspendTimer === 0) {
        audio.suspendTimer = setTimeout(() => audio.context.suspend(), kSuspendAfterQuietMs);
      }
      return null;
    }
    const samples = HEAPF32.slice(pointer >> 2, (pointer >> 2) + frames);
    audio.framesPlayed += frames;
    for (const sample of samples) audio.peak = Math.max(audio.peak, Math.abs(sample));
    return samples;
  }

  function startAudio() {
    if (audio !== null || !navigator.userActivation || !navigator.userActivation.isActive) return;
    const AudioContextClass = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextClass) return;
    const context = new AudioContextClass({latencyHint: 'interactive'});
    audio = {context: context, node: null, framesPlayed: 0, peak: 0, suspendTimer: 0};
    _zarn_web_open_audio(context.sampleRate, performance.now());
    if (controls.mute.checked) context.suspend();
    const useScriptProcessor = () => {
      const node = context.createScriptProcessor(1024, 0, 1);
      node.onaudioprocess = (event) => {
        const samples = fill(1024);
        if (samples === null) {
          event.outputBuffer.getChannelData(0).fill(0);
        } else {
          event.outputBuffer.getChannelData(0).set(samples);
        }
      };
      node.connect(context.destination);
      audio.node = node;
    };
    if (!context.audioWorklet) {
      useScriptProcessor();
      return;
    }
    const chunk = 512;
    const source = '(' + speakerWorklet.toString() + ')();';
    const code = 'const LOW_WATER = ' + 4 * chunk + ', CHUNK = ' + chunk + ', NAME = "' +
        kWorkletName + '";\n' + source;
    const url = URL.createObjectURL(new Blob([code], {type: 'application/javascript'}));
    context.audioWorklet.addModule(url).then(() => {
      const node = new AudioWorkletNode(context, kWorkletName,
          {numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [1]});
      node.port.onmessage = (event) => {
        const samples = fill(event.data);
        if (samples === null) {
          node.port.postMessage('quiet');
        } else {
          node.port.postMessage(samples, [samples.buffer]);
        }
      };
      node.connect(context.destination);
      audio.node = node;
    }, useScriptProcessor);
  }

  function resumeAudio() {
    if (audio === null || controls.mute.checked) return;
    clearTimeout(audio.suspendTimer);
    audio.suspendTimer = 0;
    if (audio.node && audio.node.port) audio.node.port.postMessage('reset');
    audio.context.resume();
  }

  // --- The page's controls.
  function applySettings() {
    _zarn_web_settings(controls.noFlash.checked ? 1 : 0, kTints.indexOf(controls.tint.value));
  }

  // The game has the keys again, or after a game "Play again" has them.
  function backToGame() {
    if (exitCode === null) {
      canvas.focus();
    } else {
      controls.playAgain.focus();
    }
  }

  // The on-screen keys: a tap gives what that key's keydown gives.
  for (const button of document.querySelectorAll('#keys button')) {
    button.addEventListener('click', () => {
      pressKey(button.dataset.key, button.dataset.code, 0);
      backToGame();
    });
  }

  controls.noFlash.addEventListener('change', () => {
    applySettings();
    backToGame();
  });
  controls.tint.addEventListener('change', () => {
    applySettings();
    backToGame();
  });
  controls.mute.addEventListener('change', () => {
    if (audio !== null) {
      if (controls.mute.checked) {
        audio.context.suspend();
      } else {
        resumeAudio();
      }
    }
    backToGame();
  });

  // --- The end of a game, and the next.
  let playAgain = null;

  // "Play again" takes room under the picture, and on a narrow page a row.
  function gameOver(code) {
    exitCode = code;
    controls.playAgain.hidden = false;
    layout();
    controls.playAgain.focus();
  }

  function waitForPlayAgain(resume) {
    playAgain = resume;
  }

  controls.playAgain.addEventListener('click', () => {
    if (playAgain === null) return;
    const resume = playAgain;
    playAgain = null;
    exitCode = null;
    controls.playAgain.hidden = true;
    layout();
    canvas.focus();
    resume();
  });

  document.addEventListener('keydown', onKeyDown);
  // The layout needs the program (for the pixels' shape): a resize while it
  // loads, as a phone's may give, waits for the first layout.
  window.addEventListener('resize', () => {
    if (running) layout();
  });
  canvas.focus();

  Module['onRuntimeInitialized'] = () => {
    running = true;
    layout();
    applySettings();
  };

  // For the tests and the curious: the screen last shown, as cells (null
  // until the program runs).
  window.zarnScreen = function() {
    if (!running) return null;
    const text = UTF8ToString(_zarn_web_text()).split('\n');
    const cells = _zarn_web_cells();
    const characters = [];
    const attributes = [];
    for (let row = 0; row < 25; ++row) {
      const rowCharacters = [];
      const rowAttributes = [];
      for (let column = 0; column < 80; ++column) {
        rowCharacters.push(HEAPU8[cells + 2 * (row * 80 + column)]);
        rowAttributes.push(HEAPU8[cells + 2 * (row * 80 + column) + 1]);
      }
      characters.push(rowCharacters);
      attributes.push(rowAttributes);
    }
    const fieldsAt = _zarn_web_screen_fields() >> 2;
    const fields = HEAP32.slice(fieldsAt, fieldsAt + 6);
    return {
      rows: text,
      characters: characters,
      attributes: attributes,
      cursor: {column: fields[0], row: fields[1], startLine: fields[2], endLine: fields[3],
        hidden: (fields[2] & 0x20) !== 0},
      overscanColour: fields[4],
      colourTextMode: fields[5] === 1,
    };
  };
  window.zarnState = function() {
    return {
      firstDrawAt: firstDrawAt,
      exitCode: exitCode,
      keysQueued: running ? _zarn_web_keys_queued() : 0,
      toneChanges: running ? _zarn_web_tone_changes() : 0,
      audio: audio === null ? 'closed' : audio.context.state,
      // The samples the speaker gave the audio output so far, and their peak.
      audioFrames: audio === null ? 0 : audio.framesPlayed,
      audioPeak: audio === null ? 0 : audio.peak,
      canvasWidth: canvas.width,
      canvasHeight: canvas.height,
    };
  };

  return {
    draw: draw,
    wait: wait,
    waitForPlayAgain: waitForPlayAgain,
    resumeAudio: resumeAudio,
    gameOver: gameOver,
  };
})();
