// The page side of the browser backend (web_backend.cpp), linked in as an Emscripten JS
// library: the canvas, the keyboard and the waits that hand control back to the browser.
// The page sets Module.canvas before the program starts.

mergeInto(LibraryManager.library, {
  // What the backend keeps on the page: the canvas's context, the key-down events not yet
  // taken by the program (at most keyCapacity; later ones are dropped, as the program's own
  // key queue does) and the wake-up of a wait for keys.
  $vvPage: {
    context: null,
    keys: [],
    keyCapacity: 256,
    wakeOnKey: null,
    onKeyDown: null,

    modifiers: function(event) {
      return (event.altKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.metaKey ? 4 : 0) |
          (event.getModifierState && event.getModifierState('AltGraph') ? 8 : 0);
    },

    // Keys the browser would otherwise act on (scrolling, moving the focus, going back)
    // belong to the program; shortcuts and the browser's own function keys (reload, full
    // screen, developer tools) stay the browser's.
    isProgramKey: function(
        event) { return !event.ctrlKey && !event.metaKey && !/^F(5|11|12)$/.test(event.key); },

    toggleFullscreen: function() {
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else if (document.documentElement.requestFullscreen) {
        document.documentElement.requestFullscreen().catch(function() {});
      }
    },

    handleKeyDown: function(event) {
      if (event.isComposing || event.key === 'Dead' || event.key === 'Process') return;
      if (event.key === 'Enter' && event.altKey) {
        if (!event.repeat) vvPage.toggleFullscreen();
        event.preventDefault();
        return;
      }
      if (vvPage.isProgramKey(event)) event.preventDefault();
      if (vvPage.keys.length < vvPage.keyCapacity) {
        vvPage.keys.push({key: event.key, modifiers: vvPage.modifiers(event)});
      }
      if (vvPage.wakeOnKey) vvPage.wakeOnKey();
    },
  },

  vv_page_screen_size__deps: ['$vvPage'],
  vv_page_screen_size: function(widthOut, heightOut) {
    HEAP32[widthOut >> 2] = screen.width;
    HEAP32[heightOut >> 2] = screen.height;
  },

  vv_page_open__deps: ['$vvPage'],
  vv_page_open: function(width, height) {
    var canvas = Module.canvas;
    if (!canvas) return 0;
    canvas.width = width;
    canvas.height = height;
    vvPage.context = canvas.getContext('2d', {alpha: false});
    if (!vvPage.context) return 0;
    vvPage.onKeyDown = vvPage.handleKeyDown;
    document.addEventListener('keydown', vvPage.onKeyDown);
    canvas.focus();
    return 1;
  },

  vv_page_close__deps: ['$vvPage'],
  vv_page_close: function() {
    if (vvPage.onKeyDown) document.removeEventListener('keydown', vvPage.onKeyDown);
    vvPage.onKeyDown = null;
    vvPage.keys = [];
  },

  // Copies the rectangle (x, y, w, h) of the frame's RGBA pixels (frameWidth x
  // frameHeight, at rgba in the program's memory) onto the canvas.
  vv_page_put__deps: ['$vvPage'],
  vv_page_put: function(rgba, frameWidth, frameHeight, x, y, w, h) {
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, frameWidth * frameHeight * 4);
    var image = new ImageData(pixels, frameWidth, frameHeight);
    vvPage.context.putImageData(image, 0, 0, x, y, w, h);
  },

  vv_page_draw_caret__deps: ['$vvPage'],
  vv_page_draw_caret: function(x, y, w, h, level) {
    vvPage.context.fillStyle = 'rgb(' + level + ',' + level + ',' + level + ')';
    vvPage.context.fillRect(x, y, w, h);
  },

  // Takes the oldest key-down event: writes its key value as UTF-8 into keyOut (keySize
  // bytes) and returns its modifier bits; -1 when there is none.
  vv_page_take_key__deps: ['$vvPage'],
  vv_page_take_key: function(keyOut, keySize) {
    var event = vvPage.keys.shift();
    if (!event) return -1;
    stringToUTF8(event.key, keyOut, keySize);
    return event.modifiers;
  },

  // A retrace: the browser's next animation frame, or 1000/60 ms while the page is hidden
  // and the browser gives no animation frames.
  vv_page_wait_retrace: function() {
    Asyncify.handleSleep(function(wakeUp) {
      if (document.hidden) {
        setTimeout(wakeUp, 1000 / 60);
      } else {
        requestAnimationFrame(function() { wakeUp(); });
      }
    });
  },

  // Waits until a key-down event arrives or ms milliseconds pass.
  vv_page_wait_key__deps: ['$vvPage'],
  vv_page_wait_key: function(ms) {
    Asyncify.handleSleep(function(wakeUp) {
      var timer = setTimeout(done, ms);
      vvPage.wakeOnKey = done;
      function done() {
        clearTimeout(timer);
        vvPage.wakeOnKey = null;
        wakeUp();
      }
    });
  },

  vv_page_program_ended: function(status) {
    if (Module.onProgramEnd) Module.onProgramEnd(status);
  },

  // The program's own time for each frame, for developers: its composition (its work
  // between waits) and presenting, in ms; the latest 1000 frames are kept.
  vv_page_note_frame_times: function(composeMs, presentMs) {
    var times = Module.frameTimes || (Module.frameTimes = {composeMs: [], presentMs: []});
    if (times.composeMs.length === 1000) {
      times.composeMs.shift();
      times.presentMs.shift();
    }
    times.composeMs.push(composeMs);
    times.presentMs.push(presentMs);
  },
});
