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
    panel: null,       // the sine-fit panel's canvas, over the picture while it shows
    fittedSine: null,  // the fitted sine's clear canvas, laid over the picture meanwhile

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
      vvPage.placeSineFit();
    },

    // Lays the fitted sine over the picture as the picture lies, and places the sine-fit panel
    // over it at the device's own pixels: each of its pixels a whole block of them, no larger
    // than the picture's own blocks, unless so little fits that whole blocks would leave it
    // less than 60% of the room (a phone's dense screen) or none fits (a narrow viewport):
    // then it is scaled to fit the room above the toolbar, filtered. It stands where the
    // window puts it, inset from the picture's top-left corner in picture pixels, moved back
    // into the viewport where that leaves it short.
    placeSineFit: function() {
      var panel = vvPage.panel;
      if (!panel || !panel.isConnected) return;
      var canvas = Module.canvas;
      var pictureScale = vvPage.pictureScale;
      var sine = vvPage.fittedSine;
      if (sine.isConnected) {
        sine.style.left = parseFloat(canvas.style.left) + sine.pictureX * pictureScale + 'px';
        sine.style.top = parseFloat(canvas.style.top) + sine.pictureY * pictureScale + 'px';
        sine.style.width = sine.width * pictureScale + 'px';
        sine.style.height = sine.height * pictureScale + 'px';
        sine.style.imageRendering = canvas.style.imageRendering;
      }
      var ratio = window.devicePixelRatio || 1;
      var margin = 8;
      var viewWidth = document.documentElement.clientWidth;
      var viewHeight = document.documentElement.clientHeight - vvPage.reservedBottom;
      var fit = Math.min((viewWidth - 2 * margin) * ratio / panel.width,
          (viewHeight - 2 * margin) * ratio / panel.height);
      var factor = fit;  // device pixels per panel pixel
      if (fit >= 1 && Math.floor(fit) >= 0.6 * fit) {
        factor = Math.min(Math.floor(fit), Math.max(1, Math.floor(pictureScale * ratio)));
      }
      var width = panel.width * factor / ratio;
      var height = panel.height * factor / ratio;
      var left = parseFloat(canvas.style.left) + panel.insetAcross * pictureScale;
      var top = parseFloat(canvas.style.top) + panel.insetDown * pictureScale;
      left = Math.max(margin, Math.min(left, viewWidth - margin - width));
      top = Math.max(margin, Math.min(top, viewHeight - margin - height));
      panel.style.left = left + 'px';
      panel.style.top = top + 'px';
      panel.style.width = width + 'px';
      panel.style.height = height + 'px';
      panel.style.imageRendering = factor === Math.floor(factor) ? 'pixelated' : 'auto';
    },

    // A canvas of the page's own for over the picture, `id`, kept while it is off the page;
    // taps, clicks and the wheel go through it (page.css).
    overCanvas: function(id, label) {
      var canvas = document.createElement('canvas');
      canvas.id = id;
      if (label) {
        canvas.setAttribute('role', 'img');
        canvas.setAttribute('aria-label', label);
      } else {
        canvas.setAttribute('aria-hidden', 'true');
      }
      return canvas;
    },

    // Shows `canvas` over the picture, width x height, with `pixels` (a Uint8ClampedArray of
    // RGBA, read at once).
    putOverCanvas: function(canvas, pixels, width, height) {
      if (!canvas.isConnected) document.body.appendChild(canvas);
      // A new size gives the canvas new pixels; the same size keeps them, all overwritten.
      if (canvas.width !== width) canvas.width = width;
      if (canvas.height !== height) canvas.height = height;
      canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
    },

    // Makes the sine fit's canvases, the panel's of its size with pixels of its own, ahead of
    // their first showing, which then costs what any showing does.
    prepareSineFit: function(panelWidth, panelHeight) {
      if (vvPage.panel) return;
      vvPage.panel =
          vvPage.overCanvas('sine-fit', 'Sine fit: how close the traced waves come to a sine');
      vvPage.fittedSine = vvPage.overCanvas('fitted-sine', '');
      vvPage.panel.width = panelWidth;
      vvPage.panel.height = panelHeight;
      vvPage.panel.getContext('2d').putImageData(new ImageData(panelWidth, panelHeight), 0, 0);
    },

    // Shows the sine-fit panel (RGBA pixels, width x height, inset from the picture's corner)
    // and the fitted sine laid over the picture (`sine`: RGBA pixels, clear but for the sine,
    // of the picture's rectangle at sineX, sineY, sineWidth x sineHeight, which may be empty);
    // or (null) no more.
    showSineFit: function(panelPixels, width, height, insetAcross, insetDown, sine, sineX, sineY,
                          sineWidth, sineHeight) {
      if (!panelPixels || !sineWidth || !sineHeight) {
        if (vvPage.fittedSine) vvPage.fittedSine.remove();
      }
      if (!panelPixels) {
        if (vvPage.panel) vvPage.panel.remove();
        return;
      }
      vvPage.prepareSineFit(width, height);
      if (sineWidth && sineHeight) {
        vvPage.putOverCanvas(vvPage.fittedSine, sine, sineWidth, sineHeight);
        vvPage.fittedSine.pictureX = sineX;
        vvPage.fittedSine.pictureY = sineY;
      }
      vvPage.putOverCanvas(vvPage.panel, panelPixels, width, height);
      vvPage.panel.insetAcross = insetAcross;
      vvPage.panel.insetDown = insetDown;
      vvPage.placeSineFit();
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
  vv_page_close__deps: ['$vvPage'],
  vv_page_close: function() {
    vvPage.showSineFit(null);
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

  // Makes ready what the sine fit's first showing needs, a panel of panelWidth x panelHeight.
  vv_page_prepare_sine_fit__deps: ['$vvPage'],
  vv_page_prepare_sine_fit: function(panelWidth, panelHeight) {
    vvPage.prepareSineFit(panelWidth, panelHeight);
  },

  // Shows the sine-fit panel, width x height RGBA pixels at `panel` in the program's memory,
  // inset from the picture's corner as the window places it, and the fitted sine, RGBA pixels
  // at `sine` of the picture's rectangle sineX, sineY, sineWidth x sineHeight (both read at
  // once); `panel` 0 hides them.
  vv_page_show_sine_fit__deps: ['$vvPage', '$vvToolbar'],
  vv_page_show_sine_fit: function(panel, width, height, insetAcross, insetDown, sine, sineX,
                                  sineY, sineWidth, sineHeight) {
    var pixels = function(at, count) {
      return new Uint8ClampedArray(HEAPU8.buffer, at, 4 * count);
    };
    vvPage.showSineFit(panel ? pixels(panel, width * height) : null, width, height,
        insetAcross, insetDown, panel ? pixels(sine, sineWidth * sineHeight) : null, sineX, sineY,
        sineWidth, sineHeight);
    vvToolbar.showPressed('sine-fit', panel !== 0);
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
