// The page side of the browser backend (web/canvas_backend.cpp), linked in as an Emscripten JS
// library: the canvas and how it sits in the viewport, the keyboard, taps, the on-screen
// keyboard for the Dist1 prompt, the waits that hand control back to the browser, and the
// period of its animation frames.
// The page sets Module.canvas before the program starts, and Module.fitCanvas to false to
// show the canvas 1:1 rather than fitted into the viewport.

mergeInto(LibraryManager.library, {
  // What the backend keeps on the page: the canvas's context, the program's frame as an
  // ImageData over its memory, the key-down events (and the slider's requests) not yet taken
  // by the program (at most keyCapacity, as the program tells; later ones are dropped, as the
  // program's own key queue does), the wake-ups of a wait for keys and of a wait for the page
  // to be shown, the period of the animation frames, whether the canvas is fitted into the
  // viewport, whether the program waits at the prompt, and the prompt's input field.
  $vvPage: {
    context: null,
    image: null,
    imageAt: 0,
    keys: [],
    keyCapacity: 0,
    wakeOnKey: null,
    wakeOnShown: null,
    framePeriod: 0,
    listeners: [],
    fitted: true,
    pictureScale: 1,  // CSS pixels per canvas pixel, as the canvas is laid out
    prompting: false,
    field: null,      // the on-screen keyboard's input field, while the canvas is open
    fieldText: '',    // what the field held when its typing last became keys
    touchStart: null, // where the finger of a possible tap went down
    reservedBottom: 0, // CSS pixels below the canvas's room that the toolbar takes
    onKeysTaken: null, // told when the program has taken every key handed to it
    promptCard: null,  // the prompt card (prompt_card.js), once the program has asked
    panel: null,       // the sine-fit panel's canvas, over the picture while it shows
    fittedSine: null,  // the fitted sine's clear canvas, laid over the picture meanwhile

    // A tap that moved further than this (CSS pixels) is a swipe, not a tap.
    tapSlop: 16,

    // The program's bits for the modifiers, and the key that switches full screen, as the
    // program tells them before the canvas opens (vv_page_set_keys).
    bits: {alt: 0, ctrl: 0, meta: 0, altGraph: 0},
    fullscreenKey: '',
    fullscreenModifiers: 0,

    modifiers: function(event) {
      var bits = vvPage.bits;
      return (event.altKey ? bits.alt : 0) | (event.ctrlKey ? bits.ctrl : 0) |
          (event.metaKey ? bits.meta : 0) |
          (event.getModifierState && event.getModifierState('AltGraph') ? bits.altGraph : 0);
    },

    isFullscreenToggle: function(event) {
      return event.key === vvPage.fullscreenKey &&
          (vvPage.modifiers(event) & vvPage.fullscreenModifiers) === vvPage.fullscreenModifiers;
    },

    // Keys the browser would otherwise act on (scrolling, going back)
    // belong to the program; shortcuts and the browser's own function keys (reload, full
    // screen, developer tools) stay the browser's.
    isProgramKey: function(
        event) { return !event.ctrlKey && !event.metaKey && !/^F(5|11|12)$/.test(event.key); },

    // Typing into the prompt's field (characters, Backspace, Enter) reaches the program as
    // the field's input, which on-screen keyboards give without usable key-down events.
    isFieldTyping: function(event) {
      return event.target === vvPage.field && !event.ctrlKey && !event.metaKey &&
          !event.altKey &&
          (event.key === 'Backspace' || event.key === 'Enter' ||
           !/^[A-Z][A-Za-z0-9]+$/.test(event.key));
    },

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

    addListener: function(target, type, listener, options) {
      target.addEventListener(type, listener, options);
      vvPage.listeners.push([target, type, listener, options]);
    },

    // Hands the program a key-down event's key value and modifier bits, or (with `dist1`)
    // the slider's request for that Dist1.
    pushKey: function(key, modifiers, dist1) {
      var last = vvPage.keys[vvPage.keys.length - 1];
      if (dist1 !== undefined && last && last.dist1 !== undefined) {
        last.dist1 = dist1;  // the program has yet to take the one before: it asks once
      } else if (vvPage.keys.length < vvPage.keyCapacity) {
        vvPage.keys.push({key: key, modifiers: modifiers, dist1: dist1});
      }
      if (vvPage.wakeOnKey) vvPage.wakeOnKey();
    },

    // Whether the program has yet to take a request for Dist1.
    hasDist1Request: function() {
      return vvPage.keys.some(function(event) { return event.dist1 !== undefined; });
    },

    toggleFullscreen: function() {
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else if (document.documentElement.requestFullscreen) {
        document.documentElement.requestFullscreen().catch(function() {});
      }
    },

    // Keys that a focused control of the toolbar or the prompt card uses itself: a button's
    // Space and Enter, the slider's and the number field's arrows and page keys (their
    // moves hand the program its keys).
    isControlKey: function(event) {
      var target = event.target;
      if (!target || !target.closest || !target.closest('#toolbar, #prompt-card')) return false;
      if (target.type === 'range' || target.type === 'number') {
        return /^(Arrow|Page|Home$|End$)/.test(event.key);
      }
      return target.tagName === 'BUTTON' && (event.key === ' ' || event.key === 'Enter');
    },

    toggleFit: function() {
      vvPage.fitted = !vvPage.fitted;
      vvPage.layout();
    },

    // Offers `bytes` (a Uint8Array) as the download fileName of the given type.
    download: function(bytes, fileName, type) {
      var link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([bytes], {type: type}));
      link.download = fileName;
      document.body.appendChild(link);
      link.click();
      link.remove();
      // The download has its own copy long before this.
      setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
    },

    handleKeyDown: function(event) {
      if (event.isComposing || event.key === 'Dead' || event.key === 'Process') return;
      if (vvPage.isFieldTyping(event) || vvPage.isControlKey(event)) return;
      // Tab moves the focus through the page's controls.
      if (event.key === 'Tab') return;
      if (vvPage.isFullscreenToggle(event)) {
        if (!event.repeat) vvPage.toggleFullscreen();
        event.preventDefault();
        return;
      }
      if (vvPage.isProgramKey(event)) event.preventDefault();
      vvPage.pushKey(event.key, vvPage.modifiers(event));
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

    handleTouchStart: function(event) {
      var touch = event.touches.length === 1 && vvPage.isOnPicture(event.target) ?
          event.touches[0] : null;
      vvPage.touchStart = touch && {x: touch.clientX, y: touch.clientY};
    },

    // Whether an event happened on the picture (or the black around it), not on the toolbar,
    // the key table, a note or the prompt's field, which take their own taps and clicks.
    isOnPicture: function(target) {
      return target === Module.canvas || target === document.body ||
          target === document.documentElement;
    },

    // A tap: Space (pause, resume), or at the prompt the on-screen keyboard. The browser's
    // own follow-up (a click that would move the focus to the canvas) is cancelled.
    handleTouchEnd: function(event) {
      var start = vvPage.touchStart;
      vvPage.touchStart = null;
      var touch = event.changedTouches[0];
      if (!start || event.touches.length !== 0 ||
          Math.abs(touch.clientX - start.x) > vvPage.tapSlop ||
          Math.abs(touch.clientY - start.y) > vvPage.tapSlop) {
        return;
      }
      event.preventDefault();
      if (vvPage.prompting) {
        vvPage.field.focus();
      } else {
        vvPage.pushKey(' ', 0);
      }
    },

    // The field's text changed: what went from its end becomes Backspaces and what came
    // after them the typed characters, as the prompt would have had them from key-downs.
    handleFieldInput: function() {
      var before = Array.from(vvPage.fieldText);
      var after = Array.from(vvPage.field.value);
      var same = 0;
      while (same < before.length && same < after.length && before[same] === after[same]) {
        ++same;
      }
      for (var i = same; i < before.length; ++i) vvPage.pushKey('Backspace', 0);
      for (var j = same; j < after.length; ++j) vvPage.pushKey(after[j], 0);
      vvPage.fieldText = vvPage.field.value;
    },

    handleFieldSubmit: function(event) {
      event.preventDefault();
      vvPage.field.value = '';
      vvPage.fieldText = '';
      vvPage.pushKey('Enter', 0);
    },

    // The prompt's field, for the on-screen keyboard: numeric, and invisible (page.css),
    // since the canvas shows the line being typed.
    makeField: function() {
      var form = document.createElement('form');
      form.id = 'dist1-form';
      var field = document.createElement('input');
      field.type = 'text';
      field.id = 'dist1-field';
      field.setAttribute('inputmode', 'numeric');
      field.setAttribute('enterkeyhint', 'go');
      field.setAttribute('autocomplete', 'off');
      field.setAttribute('aria-label', 'Dist1');
      field.spellcheck = false;
      field.tabIndex = -1;  // reached by a tap on the canvas, not by Tab
      form.appendChild(field);
      document.body.appendChild(form);
      vvPage.addListener(field, 'input', vvPage.handleFieldInput);
      vvPage.addListener(form, 'submit', vvPage.handleFieldSubmit);
      vvPage.field = field;
    },
  },

  vv_page_screen_size__deps: ['$vvPage'],
  vv_page_screen_size: function(widthOut, heightOut) {
    HEAP32[widthOut >> 2] = screen.width;
    HEAP32[heightOut >> 2] = screen.height;
  },

  vv_page_set_keys__deps: ['$vvPage'],
  vv_page_set_keys: function(alt, ctrl, meta, altGraph, fullscreenKey, fullscreenModifiers,
      keyCapacity) {
    vvPage.bits = {alt: alt, ctrl: ctrl, meta: meta, altGraph: altGraph};
    vvPage.fullscreenKey = UTF8ToString(fullscreenKey);
    vvPage.fullscreenModifiers = fullscreenModifiers;
    vvPage.keyCapacity = keyCapacity;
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
    vvPage.addListener(document, 'keydown', vvPage.handleKeyDown);
    vvPage.addListener(document, 'touchstart', vvPage.handleTouchStart, {passive: true});
    vvPage.addListener(document, 'touchend', vvPage.handleTouchEnd, {passive: false});
    vvPage.addListener(document, 'visibilitychange', vvPage.handleVisibilityChange);
    vvPage.makeField();
    vvPage.measureFramePeriod();
    canvas.focus();
    return 1;
  },

  vv_page_close__deps: ['$vvPage', '$vvToolbar'],
  vv_page_close: function() {
    if (vvPage.promptCard) vvPage.promptCard.close();
    vvPage.showSineFit(null);
    vvToolbar.close();
    vvPage.listeners.forEach(function(entry) {
      entry[0].removeEventListener(entry[1], entry[2], entry[3]);
    });
    vvPage.listeners = [];
    if (vvPage.field) vvPage.field.form.remove();
    vvPage.field = null;
    vvPage.prompting = false;
    vvPage.keys = [];
    vvPage.image = null;
    vvPage.wakeOnKey = null;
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

  // Takes the oldest key-down event: writes its key value as UTF-8 into keyOut (keySize
  // bytes) and returns its modifier bits; -1 when there is none. For the slider's request,
  // *isDist1RequestOut is 1 and *dist1Out the Dist1 asked for.
  vv_page_take_key__deps: ['$vvPage'],
  vv_page_take_key: function(keyOut, keySize, isDist1RequestOut, dist1Out) {
    var event = vvPage.keys.shift();
    if (!event) return -1;
    if (vvPage.keys.length === 0 && vvPage.onKeysTaken) vvPage.onKeysTaken();
    var request = event.dist1 !== undefined;
    HEAP32[isDist1RequestOut >> 2] = request ? 1 : 0;
    HEAP32[dist1Out >> 2] = request ? event.dist1 : 0;
    stringToUTF8(event.key, keyOut, keySize);
    return event.modifiers;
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
  vv_page_wait_key__deps: ['$vvPage'],
  vv_page_wait_key: function(ms) {
    Asyncify.handleSleep(function(wakeUp) {
      var timer = null;
      if (ms >= 0 && document.hidden) {
        vvPage.wakeOnShown = done;
      } else if (ms >= 0) {
        timer = setTimeout(done, ms);
      }
      vvPage.wakeOnKey = done;
      function done() {
        clearTimeout(timer);
        vvPage.wakeOnKey = null;
        vvPage.wakeOnShown = null;
        wakeUp();
      }
    });
  },

  // The title says the run status; the address gets dist1=<Dist1>, the other keys kept; the
  // toolbar shows Dist1 and whether the run is paused.
  vv_page_show_status__deps: ['$vvToolbar'],
  vv_page_show_status: function(title, dist1, paused) {
    vvToolbar.setStatus(dist1, paused !== 0);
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

  // The program waits at the prompt (1), or no longer (0): then the on-screen keyboard goes.
  vv_page_prompting__deps: ['$vvPage', '$vvToolbar'],
  vv_page_prompting: function(prompting) {
    vvPage.prompting = prompting !== 0;
    vvToolbar.setPrompting(vvPage.prompting);
    if (!vvPage.prompting && vvPage.promptCard) vvPage.promptCard.show(false);
    if (vvPage.prompting || !vvPage.field) return;
    if (document.activeElement === vvPage.field) Module.canvas.focus();
    vvPage.field.value = '';
    vvPage.fieldText = '';
  },

  // Offers size bytes at `bytes` in the program's memory as the download fileName.
  vv_page_download__deps: ['$vvPage'],
  vv_page_download: function(bytes, size, fileName) {
    vvPage.download(HEAPU8.slice(bytes, bytes + size), UTF8ToString(fileName), 'image/png');
  },

  vv_page_program_ended: function(status) {
    if (Module.onProgramEnd) Module.onProgramEnd(status);
  },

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
