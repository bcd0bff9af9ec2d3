// The page side of the browser backend (web/canvas_backend.cpp), linked in as an Emscripten JS
// library: the canvas and how it sits in the viewport (fitted or 1:1, full screen, the room
// the page's toolbar leaves), putting the program's pictures on it, the waits that hand
// control back to the browser, the period of its animation frames, the run status in the
// title and the address, and the sine fit's canvases over the picture. The keyboard, taps
// and the prompt's field are page_input.js's.
// The page sets Module.canvas before the program starts, and Module.fitCanvas to false to
// show the canvas 1:1 rather than fitted into the viewport.

mergeInto(LibraryManager.library, {
  // What the backend keeps on the page: the canvas's context, the program's frame as an
  // ImageData over its memory, the wake-up of a wait for the page to be shown, the period of
  // the animation frames, and whether the canvas is fitted into the viewport.
  $vvPage: {
    context: null,
    image: null,
    imageAt: 0,
    wakeOnShown: null,
    framePeriod: 0,
    listeners: [],    // the page libraries' listeners, which go when the canvas closes
    fitted: true,
    pictureScale: 1,  // CSS pixels per canvas pixel, as the canvas is laid out
    reservedBottom: 0, // CSS pixels below the canvas's room that the toolbar takes

    // The period of the animation frames, as the median of a dozen of them: the display's
    // refresh. Until it is known, the refresh the program takes (vv_page_open).
    measureFramePeriod: function() {
      var times = [];
      requestAnimationFrame(function frame(time) {
        times.push(time);
        if (times.length < 12) {
          requestAnimationFrame(frame);
          return;
        }
        var gaps = times.slice(1).map(function(t, i) { return t - times[i]; });
        gaps.sort(function(a, b) { return a - b; });
        var period = gaps[gaps.length >> 1];
        if (period >= 2 && period <= 100) vvPage.framePeriod = period;
      });
    },

    // The page is shown again: the period is measured anew (the display may be another), and
    // a wait for it ends.
    handleVisibilityChange: function() {
      if (document.hidden) return;
      vvPage.measureFramePeriod();
      var wake = vvPage.wakeOnShown;
      vvPage.wakeOnShown = null;
      if (wake) wake();
    },

    // Listens for `type` on `target` while the canvas is open (every page library's listeners).
    addListener: function(target, type, listener, options) {
      target.addEventListener(type, listener, options);
      vvPage.listeners.push([target, type, listener, options]);
    },

    toggleFullscreen: function() {
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else if (document.documentElement.requestFullscreen) {
        document.documentElement.requestFullscreen().catch(function() {});
      }
    },

    toggleFit: function() {
      vvPage.fitted = !vvPage.fitted;
      vvPage.layout();
    },

    // The canvas's room ends `height` CSS pixels above the viewport's bottom (the toolbar's).
    reserveBottom: function(height) {
      vvPage.reservedBottom = height;
      if (vvPage.context) vvPage.layout();
    },

    // Places the canvas in the viewport. Fitted, it is as large as fits with its aspect kept,
    // centred: shown smaller than its pixels it is filtered, so that its 8x8 text stays
    // readable rather than losing every other row; enlarged, it is by whole factors of the
    // screen's pixels, each canvas pixel a square. Otherwise it is shown 1:1 from the
    // top-left corner, cut off where the viewport ends.
    layout: function() {
      var canvas = Module.canvas;
      var ratio = window.devicePixelRatio || 1;
      var viewWidth = document.documentElement.clientWidth;
      var viewHeight = Math.max(1, document.documentElement.clientHeight - vvPage.reservedBottom);
      var scale = 1;  // CSS pixels per canvas pixel
      var left = 0;
      var top = 0;
      if (vvPage.fitted) {
        var screenScale =
            Math.min(viewWidth * ratio / canvas.width, viewHeight * ratio / canvas.height);
        if (screenScale >= 1) screenScale = Math.floor(screenScale);
        scale = screenScale / ratio;
        left = Math.floor((viewWidth - canvas.width * scale) / 2);
        top = Math.floor((viewHeight - canvas.height * scale) / 2);
      }
      canvas.style.left = left + 'px';
      canvas.style.top = top + 'px';
      canvas.style.width = canvas.width * scale + 'px';
      canvas.style.height = canvas.height * scale + 'px';
      canvas.style.imageRendering = scale * ratio < 1 ? 'auto' : 'pixelated';
      // Kept as reckoned: the style says it to a thousandth of a pixel.
      vvPage.pictureScale = scale;
      vvLayers.place();
    },

  },

  vv_page_screen_size__deps: ['$vvPage'],
  vv_page_screen_size: function(widthOut, heightOut) {
    HEAP32[widthOut >> 2] = screen.width;
    HEAP32[heightOut >> 2] = screen.height;
  },

  vv_page_open__deps: ['$vvPage'],
  vv_page_open: function(width, height, assumedRefreshHz) {
    var canvas = Module.canvas;
    vvPage.framePeriod = 1000 / assumedRefreshHz;
    if (!canvas) return 0;
    canvas.width = width;
    canvas.height = height;
    vvPage.context = canvas.getContext('2d', {alpha: false});
    if (!vvPage.context) return 0;
    vvPage.fitted = Module.fitCanvas !== false;
    vvPage.layout();
    vvPage.addListener(window, 'resize', vvPage.layout);
    vvPage.addListener(document, 'visibilitychange', vvPage.handleVisibilityChange);
    vvPage.measureFramePeriod();
    canvas.focus();
    return 1;
  },

  // Every listener of the page's libraries goes with the canvas.
  vv_page_close__deps: ['$vvPage', '$vvLayers'],
  vv_page_close: function() {
    vvLayers.close();
    vvPage.listeners.forEach(function(entry) {
      entry[0].removeEventListener(entry[1], entry[2], entry[3]);
    });
    vvPage.listeners = [];
    vvPage.image = null;
    vvPage.wakeOnShown = null;
    // Without the toolbar the canvas has the whole viewport again.
    if (Module.canvas && vvPage.context) vvPage.layout();
  },

  // Copies `count` rectangles (x, y, w, h as 32-bit integers from `rects`) of the frame's RGBA
  // pixels (frameWidth x frameHeight, at rgba in the program's memory) onto the canvas. The
  // frame's ImageData is made once, and again only when the memory has grown.
  vv_page_put__deps: ['$vvPage'],
  vv_page_put: function(rgba, frameWidth, frameHeight, rects, count) {
    var image = vvPage.image;
    if (!image || image.data.buffer !== HEAPU8.buffer || vvPage.imageAt !== rgba ||
        image.width !== frameWidth || image.height !== frameHeight) {
      var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, frameWidth * frameHeight * 4);
      image = vvPage.image = new ImageData(pixels, frameWidth, frameHeight);
      vvPage.imageAt = rgba;
    }
    var context = vvPage.context;
    for (var at = rects >> 2, end = at + 4 * count; at < end; at += 4) {
      context.putImageData(image, 0, 0, HEAP32[at], HEAP32[at + 1], HEAP32[at + 2], HEAP32[at + 3]);
    }
  },

  vv_page_draw_caret__deps: ['$vvPage'],
  vv_page_draw_caret: function(x, y, w, h, level) {
    vvPage.context.fillStyle = 'rgb(' + level + ',' + level + ',' + level + ')';
    vvPage.context.fillRect(x, y, w, h);
  },

  // The page's clock (performance.now), in ms.
  vv_page_now: function() { return performance.now(); },

  // The period of the animation frames in ms, as last measured.
  vv_page_frame_period__deps: ['$vvPage'],
  vv_page_frame_period: function() { return vvPage.framePeriod; },

  // Waits for the animation frame whose picture shows at the retrace at displayAtMs
  // (performance.now's clock): a timer until half a period before that retrace, then the
  // frame; returns the time of the retrace at which what is drawn now shows. The browser
  // hands a page that wakes between retraces the frame of the retrace just past, whose picture
  // shows at the next one; a frame too early for displayAtMs is passed over. A hidden page
  // waits until it is shown again, with no timer and no frame meanwhile.
  vv_page_wait_frame__deps: ['$vvPage'],
  vv_page_wait_frame: function(displayAtMs) {
    return Asyncify.handleSleep(function(wakeUp) {
      var period = vvPage.framePeriod;
      (function whenShown() {
        if (document.hidden) {
          vvPage.wakeOnShown = whenShown;
          return;
        }
        var early = displayAtMs - period / 2 - performance.now();
        if (early > 1) {
          setTimeout(whenShown, early);
          return;
        }
        requestAnimationFrame(function(time) {
          var shownAt = time + period;
          if (shownAt < displayAtMs - period / 2 || document.hidden) {
            whenShown();
          } else {
            wakeUp(shownAt);
          }
        });
      })();
    });
  },

  // Waits until a key-down event arrives or ms milliseconds pass; with ms < 0, or while the
  // page is hidden, for a key alone (or, hidden, for the page to be shown again).
  vv_page_wait_key__deps: ['$vvPage', '$vvInput'],
  vv_page_wait_key: function(ms) {
    Asyncify.handleSleep(function(wakeUp) {
      var timer = null;
      if (ms >= 0 && document.hidden) {
        vvPage.wakeOnShown = done;
      } else if (ms >= 0) {
        timer = setTimeout(done, ms);
      }
      vvInput.whenKey(done);
      function done() {
        clearTimeout(timer);
        vvInput.whenKey(null);
        vvPage.wakeOnShown = null;
        wakeUp();
      }
    });
  },

  // The title says the run status; the address gets dist1=<Dist1>, the other keys kept.
  vv_page_show_status: function(title, dist1) {
    document.title = UTF8ToString(title);
    // The canvas's text alternative says what it shows and follows the run as the title does.
    if (Module.canvas) {
      Module.canvas.setAttribute('aria-label', 'A crank-and-square-lever linkage and the ' +
          'waves its free points trace: ' + document.title);
    }
    var query = new URLSearchParams(location.search);
    query.set('dist1', String(dist1));
    history.replaceState(history.state, '', '?' + query.toString() + location.hash);
  },

  vv_page_toggle_fit__deps: ['$vvPage'],
  vv_page_toggle_fit: function() { vvPage.toggleFit(); },

  // The program's own time for each frame, for developers: its composition (its work
  // between waits) and presenting, in ms, and the retrace at which its latest picture showed
  // (performance.now's clock); the latest 1000 frames are kept.
  vv_page_note_frame_times: function(composeMs, presentMs, shownAtMs) {
    var times = Module.frameTimes ||
        (Module.frameTimes = {composeMs: [], presentMs: [], shownAtMs: []});
    if (times.composeMs.length === 1000) {
      times.composeMs.shift();
      times.presentMs.shift();
      times.shownAtMs.shift();
    }
    times.composeMs.push(composeMs);
    times.presentMs.push(presentMs);
    times.shownAtMs.push(shownAtMs);
  },
});
