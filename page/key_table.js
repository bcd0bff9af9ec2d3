// The page's key table, linked in as an Emscripten JS library beside toolbar.js: the
// program's rows of keys and what they do (web/page_controls.cpp), over the canvas as the
// page's own text while the program shows its keys (F1, ?, the toolbar's "Keys").

mergeInto(LibraryManager.library, {
  $vvKeyTable__deps: ['$vvToolbar'],
  $vvKeyTable: {
    rows: [],       // the key table's rows: [keys, meaning]
    element: null,  // the key table over the canvas, while it shows

    // The key table over the canvas, made from the program's rows, or no more.
    show: function(shown) {
      vvToolbar.keysShownAre(shown);
      if (!shown) {
        if (vvKeyTable.element) vvKeyTable.element.remove();
        vvKeyTable.element = null;
        return;
      }
      if (vvKeyTable.element) return;
      var make = vvToolbar.make;
      var box = make('div', {id: 'keys', role: 'dialog', 'aria-labelledby': 'keys-heading'});
      var heading = make('h2', {id: 'keys-heading'}, 'Keys');
      var table = document.createElement('table');
      vvKeyTable.rows.forEach(function(row) {
        var line = table.insertRow();
        line.appendChild(make('th', {scope: 'row'}, row[0]));
        line.insertCell().textContent = row[1];
      });
      box.appendChild(heading);
      box.appendChild(table);
      document.body.appendChild(box);
      vvKeyTable.element = box;
    },
  },

  vv_page_key_table_add_row__deps: ['$vvKeyTable'],
  vv_page_key_table_add_row: function(keys, meaning) {
    vvKeyTable.rows.push([UTF8ToString(keys), UTF8ToString(meaning)]);
  },

  vv_page_show_keys__deps: ['$vvKeyTable'],
  vv_page_show_keys: function(shown) { vvKeyTable.show(shown !== 0); },
});
