// The page's prompt card, linked in as an Emscripten JS library beside canvas_backend.js and
// toolbar.js: while the program asks for Dist1, the prompt's own words in readable type over
// the canvas, a number field, and Start. The toolbar's Dist1 slider and its -1/+1 buttons
// set the field meanwhile. Whatever the field holds reaches the program's own line editor
// as typed characters (the prompt's field of canvas_backend.js, whose typing becomes keys),
// and Start or Enter ends the line: the program checks the value, refuses it or starts, and a
// refusal comes back in its own words while the field keeps what was typed. Keys typed onto
// the canvas go to the program as ever and show in the field too. The canvas's own prompt
// stays exactly as the program draws it; the card is never drawn into the canvas.
//
// The page may set Module.addressSlip to why its address could not be run as given: the
// card says it at the first prompt, until the program refuses a value itself.

mergeInto(LibraryManager.library, {
  $vvCard__deps: ['$vvPage', '$vvToolbar'],
  $vvCard: {
    element: null,   // the card, once made
    words: null,     // the prompt's words
    reason: null,    // why the address or the last value was refused
    field: null,     // the number field, the prompt's field while the card shows
    hiddenField: null, // canvas_backend.js's own field, put back when the card goes
    // The line typed into the program has ended (Enter) while the field keeps it: the next
    // key typed onto the canvas starts the field anew.
    ended: false,
    asked: false,    // the program has asked before: a slip in the address is no more news

    make: function() {
      var make = vvToolbar.make;
      var card = make('div', {id: 'prompt-card', role: 'dialog',
        'aria-labelledby': 'prompt-card-words'});
      var words = make('p', {id: 'prompt-card-words'});
      var reason = make('p', {id: 'prompt-card-reason', role: 'alert'});
      // The program checks the value, not the browser.
      var form = make('form', {id: 'prompt-card-form', novalidate: ''});
      var slider = vvToolbar.slider;
      var field = make('input', {type: 'number', id: 'prompt-card-field', min: slider.min,
        max: slider.max, step: 1, autocomplete: 'off', enterkeyhint: 'go'});
      var label = make('label', {for: 'prompt-card-field'}, slider.name);
      var start = make('button', {type: 'submit'}, 'Start');
      form.appendChild(label);
      form.appendChild(field);
      form.appendChild(start);
      card.appendChild(words);
      card.appendChild(reason);
      card.appendChild(form);
      vvPage.addListener(field, 'input', vvCard.handleInput);
      vvPage.addListener(form, 'submit', vvCard.handleSubmit);
      vvPage.addListener(document, 'keydown', vvCard.handleCanvasKey);
      document.body.appendChild(card);
      vvCard.element = card;
      vvCard.words = words;
      vvCard.reason = reason;
      vvCard.field = field;
      vvPage.promptCard = vvCard;
    },

    // The program asks for Dist1 with `prompt`, after refusing a value for `refusal` (empty
    // the first time). A slip in the address is why the first prompt came, and that one's
    // alone.
    ask: function(prompt, refusal) {
      if (!vvCard.element) vvCard.make();
      vvCard.words.textContent = prompt.trim();
      var reason = refusal || (vvCard.asked ? '' : Module.addressSlip || '');
      vvCard.asked = true;
      vvCard.reason.textContent = reason;
      vvCard.reason.hidden = reason === '';
      vvCard.show(true);
      // The program's line is empty at each prompt; the field keeps a refused value.
      vvPage.fieldText = '';
      vvCard.ended = true;
    },

    // Shows the card, with its field as the prompt's, or hides it and gives canvas_backend.js
    // its own field back.
    show: function(shown) {
      var card = vvCard.element;
      if (!card) return;
      card.hidden = !shown;
      if (shown) {
        if (vvPage.field !== vvCard.field) vvCard.hiddenField = vvPage.field;
        vvPage.field = vvCard.field;
      } else {
        if (document.activeElement && card.contains(document.activeElement)) {
          Module.canvas.focus({preventScroll: true});
        }
        if (vvPage.field === vvCard.field) vvPage.field = vvCard.hiddenField;
        vvCard.field.value = '';
        vvPage.fieldText = '';
      }
    },

    // The program has ended: the card goes with the canvas's other controls.
    close: function() {
      vvCard.show(false);
      if (vvCard.element) vvCard.element.remove();
      vvCard.element = null;
      vvPage.promptCard = null;
    },

    // The field changed: the program's line follows it, and the slider shows a value in its
    // range.
    handleInput: function() {
      vvCard.ended = false;
      vvPage.handleFieldInput();
      var slider = vvToolbar.slider;
      var value = Number(vvCard.field.value);
      if (slider.input && vvCard.field.value !== '' && value >= slider.min &&
          value <= slider.max) {
        slider.input.value = vvCard.field.value;
        if (vvToolbar.output) vvToolbar.output.textContent = slider.input.value;
      }
    },

    // Start or Enter: the program gets what the field holds, typed, then Enter. The field
    // keeps it, to be shown with the program's answer if it is refused.
    handleSubmit: function(event) {
      event.preventDefault();
      vvPage.handleFieldInput();
      vvPage.fieldText = '';
      vvCard.ended = true;
      vvPage.pushKey('Enter', 0);
    },

    // Sets the field to `value`, as if typed into it.
    set: function(value) {
      vvCard.field.value = String(value);
      vvCard.handleInput();
    },

    // A Dist1 button at the prompt: the field's value `step` further, within the slider's
    // range.
    step: function(step) {
      var slider = vvToolbar.slider;
      var value = parseInt(vvCard.field.value, 10);
      if (isNaN(value)) value = Number(slider.input.value);
      vvCard.set(Math.min(slider.max, Math.max(slider.min, value + step)));
    },

    // A key typed onto the canvas (or anywhere but the card and the toolbar) goes to the
    // program as ever (canvas_backend.js); the field shows the characters and Backspace, and
    // Escape empties it, as the program's line editor does.
    handleCanvasKey: function(event) {
      var card = vvCard.element;
      if (!card || card.hidden || event.ctrlKey || event.metaKey || event.altKey ||
          event.isComposing) {
        return;
      }
      var target = event.target;
      if (target && target.closest && target.closest('#prompt-card, #toolbar')) return;
      var field = vvCard.field;
      var key = event.key;
      if (key === 'Enter') {
        vvCard.ended = true;
        return;
      }
      if (vvCard.ended && (key === 'Backspace' || Array.from(key).length === 1)) {
        field.value = '';
        vvCard.ended = false;
      }
      if (key === 'Backspace') {
        field.value = field.value.slice(0, -1);
      } else if (key === 'Escape') {
        field.value = '';
      } else if (Array.from(key).length === 1) {
        field.value += key;
      } else {
        return;
      }
      // The program's line and the field say the same again.
      vvPage.fieldText = field.value;
    },
  },

  vv_page_ask_dist1__deps: ['$vvCard'],
  vv_page_ask_dist1: function(prompt, refusal) {
    vvCard.ask(UTF8ToString(prompt), UTF8ToString(refusal));
  },
});
