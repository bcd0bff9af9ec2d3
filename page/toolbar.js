// The page's toolbar and its key table, linked in as an Emscripten JS library beside
// web/canvas_backend.js and web/page_input.js: the controls a user finds without reading the manual. The program
// describes them from its key table (web/page_controls.cpp) before the canvas opens, each
// with its role: a button hands the program the key value of its key, as a key-down event
// would, or does what the page does itself (fit, full screen, share). The slider asks the
// program for the Dist1 it lands on and follows where the program says Dist1 stands; at the
// prompt, it and the Dist1 buttons set the prompt card's field (prompt_card.js) instead.
//
// The toolbar sits below the canvas, which is fitted into the room above it, so that it
// never covers the composition. While the run goes on and a mouse rests, it fades out after
// a while, as a video player's controls do, and comes back on a move, a tap or the keyboard's
// focus; while paused, at the prompt, with the key table open, and on a touch screen it
// stays. Nothing of it is ever drawn into the canvas.

mergeInto(LibraryManager.library, {
  $vvToolbar__deps: ['$vvPage', '$vvInput', '$vvShare', '$vvIcons', '$vvCrank'],
  $vvToolbar: {
    controls: [],      // the buttons as the program describes them, then with their elements
    slider: null,      // the Dist1 slider's description, then its input
    element: null,     // the toolbar
    card: null,        // the prompt card (prompt_card.js), once the program has asked
    output: null,      // the slider's value, as text
    resizeObserver: null,

    // What the run does as the program last said.
    status: {dist1: 0, paused: false},
    prompting: false,
    keysShown: false,
    sliding: false,    // a pointer drags the slider
    pointerOver: false,
    restTimer: null,

    // How long a mouse rests before the toolbar fades out while the run goes on (a page may
    // set another in Module.toolbarRestMs, as the browser tests do to save their time).
    restMs: 3000,
    // A wheel's notch in CSS pixels; a single event of at least half of one is a notch (wheels
    // send 53 to 120), a touchpad's small ones add up.
    wheelNotch: 100,
    wheelTravel: 0,

    // An element of the page with its attributes and text.
    make: function(tag, attributes, text) {
      var element = document.createElement(tag);
      Object.keys(attributes).forEach(function(name) {
        element.setAttribute(name, attributes[name]);
      });
      if (text !== undefined) element.textContent = text;
      return element;
    },

    // The Dist1 step of a key, as the program tells the slider's keys; 0 for any other key.
    dist1StepOf: function(key) {
      var found = vvToolbar.slider && vvToolbar.slider.stepKeys.find(function(stepKey) {
        return stepKey.key === key;
      });
      return found ? found.step : 0;
    },

    // The slider stands where the program says Dist1 is, unless a pointer drags it, the
    // program has yet to take the request its move made, or the prompt card's field sets it.
    showDist1: function() {
      var input = vvToolbar.slider && vvToolbar.slider.input;
      if (!input) return;
      if (!vvToolbar.sliding && !vvInput.hasDist1Request() && !vvToolbar.prompting) {
        input.value = String(vvToolbar.status.dist1);
      }
      vvToolbar.output.textContent = input.value;
    },

    // The slider moved: the program is asked for the Dist1 it stands at, once; keys and
    // requests handed over before it count with it.
    handleSliderInput: function() {
      var input = vvToolbar.slider.input;
      if (vvToolbar.prompting && vvToolbar.card) {
        // At the prompt the slider sets the prompt card's value.
        vvToolbar.card.set(input.value);
      } else {
        vvInput.pushKey('', 0, Number(input.value));
      }
      vvToolbar.output.textContent = input.value;
    },

    // The prompt card (null: none any more), whose field the Dist1 controls set at the prompt.
    useCard: function(card) {
      vvToolbar.card = card;
      if (vvToolbar.element) vvToolbar.enable();
    },

    // The slider shows `value`, set elsewhere (the prompt card's field).
    showSliderAt: function(value) {
      var input = vvToolbar.slider.input;
      if (!input) return;
      input.value = value;
      vvToolbar.output.textContent = input.value;
    },

    // What a button does, by the role the program gives it.
    roles: {
      key: function(control) {
        // At the prompt a Dist1 button steps the prompt card's value.
        var step = vvToolbar.dist1StepOf(control.domKey);
        if (vvToolbar.prompting && vvToolbar.card && step !== 0) {
          vvToolbar.card.step(step);
        } else {
          vvInput.pushKey(control.domKey, 0);
        }
      },
      fit: function() { vvPage.toggleFit(); },
      fullscreen: function() { vvPage.toggleFullscreen(); },
      share: function() { vvShare.share(); },
    },

    // A button was used: its key goes to the program, or the page does what its key does.
    use: function(control, event) {
      vvToolbar.roles[control.role](control);
      // Clicked or tapped, the button keeps no focus: Space and the arrows act on the run.
      if (event.detail > 0) vvToolbar.giveFocusBack();
    },

    giveFocusBack: function() {
      if (vvToolbar.element && vvToolbar.element.contains(document.activeElement)) {
        Module.canvas.focus({preventScroll: true});
      }
    },

    makeButton: function(control) {
      var button = vvToolbar.make('button', {type: 'button', id: 'vv-' + control.id});
      button.appendChild(vvIcons.svg(control.id));
      vvPage.addListener(button, 'mousedown', function(event) { event.preventDefault(); });
      vvPage.addListener(button, 'click', function(event) { vvToolbar.use(control, event); });
      control.button = button;
      vvToolbar.nameButton(control, false);
      return button;
    },

    // A button's name and tooltip: its name and the keys that do the same.
    nameButton: function(control, paused) {
      var name = paused && control.pausedName ? control.pausedName : control.name;
      var button = control.button;
      if (button.getAttribute('aria-label') === name) return;
      button.setAttribute('aria-label', name);
      button.title = control.keys ? name + ' (' + control.keys + ')' : name;
      if (control.pausedName) button.replaceChild(
          vvIcons.svg(paused ? 'resume' : control.id), button.firstChild);
    },

    // A slider with its label and its value as text: its id, name and keys (for the
    // tooltip), its class, its range and value, what a move does, and `held`, told true while
    // a pointer drags it and false once let go (when the keys go back to the run).
    makeRange: function(id, name, keys, className, range, text, onInput, held) {
      var group = vvToolbar.make('div', {class: className});
      var label = vvToolbar.make('label', {for: id}, name);
      var input = vvToolbar.make('input', Object.assign({type: 'range', id: id,
        title: name + ' (' + keys + ')'}, range));
      // The slider says its value itself.
      var output = vvToolbar.make('output', {for: id, 'aria-hidden': 'true'}, text);
      vvPage.addListener(input, 'input', onInput);
      vvPage.addListener(input, 'pointerdown', function() { held(true); });
      ['pointerup', 'pointercancel'].forEach(function(type) {
        vvPage.addListener(input, type, function() {
          held(false);
          vvToolbar.giveFocusBack();
        });
      });
      group.appendChild(label);
      group.appendChild(input);
      group.appendChild(output);
      return {group: group, input: input, output: output};
    },

    makeSlider: function() {
      var slider = vvToolbar.slider;
      var made = vvToolbar.makeRange('vv-dist1', slider.name, slider.keys, 'vv-dist1',
        {min: slider.min, max: slider.max, step: 1, value: vvToolbar.status.dist1},
        String(vvToolbar.status.dist1), vvToolbar.handleSliderInput, function(held) {
          vvToolbar.sliding = held;
          if (!held) vvToolbar.showDist1();
        });
      slider.input = made.input;
      vvToolbar.output = made.output;
      return made.group;
    },

    // The toolbar in groups that wrap as wholes on a narrow screen: Dist1 (its buttons
    // beside the slider), the run's pace and frames, the crank, then the picture and the
    // page.
    groupOf: {'dist1-down': 0, 'dist1-up': 0, 'pause': 1, 'step-back': 1, 'step': 1,
      'slower': 1, 'faster': 1},

    open: function(name) {
      var bar = vvToolbar.make('div', {id: 'toolbar', role: 'toolbar', 'aria-label': name});
      var groups = [0, 1, 2, 3].map(function() {
        return bar.appendChild(vvToolbar.make('div', {class: 'vv-group'}));
      });
      vvToolbar.controls.forEach(function(control) {
        var group = groups[control.id in vvToolbar.groupOf ? vvToolbar.groupOf[control.id] : 3];
        group.appendChild(vvToolbar.makeButton(control));
        if (control.id === 'dist1-down') group.appendChild(vvToolbar.makeSlider());
      });
      if (vvCrank.description) groups[2].appendChild(vvCrank.make());
      Module.canvas.parentNode.appendChild(bar);
      vvToolbar.element = bar;
      vvInput.whenKeysTaken(vvToolbar.showDist1);

      vvPage.addListener(bar, 'mouseenter', function() { vvToolbar.pointerOver = true; });
      vvPage.addListener(bar, 'mouseleave', function() {
        vvToolbar.pointerOver = false;
        vvToolbar.wake();
      });
      vvPage.addListener(bar, 'focusin', vvToolbar.wake);
      vvPage.addListener(bar, 'focusout', vvToolbar.wake);
      vvPage.addListener(document, 'pointermove', vvToolbar.wake, {passive: true});
      vvPage.addListener(document, 'pointerdown', vvToolbar.wake, {passive: true});
      vvPage.addListener(document, 'click', vvToolbar.handleClick);
      vvPage.addListener(document, 'wheel', vvToolbar.handleWheel, {passive: false});
      // The canvas is fitted into the room the toolbar leaves, whose height changes as the
      // toolbar wraps.
      var reserve = function() {
        var height = vvToolbar.element ? vvToolbar.element.offsetHeight : 0;
        document.documentElement.style.setProperty('--toolbar-height', height + 'px');
        vvPage.reserveBottom(height);
      };
      vvToolbar.resizeObserver = new ResizeObserver(reserve);
      vvToolbar.resizeObserver.observe(bar);
      // At once too, so that the canvas is first shown in its room and moves no more.
      reserve();
      vvToolbar.enable();
      vvToolbar.wake();
    },

    close: function() {
      clearTimeout(vvToolbar.restTimer);
      if (vvToolbar.resizeObserver) vvToolbar.resizeObserver.disconnect();
      vvToolbar.resizeObserver = null;
      if (vvToolbar.element) vvToolbar.element.remove();
      vvToolbar.element = null;
      vvInput.whenKeysTaken(null);
      vvPage.reserveBottom(0);
      document.documentElement.style.removeProperty('--toolbar-height');
    },

    // At the prompt only the page's own buttons work, and the Dist1 ones, which set the
    // prompt card's value: the others' keys would be typed.
    enable: function() {
      var atPrompt = function(control) {
        return control.atPrompt || (vvToolbar.card !== null &&
            vvToolbar.dist1StepOf(control.domKey) !== 0);
      };
      vvToolbar.controls.forEach(function(control) {
        control.button.disabled = vvToolbar.prompting && !atPrompt(control);
      });
      vvToolbar.slider.input.disabled = vvToolbar.prompting && vvToolbar.card === null;
      if (vvCrank.description && vvCrank.description.input) {
        vvCrank.description.input.disabled = vvToolbar.prompting;
      }
    },

    setPrompting: function(prompting) {
      vvToolbar.prompting = prompting;
      if (!vvToolbar.element) return;
      vvToolbar.enable();
      vvToolbar.wake();
    },

    setStatus: function(dist1, paused) {
      vvToolbar.status = {dist1: dist1, paused: paused};
      if (!vvToolbar.element) return;
      vvToolbar.controls.forEach(function(control) { vvToolbar.nameButton(control, paused); });
      vvToolbar.showDist1();
      vvToolbar.wake();
    },

    // The button `id` shows pressed, or not, as what it shows does.
    showPressed: function(id, shown) {
      var control = vvToolbar.controls.find(function(control) { return control.id === id; });
      if (control && control.button) {
        control.button.setAttribute('aria-pressed', shown ? 'true' : 'false');
      }
    },

    // The key table (key_table.js) shows, or no more: the toolbar stays meanwhile.
    keysShownAre: function(shown) {
      vvToolbar.keysShown = shown;
      vvToolbar.showPressed('keys', shown);
      vvToolbar.wake();
    },

    // Whether the toolbar may fade out now.
    mayRest: function() {
      return vvToolbar.element !== null && !vvToolbar.status.paused && !vvToolbar.prompting &&
          !vvToolbar.keysShown && !vvToolbar.pointerOver && !vvToolbar.sliding &&
          !vvToolbar.element.contains(document.activeElement) &&
          matchMedia('(hover: hover) and (pointer: fine)').matches;
    },

    // Shows the toolbar, and fades it out once the pointer has rested, if it may then.
    wake: function() {
      var bar = vvToolbar.element;
      if (!bar) return;
      bar.classList.remove('resting');
      clearTimeout(vvToolbar.restTimer);
      vvToolbar.restTimer = null;
      if (!vvToolbar.mayRest()) return;
      vvToolbar.restTimer = setTimeout(function() {
        vvToolbar.restTimer = null;
        if (vvToolbar.mayRest()) bar.classList.add('resting');
      }, Module.toolbarRestMs || vvToolbar.restMs);
    },

    // A left click on the black around the picture is Space, as its key table row says (a
    // tap is, too); on the canvas the press was the pointer's, which the program takes.
    handleClick: function(event) {
      if (event.button !== 0 || vvToolbar.prompting || !vvInput.isOnPicture(event.target) ||
          event.target === Module.canvas) {
        return;
      }
      vvInput.pushKey(' ', 0);
    },

    // The wheel over the picture moves Dist1 one a notch, away from you up.
    handleWheel: function(event) {
      if (event.ctrlKey || !vvInput.isOnPicture(event.target)) return;
      event.preventDefault();
      if (vvToolbar.prompting) return;
      var pixels = event.deltaMode === 0 ? event.deltaY :
          event.deltaMode === 1 ? event.deltaY * vvToolbar.wheelNotch / 3 :
                                  event.deltaY * vvToolbar.wheelNotch;
      var notch = vvToolbar.wheelNotch;
      if (Math.abs(pixels) >= notch / 2 && Math.abs(pixels) < notch) {
        pixels = Math.sign(pixels) * notch;
      }
      vvToolbar.wheelTravel += pixels;
      var up = vvToolbar.slider.stepKeys.find(function(key) { return key.step === 1; });
      var down = vvToolbar.slider.stepKeys.find(function(key) { return key.step === -1; });
      while (Math.abs(vvToolbar.wheelTravel) >= notch) {
        var away = vvToolbar.wheelTravel < 0;
        vvInput.pushKey(away ? up.key : down.key, 0);
        vvToolbar.wheelTravel += away ? notch : -notch;
      }
    },
  },

  vv_page_toolbar_add_control__deps: ['$vvToolbar'],
  vv_page_toolbar_add_control: function(id, name, pausedName, keys, role, domKey, atPrompt) {
    vvToolbar.controls.push({id: UTF8ToString(id), name: UTF8ToString(name),
      pausedName: UTF8ToString(pausedName), keys: UTF8ToString(keys), role: UTF8ToString(role),
      domKey: UTF8ToString(domKey), atPrompt: atPrompt !== 0, button: null});
  },

  vv_page_toolbar_set_slider__deps: ['$vvToolbar'],
  vv_page_toolbar_set_slider: function(name, keys, min, max) {
    vvToolbar.slider = {name: UTF8ToString(name), keys: UTF8ToString(keys), min: min, max: max,
      stepKeys: [], input: null};
  },

  vv_page_toolbar_add_step_key__deps: ['$vvToolbar'],
  vv_page_toolbar_add_step_key: function(step, domKey) {
    vvToolbar.slider.stepKeys.push({step: step, key: UTF8ToString(domKey)});
  },

  // A control named as a panel over the picture shows pressed while the panel shows.
  vv_page_toolbar_pressed__deps: ['$vvToolbar'],
  vv_page_toolbar_pressed: function(id, pressed) {
    vvToolbar.showPressed(UTF8ToString(id), pressed !== 0);
  },

  vv_page_toolbar_open__deps: ['$vvToolbar'],
  vv_page_toolbar_open: function(name) { vvToolbar.open(UTF8ToString(name)); },

  vv_page_toolbar_close__deps: ['$vvToolbar'],
  vv_page_toolbar_close: function() { vvToolbar.close(); },

  // The run's Dist1 and whether it is paused, as the program last said.
  vv_page_toolbar_status__deps: ['$vvToolbar'],
  vv_page_toolbar_status: function(dist1, paused) { vvToolbar.setStatus(dist1, paused !== 0); },

  // The program waits at the prompt (1), or no longer (0).
  vv_page_toolbar_prompting__deps: ['$vvToolbar'],
  vv_page_toolbar_prompting: function(prompting) { vvToolbar.setPrompting(prompting !== 0); },

});
