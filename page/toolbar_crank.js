// The toolbar's Crank slider, linked in as an Emscripten JS library beside toolbar.js: the
// crank step in degrees. Set, it asks the program for that step of the turn on screen (which
// pauses); it follows the step the program shows, unless a pointer drags it.

mergeInto(LibraryManager.library, {
  $vvCrank__deps: ['$vvToolbar', '$vvInput'],
  $vvCrank: {
    description: null,  // the slider as the program describes it, then with its input and output
    held: false,        // a pointer drags it

    // The slider, in its group with its label and its value as text.
    make: function() {
      var crank = vvCrank.description;
      var made = vvToolbar.makeRange('vv-crank', crank.name, crank.keys, 'vv-dist1 vv-crank',
        {min: 0, max: crank.maxDegrees, step: crank.stepDegrees, value: 0}, '0\u00b0',
        function() {
          vvInput.pushEvent(vvInput.events.crank, Number(crank.input.value) /
              crank.stepDegrees + 1);
          crank.output.textContent = crank.input.value + '\u00b0';
        },
        function(held) { vvCrank.held = held; });
      crank.input = made.input;
      crank.output = made.output;
      return made.group;
    },

    // The crank step the program shows, in degrees.
    show: function(degrees) {
      var crank = vvCrank.description;
      if (!crank || !crank.input || vvCrank.held) return;
      crank.input.value = String(degrees);
      crank.output.textContent = degrees + '\u00b0';
    },
  },

  vv_page_toolbar_set_crank__deps: ['$vvCrank'],
  vv_page_toolbar_set_crank: function(name, keys, maxDegrees, stepDegrees) {
    vvCrank.description = {name: UTF8ToString(name), keys: UTF8ToString(keys),
      maxDegrees: maxDegrees, stepDegrees: stepDegrees, input: null, output: null};
  },

  // The crank step on screen, in degrees from the first.
  vv_page_toolbar_crank__deps: ['$vvCrank'],
  vv_page_toolbar_crank: function(degrees) { vvCrank.show(degrees); },
});
