// The page's wait path, found in its own call graph at build time: the functions that can be
// on the stack while the page waits, which Asyncify must instrument (-sASYNCIFY_ONLY) and
// nothing else, so that the rest of the program runs as fast and as small as without it.
//
//   node tools/wait_path.mjs --wat CALLS.wat --library web/canvas_backend.js \
//     --imports IMPORTS.txt --only ONLY.txt
//
// CALLS.wat is the page linked and optimised as usual but without Asyncify and with its
// function names kept (wasm-dis of it). The waits are the library's JavaScript functions
// that sleep (Asyncify.handleSleep); from them the path runs back to main through
// - direct calls, and
// - indirect calls (virtual functions, std::function) of the signature of a function in the
//   table that can wait,
// both only within the program's own code: functions that name the namespace vv (std::function
// invokers of the program's lambdas among them) and main. The C and C++ libraries never call
// back into the program but through such invokers, and following their indirect calls by
// signature alone would take in half of iostreams.
//
// Writes the wait imports (-sASYNCIFY_IMPORTS=@IMPORTS.txt) and the path
// (-sASYNCIFY_ONLY=@ONLY.txt), one name a line. Asyncify's lists take '*' as a wildcard and
// emcc reads '.' as a space, so both '.' and ',' become '*'.

import {readFileSync, writeFileSync} from 'node:fs';
import {parseArgs} from 'node:util';

const {values: options} = parseArgs({
  options: {
    wat: {type: 'string'},
    library: {type: 'string'},
    imports: {type: 'string'},
    only: {type: 'string'},
  },
});
for (const name of ['wat', 'library', 'imports', 'only']) {
  if (!options[name]) {
    console.error(`usage: wait_path.mjs --wat FILE --library FILE --imports OUT --only OUT`);
    process.exit(2);
  }
}

function fail(message) {
  console.error(`wait_path.mjs: ${message}`);
  process.exit(1);
}

// The library's functions that sleep: `name: function(...) { ... Asyncify.handleSleep`.
function sleepingImports(library) {
  const entries = [...library.matchAll(/^\s*(\w+)\s*:\s*function\s*\(/gm)];
  return entries
      .filter((entry, i) => {
        const end = i + 1 < entries.length ? entries[i + 1].index : library.length;
        return library.slice(entry.index, end).includes('Asyncify.handleSleep');
      })
      .map((entry) => entry[1]);
}

// wasm-dis escapes a name's bytes outside the text format's id characters as \hh.
const unescape = (name) =>
  name.replace(/\\([0-9a-fA-F]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16)));

// "(param i32 i32) (result i32)" as "i32,i32->i32".
function signature(declaration) {
  const types = (kind) => [...declaration.matchAll(new RegExp(`\\(${kind}((?: [^()]+)?)\\)`, 'g'))]
      .flatMap((match) => match[1].trim().split(/\s+/).filter((t) => t && !t.startsWith('$')));
  return `${types('param').join(',')}->${types('result').join(',')}`;
}

// Functions (by $name) with their signature and calls, the signatures of the types, and the
// functions in the table.
function callGraph(wat) {
  const functions = new Map();
  const types = new Map();
  const table = new Set();
  let current = null;
  for (const line of wat.split('\n')) {
    let match;
    if (/^ \(/.test(line)) current = null;  // a new module field
    if ((match = /^ \(type (\$\S+) \(func(.*)\)\)\s*$/.exec(line))) {
      types.set(match[1], signature(match[2]));
    } else if ((match = /^ \(import "[^"]*" "[^"]*" \(func (\$[^\s()]+)(.*)$/.exec(line))) {
      functions.set(match[1], {signature: signature(match[2]), calls: new Set(),
        indirect: new Set(), imported: true});
    } else if ((match = /^ \(func (\$[^\s()]+)(.*)$/.exec(line))) {
      current = {signature: signature(match[2]), calls: new Set(), indirect: new Set()};
      functions.set(match[1], current);
    } else if (/^ \(elem /.test(line)) {
      // (elem (i32.const 1) $a $b ...) or (elem $0 (i32.const 1) func $a $b ...)
      const afterOffset = line.replace(/^ \(elem (\$\S+ )?\([^()]*\)/, '');
      for (const name of afterOffset.matchAll(/\$[^\s()]+/g)) table.add(name[0]);
    } else if (current) {
      for (const call of line.matchAll(/\((?:call|return_call) (\$[^\s()]+)/g)) {
        current.calls.add(call[1]);
      }
      for (const call of line.matchAll(/\(call_indirect (?:\$\S+ )?\(type (\$[^\s()]+)\)/g)) {
        current.indirect.add(call[1]);
      }
    }
  }
  for (const info of functions.values()) {
    info.indirect = new Set([...info.indirect].map((type) => types.get(type)));
  }
  return {functions, table};
}

const isProgramCode = (name) => /vv::/.test(name) || /^(main|__main_argc_argv)$/.test(name);

const imports = sleepingImports(readFileSync(options.library, 'utf8'));
if (imports.length === 0) fail(`${options.library} has no function that sleeps`);
const {functions, table} = callGraph(readFileSync(options.wat, 'latin1'));
const canWait = new Set(imports.map((name) => `$${name}`));
for (const name of canWait) {
  if (!functions.has(name)) fail(`the page does not import ${name.slice(1)}`);
}
for (let grew = true; grew;) {
  grew = false;
  const waitingSignatures = new Set([...canWait].filter((name) => table.has(name))
      .map((name) => functions.get(name).signature));
  for (const [name, info] of functions) {
    if (canWait.has(name) || info.imported || !isProgramCode(unescape(name.slice(1)))) continue;
    if ([...info.calls].some((callee) => canWait.has(callee)) ||
        [...info.indirect].some((called) => waitingSignatures.has(called))) {
      canWait.add(name);
      grew = true;
    }
  }
}
const path = [...canWait].filter((name) => !functions.get(name).imported)
    .map((name) => unescape(name.slice(1))).sort();
if (!path.some((name) => /^(main|__main_argc_argv)$/.test(name))) {
  fail('no path from main to a wait: is the call graph complete (names kept)?');
}
writeFileSync(options.imports, imports.join('\n') + '\n');
writeFileSync(options.only, path.map((name) => name.replace(/[.,]/g, '*')).join('\n') + '\n');
console.log(`wait path: ${path.length} functions from main to ${imports.join(', ')}`);
