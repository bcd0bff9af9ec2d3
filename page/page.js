// The address is the program's command line: dist1=N as if typed, size=WxH the desktop the
// composition is laid out for (default: the screen's size), frames=K to stop after K
// frames, fit=1 to fit the canvas into the viewport and fit=0 to show it 1:1. The program
// checks the values as it checks its options; the page checks the keys and fit. A slip in
// the address does not end the page: it starts at the prompt without the key that slipped
// (and without dist1), and the prompt card says why.
var kKeys = ['dist1', 'size', 'frames', 'fit'];
var toolbarRow =
    parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--toolbar-row'));
// How long a note that is no error stays over the picture.
var kPassingNoteMs = 6000;

var note = document.getElementById('note');
// Shows `line` in the note: for good when `lasting`, else for kPassingNoteMs (or, for the
// browser tests, Module.passingNoteMs).
function say(line, lasting) {
  var entry = document.createElement('div');
  entry.textContent = line;
  note.appendChild(entry);
  if (!lasting) {
    entry.passing = setTimeout(function () { entry.remove(); },
                               Module.passingNoteMs || kPassingNoteMs);
  }
  return entry;
}

// Keeps a line of the note for good, shown again if it had gone.
function keep(entry) {
  clearTimeout(entry.passing);
  if (!entry.isConnected) note.appendChild(entry);
}

// The slips in the address that the page finds itself: each key that slipped and why.
function addressSlips(query) {
  var slips = [];
  var seen = [];
  query.forEach(function (value, key) {
    if (seen.indexOf(key) >= 0) return;
    seen.push(key);
    var values = query.getAll(key);
    if (kKeys.indexOf(key) < 0) {
      slips.push({key: key,
        reason: "unknown key '" + key + "' in the address; known: " + kKeys.join(', ')});
    } else if (values.length > 1) {
      slips.push({key: key, reason: key + ' is given ' + values.length + ' times in the ' +
        'address (' + values.map(function (v) { return key + '=' + v; }).join(', ') +
        '); give it once'});
    } else if (key === 'fit' && value !== '0' && value !== '1') {
      slips.push({key: key, reason: 'fit=' + value + ' in the address is not 0 or 1'});
    }
  });
  return slips;
}

// Takes `keys` out of the query and out of the address shown, which then no longer says them.
function dropFromAddress(query, keys) {
  keys.forEach(function (key) { query.delete(key); });
  var rest = query.toString();
  history.replaceState(history.state, '', location.pathname + (rest ? '?' + rest : '') +
                       location.hash);
}

var query = new URLSearchParams(location.search);
var slips = addressSlips(query);
var addressSlip = slips.map(function (slip) { return slip.reason; }).join('\n');
if (slips.length > 0) {
  console.error(addressSlip);
  dropFromAddress(query, slips.map(function (slip) { return slip.key; }).concat(['dist1']));
}

// Whether the canvas is fitted into the viewport: by default where the viewport, above the
// toolbar's row, is smaller than the pixels the composition covers (as the program says
// them), or when size= names the desktop (that canvas has the viewport's room, as it always
// had). Fitted, the composition is laid out for 1280x1024 unless size= says otherwise, as
// with --fit.
function fitsByDefault(composition) {
  return query.has('fit') ? query.get('fit') === '1' :
      query.has('size') || window.innerWidth < composition.width ||
      window.innerHeight - toolbarRow < composition.height;
}

// The address as the program's command line.
function programArguments(fitting) {
  var args = [];
  ['dist1', 'size', 'frames'].forEach(function (key) {
    if (query.has(key)) args.push('--' + key, query.get(key));
  });
  if (fitting) args.push('--fit');
  return args;
}

// Anything the page's security policy refused, on the console, where the tests look.
document.addEventListener('securitypolicyviolation', function (event) {
  console.error('refused by the page\'s security policy: ' + event.violatedDirective + ' ' +
                event.blockedURI);
});

// Once visited, the page starts and runs without a network: its service worker keeps its
// files (browsers allow one on a secure origin, which 127.0.0.1 is).
if ('serviceWorker' in navigator && window.isSecureContext) {
  navigator.serviceWorker.register('sw.js').catch(function (error) {
    console.error('the page cannot be kept for use without a network: ' + error.message);
  });
}

var lastMessage = null;  // the program's latest line on standard error, shown
// The product's name as the program says it; until the program has loaded, the page's title.
var productName = document.title;
var Module = {
  // Why the address could not be run as given, for the prompt card; the program adds the
  // values it refuses (onAddressSlip).
  addressSlip: addressSlip,
  canvas: document.getElementById('screen'),
  // The program starts once the page knows from it how large the composition is.
  noInitialRun: true,
  onRuntimeInitialized: function () {
    productName = Module.UTF8ToString(Module._vv_product_name());
    var fitting = fitsByDefault(
        {width: Module._vv_composition_width(), height: Module._vv_composition_height()});
    Module.fitCanvas = fitting;
    Module.callMain(programArguments(fitting));
  },
  print: function (text) { console.log(text); },
  printErr: function (text) {
    console.error(text);
    // The program words its lines for the page: no program's name, the address's keys.
    lastMessage = say(text, false);
  },
  onProgramEnd: function (status) {
    // A failed run's last line says why: it stays, with the end.
    var failed = status !== 0;
    if (failed && lastMessage) keep(lastMessage);
    say(productName + ' has ended. Reload the page to start again.', failed);
    document.title = productName + ' - ended';
    document.body.dataset.exitStatus = String(status);
  },
  // A passing note from the page itself (the toolbar's).
  note: function (line) { say(line, false); },
  // The program refused the value of a key of the address, in the address's words:
  // {key: 'dist1', reason: 'dist1=500 in the address is out of range; ...'}. A slip: the
  // program starts at the prompt without it, and the prompt card says why.
  onAddressSlip: function (slip) {
    console.error(slip.reason);
    Module.addressSlip = Module.addressSlip ? Module.addressSlip + '\n' + slip.reason : slip.reason;
    dropFromAddress(query, [slip.key, 'dist1']);
  },
  onAbort: function (what) {
    say(productName + ' stopped on an error: ' + what, true);
    document.body.dataset.exitStatus = 'abort';
  },
};

var program = document.createElement('script');
program.src = 'va_vazuv.js';
document.body.appendChild(program);
