// The page's input for the browser backend (web/canvas_backend.cpp), linked in as an
// Emscripten JS library beside canvas_backend.js: the keyboard, taps, the prompt's field and
// the keys (and the slider's requests) handed to the program. The page's own controls hand
// keys through pushKey; the prompt card lends its field with useField. The program tells the
// prompt's line as it stands after each edit, and the field shows it.

mergeInto(LibraryManager.library, {
  // The key-down events (and the slider's requests) not yet taken by the program (at most
  // keyCapacity, as the program tells; later ones are dropped, as the program's own key queue
  // does), the wake-up of a wait for keys, whether the program waits at the prompt, and the
  // prompt's field.
  $vvInput__deps: ['$vvPage'],
  $vvInput: {
    keys: [],
    keyCapacity: 0,
    wakeOnKey: null,
    keysTaken: null,   // told when the program has taken every key handed to it
    prompting: false,
    ownField: null,    // the on-screen keyboard's input field, while the canvas is open
    field: null,       // the prompt's field: the own one, or the one lent (the prompt card's)
    fieldText: '',     // the program's line as the keys handed over leave it
    sending: false,    // the field's typing is being handed over as keys
    touchStart: null,  // where the finger of a possible tap went down

    // A tap that moved further than this (CSS pixels) is a swipe, not a tap.
    tapSlop: 16,

    // The program's bits for the modifiers, and the key that switches full screen, as the
    // program tells them before the canvas opens (vv_page_set_keys).
    bits: {alt: 0, ctrl: 0, meta: 0, altGraph: 0},
    fullscreenKey: '',
    fullscreenModifiers: 0,

    modifiers: function(event) {
      var bits = vvInput.bits;
      return (event.altKey ? bits.alt : 0) | (event.ctrlKey ? bits.ctrl : 0) |
          (event.metaKey ? bits.meta : 0) |
          (event.getModifierState && event.getModifierState('AltGraph') ? bits.altGraph : 0);
    },

    isFullscreenToggle: function(event) {
      return event.key === vvInput.fullscreenKey &&
          (vvInput.modifiers(event) & vvInput.fullscreenModifiers) === vvInput.fullscreenModifiers;
    },

    // Keys the browser would otherwise act on (scrolling, going back)
    // belong to the program; shortcuts and the browser's own function keys (reload, full
    // screen, developer tools) stay the browser's.
    isProgramKey: function(
        event) { return !event.ctrlKey && !event.metaKey && !/^F(5|11|12)$/.test(event.key); },

    // Typing into the prompt's field (characters, Backspace, Enter) reaches the program as
    // the field's input, which on-screen keyboards give without usable key-down events.
    isFieldTyping: function(event) {
      return event.target === vvInput.field && !event.ctrlKey && !event.metaKey &&
          !event.altKey &&
          (event.key === 'Backspace' || event.key === 'Enter' ||
           !/^[A-Z][A-Za-z0-9]+$/.test(event.key));
    },

    // What the pointer on the canvas and the crank slider hand the program, by the number
    // vv_page_take_key writes for it (as web/canvas_backend.cpp reads it).
    events: {press: 1, move: 2, release: 3, crank: 4},
    // How far from a point of the linkage a press may land and take hold of it, in CSS pixels:
    // a mouse's, the program's 8 picture pixels; a finger's, about its width.
    mouseReach: 0,
    fingerReachCss: 36,
    pointerHeld: null,  // the pointer that pressed on the canvas, while it is down

    // Hands the program the pointer's or the crank slider's `event` (events.press, ...):
    // a move right after a move, or a step after a step, takes its place.
    pushEvent: function(event, a, b, reach) {
      var last = vvInput.keys[vvInput.keys.length - 1];
      var replaces = last && last.event === event &&
          (event === vvInput.events.move || event === vvInput.events.crank);
      var pushed = {key: '', modifiers: 0, event: event, a: a, b: b || 0, reach: reach || 0};
      if (replaces) {
        vvInput.keys[vvInput.keys.length - 1] = pushed;
      } else if (vvInput.keys.length < vvInput.keyCapacity) {
        vvInput.keys.push(pushed);
      }
      if (vvInput.wakeOnKey) vvInput.wakeOnKey();
    },

    // The picture pixel under a pointer event, however the canvas is scaled.
    picturePixel: function(event) {
      var canvas = Module.canvas;
      var box = canvas.getBoundingClientRect();
      return {x: Math.floor((event.clientX - box.left) * canvas.width / box.width),
        y: Math.floor((event.clientY - box.top) * canvas.height / box.height)};
    },

    // A press on the canvas, with the mouse's left button or a finger: the program takes hold
    // of the point of the linkage under it, or takes it as a click. The canvas keeps the
    // pointer until it is let go, and a finger's drag there moves no page (page.css).
    handlePointerDown: function(event) {
      if (vvInput.prompting || event.button !== 0 || vvInput.pointerHeld !== null) return;
      vvInput.pointerHeld = event.pointerId;
      if (Module.canvas.setPointerCapture) Module.canvas.setPointerCapture(event.pointerId);
      var at = vvInput.picturePixel(event);
      var scale = vvPage.pictureScale || 1;
      var reach = event.pointerType === 'mouse' ? vvInput.mouseReach :
          Math.max(vvInput.mouseReach, Math.round(vvInput.fingerReachCss / scale));
      vvInput.pushEvent(vvInput.events.press, at.x, at.y, reach);
      event.preventDefault();
    },

    handlePointerMove: function(event) {
      if (vvInput.prompting) return;
      if (vvInput.pointerHeld !== null && event.pointerId !== vvInput.pointerHeld) return;
      if (vvInput.pointerHeld === null && event.pointerType !== 'mouse') return;
      var at = vvInput.picturePixel(event);
      vvInput.pushEvent(vvInput.events.move, at.x, at.y);
    },

    handlePointerUp: function(event) {
      if (event.pointerId !== vvInput.pointerHeld) return;
      vvInput.pointerHeld = null;
      var at = vvInput.picturePixel(event);
      vvInput.pushEvent(vvInput.events.release, at.x, at.y);
    },

    // The program shows the pointer as it is over the picture: a hand over a point it can
    // take hold of, a closed one while it drags.
    showPointer: function(shape) {
      Module.canvas.style.cursor = ['', 'grab', 'grabbing'][shape] || '';
    },

    // Hands the program a key-down event's key value and modifier bits, or (with `dist1`)
    // the slider's request for that Dist1.
    pushKey: function(key, modifiers, dist1) {
      var last = vvInput.keys[vvInput.keys.length - 1];
      if (dist1 !== undefined && last && last.dist1 !== undefined) {
        last.dist1 = dist1;  // the program has yet to take the one before: it asks once
      } else if (vvInput.keys.length < vvInput.keyCapacity) {
        vvInput.keys.push({key: key, modifiers: modifiers, dist1: dist1});
      }
      if (vvInput.wakeOnKey) vvInput.wakeOnKey();
    },

    // Whether the program has yet to take a request for Dist1.
    hasDist1Request: function() {
      return vvInput.keys.some(function(event) { return event.dist1 !== undefined; });
    },

    // `wake` is told when a key arrives (null: nothing is).
    whenKey: function(wake) { vvInput.wakeOnKey = wake; },

    // `told` is told whenever the program has taken every key handed to it (null: nothing is).
    whenKeysTaken: function(told) { vvInput.keysTaken = told; },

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

    handleKeyDown: function(event) {
      if (event.isComposing || event.key === 'Dead' || event.key === 'Process') return;
      if (vvInput.isFieldTyping(event) || vvInput.isControlKey(event)) return;
      // Tab moves the focus through the page's controls.
      if (event.key === 'Tab') return;
      if (vvInput.isFullscreenToggle(event)) {
        if (!event.repeat) vvPage.toggleFullscreen();
        event.preventDefault();
        return;
      }
      if (vvInput.isProgramKey(event)) event.preventDefault();
      vvInput.pushKey(event.key, vvInput.modifiers(event));
    },

    handleTouchStart: function(event) {
      var touch = event.touches.length === 1 && vvInput.isOnPicture(event.target) ?
          event.touches[0] : null;
      vvInput.touchStart = touch && {x: touch.clientX, y: touch.clientY};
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
      var start = vvInput.touchStart;
      vvInput.touchStart = null;
      var touch = event.changedTouches[0];
      if (!start || event.touches.length !== 0 ||
          Math.abs(touch.clientX - start.x) > vvInput.tapSlop ||
          Math.abs(touch.clientY - start.y) > vvInput.tapSlop) {
        return;
      }
      event.preventDefault();
      if (vvInput.prompting) {
        vvInput.field.focus();
      } else if (event.target !== Module.canvas) {
        // On the canvas, the finger's press was the pointer's, which the program takes as a
        // click or a drag.
        vvInput.pushKey(' ', 0);
      }
    },

    // The field's text changed: what went from its end becomes Backspaces and what came
    // after them the typed characters, as the prompt would have had them from key-downs.
    fieldTyped: function() {
      var before = Array.from(vvInput.fieldText);
      var after = Array.from(vvInput.field.value);
      var same = 0;
      while (same < before.length && same < after.length && before[same] === after[same]) {
        ++same;
      }
      // The program takes them as they come and tells its line: the field is the line already.
      vvInput.sending = true;
      for (var i = same; i < before.length; ++i) vvInput.pushKey('Backspace', 0);
      for (var j = same; j < after.length; ++j) vvInput.pushKey(after[j], 0);
      vvInput.sending = false;
      vvInput.fieldText = vvInput.field.value;
    },

    // Start, or Enter in a lent field: what the field holds reaches the program, then Enter.
    // The field keeps it, to be shown with the program's answer if it is refused.
    endLine: function() {
      vvInput.fieldTyped();
      vvInput.pushKey('Enter', 0);
    },

    handleFieldSubmit: function(event) {
      event.preventDefault();
      vvInput.field.value = '';
      vvInput.fieldText = '';
      vvInput.pushKey('Enter', 0);
    },

    // The prompt's field is `field` (the prompt card's) while it shows, or (null) the own one.
    useField: function(field) {
      var own = vvInput.ownField;
      var lent = vvInput.field !== own;
      vvInput.field = field || own;
      if (!field && lent) vvInput.fieldText = '';
      // While another field is the prompt's, the own one is out of the page (and of what a
      // screen reader reads): one field named Dist1.
      if (own) own.form.hidden = !!field;
    },

    // The program's line as it stands after an edit; the field shows it once the program has
    // taken every key handed over (until then the line is one the field has passed).
    showLine: function(line) {
      var field = vvInput.field;
      if (!field || vvInput.sending || vvInput.keys.length > 0) return;
      if (field.value !== line) field.value = line;
      vvInput.fieldText = line;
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
      Module.canvas.parentNode.appendChild(form);
      vvPage.addListener(field, 'input', vvInput.fieldTyped);
      vvPage.addListener(form, 'submit', vvInput.handleFieldSubmit);
      vvInput.ownField = vvInput.field = field;
    },
  },

  vv_page_set_keys__deps: ['$vvInput'],
  vv_page_set_keys: function(alt, ctrl, meta, altGraph, fullscreenKey, fullscreenModifiers,
      keyCapacity, mouseReach) {
    vvInput.mouseReach = mouseReach;
    vvInput.bits = {alt: alt, ctrl: ctrl, meta: meta, altGraph: altGraph};
    vvInput.fullscreenKey = UTF8ToString(fullscreenKey);
    vvInput.fullscreenModifiers = fullscreenModifiers;
    vvInput.keyCapacity = keyCapacity;
  },

  // Starts taking keys and taps, once the canvas is open.
  vv_page_input_open__deps: ['$vvInput', '$vvPage'],
  vv_page_input_open: function() {
    vvPage.addListener(document, 'keydown', vvInput.handleKeyDown);
    vvPage.addListener(document, 'touchstart', vvInput.handleTouchStart, {passive: true});
    vvPage.addListener(document, 'touchend', vvInput.handleTouchEnd, {passive: false});
    vvPage.addListener(Module.canvas, 'pointerdown', vvInput.handlePointerDown);
    vvPage.addListener(document, 'pointermove', vvInput.handlePointerMove, {passive: true});
    ['pointerup', 'pointercancel'].forEach(function(type) {
      vvPage.addListener(document, type, vvInput.handlePointerUp);
    });
    vvInput.makeField();
  },

  vv_page_input_close__deps: ['$vvInput'],
  vv_page_input_close: function() {
    if (vvInput.ownField) vvInput.ownField.form.remove();
    vvInput.ownField = vvInput.field = null;
    vvInput.prompting = false;
    vvInput.keys = [];
    vvInput.wakeOnKey = null;
    vvInput.pointerHeld = null;
  },

  // Takes the oldest key-down event: writes its key value as UTF-8 into keyOut (keySize
  // bytes) and returns its modifier bits; -1 when there is none. For the slider's request,
  // *isDist1RequestOut is 1 and *dist1Out the Dist1 asked for. For the pointer's and the
  // crank slider's, pointerOut's four numbers say which (events) and where (x, y, a press's
  // reach in picture pixels) or which crank step; the first is 0 for any other.
  vv_page_take_key__deps: ['$vvInput'],
  vv_page_take_key: function(keyOut, keySize, isDist1RequestOut, dist1Out, pointerOut) {
    var event = vvInput.keys.shift();
    if (!event) return -1;
    if (vvInput.keys.length === 0 && vvInput.keysTaken) vvInput.keysTaken();
    var request = event.dist1 !== undefined;
    HEAP32[isDist1RequestOut >> 2] = request ? 1 : 0;
    HEAP32[dist1Out >> 2] = request ? event.dist1 : 0;
    var pointer = event.event !== undefined;
    HEAP32[pointerOut >> 2] = pointer ? event.event : 0;
    HEAP32[(pointerOut >> 2) + 1] = pointer ? event.a : 0;
    HEAP32[(pointerOut >> 2) + 2] = pointer ? event.b : 0;
    HEAP32[(pointerOut >> 2) + 3] = pointer ? event.reach : 0;
    stringToUTF8(event.key, keyOut, keySize);
    return event.modifiers;
  },

  // The program waits at the prompt (1), or no longer (0): then the on-screen keyboard goes.
  vv_page_input_prompting__deps: ['$vvInput'],
  vv_page_input_prompting: function(prompting) {
    vvInput.prompting = prompting !== 0;
    var field = vvInput.ownField;
    if (vvInput.prompting || !field) return;
    if (document.activeElement === field) Module.canvas.focus();
    field.value = '';
    vvInput.fieldText = '';
  },

  // The program asks anew: its line is empty (the field may keep a refused value meanwhile).
  vv_page_input_new_line__deps: ['$vvInput'],
  vv_page_input_new_line: function() { vvInput.fieldText = ''; },

  // How the pointer shows over the canvas (PointerShape: 0 as usual, 1 a hand, 2 a closed one).
  vv_page_input_pointer__deps: ['$vvInput'],
  vv_page_input_pointer: function(shape) { vvInput.showPointer(shape); },

  // The prompt's line as the program's line editor has it after an edit.
  vv_page_input_line__deps: ['$vvInput'],
  vv_page_input_line: function(line) { vvInput.showLine(UTF8ToString(line)); },
});
