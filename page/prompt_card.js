// The page's prompt card, linked in as an Emscripten JS library beside web/page_input.js and
// toolbar.js: while the program asks for Dist1, the prompt's own words in readable type over
// the canvas, a number field, and Start. The toolbar's Dist1 slider and its -1/+1 buttons
// set the field meanwhile. The field is the prompt's while the card shows (page_input.js
// hands its typing to the program's own line editor as keys and shows the line as the
// program tells it, however it was typed), and Start or Enter ends the line: the program
// checks the value, refuses it or starts, and a refusal comes back in its own words while
// the field keeps what was typed. The canvas's own prompt stays exactly as the program draws
// it; the card is never drawn into the canvas.
//
// The page may set Module.addressSlip to why its address could not be run as given: the
// card says it at the first prompt, until the program refuses a value itself.

mergeInto(LibraryManager.library, {
  $vvCard__deps: ['$vvPage', '$vvToolbar', '$vvInput'],
  $vvCard: {
    element: null,   // the card, once made
    words: null,     // the prompt's words
    reason: null,    // why the address or the last value was refused
    field: null,     // the number field, the prompt's field while the card shows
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
      document.body.appendChild(card);
      vvCard.element = card;
      vvCard.words = words;
      vvCard.reason = reason;
      vvCard.field = field;
      vvToolbar.useCard(vvCard);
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
    },

    // Shows the card, with its field as the prompt's, or hides it and gives page_input.js
    // its own field back.
    show: function(shown) {
      var card = vvCard.element;
      if (!card) return;
      card.hidden = !shown;
      vvInput.useField(shown ? vvCard.field : null);
      if (shown) return;
      if (document.activeElement && card.contains(document.activeElement)) {
        Module.canvas.focus({preventScroll: true});
      }
      vvCard.field.value = '';
    },

    // The program has ended: the card goes with the canvas's other controls.
    close: function() {
      vvCard.show(false);
      if (vvCard.element) vvCard.element.remove();
      vvCard.element = null;
      vvToolbar.useCard(null);
    },

    // The field changed: the program's line follows it, and the slider shows a value in its
    // range.
    handleInput: function() {
      vvInput.fieldTyped();
      var slider = vvToolbar.slider;
      var value = Number(vvCard.field.value);
      if (vvCard.field.value !== '' && value >= slider.min && value <= slider.max) {
        vvToolbar.showSliderAt(vvCard.field.value);
      }
    },

    // Start or Enter: the program gets what the field holds, typed, then Enter. The field
    // keeps it, to be shown with the program's answer if it is refused.
    handleSubmit: function(event) {
      event.preventDefault();
      vvInput.endLine();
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
  },

  vv_page_ask_dist1__deps: ['$vvCard'],
  vv_page_ask_dist1: function(prompt, refusal) {
    vvCard.ask(UTF8ToString(prompt), UTF8ToString(refusal));
  },

  // The program no longer waits at the prompt: the card goes until it asks again.
  vv_page_prompt_card_hide__deps: ['$vvCard'],
  vv_page_prompt_card_hide: function() { vvCard.show(false); },

  // The program has ended: the card goes with the canvas's other controls.
  vv_page_prompt_card_close__deps: ['$vvCard'],
  vv_page_prompt_card_close: function() { vvCard.close(); },
});
