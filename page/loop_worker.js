// The page's worker that makes the seamless loop GIF of a run (va_vazuv_loop.wasm), so that
// the animation's holds go on meanwhile. It takes {dist1, width, height, ovalAspect} and
// answers {bytes}: the GIF, or null when the picture does not repeat.
'use strict';

var Module = {};
var ready = new Promise(function(resolve) { Module.onRuntimeInitialized = resolve; });
importScripts('va_vazuv_loop.js');

onmessage = function(event) {
  var job = event.data;
  ready.then(function() {
    var sizeAt = Module._malloc(4);
    var at = Module._vv_loop_gif(job.dist1, job.width, job.height, job.ovalAspect, sizeAt);
    var size = Module.HEAP32[sizeAt >> 2];
    var bytes = at ? Module.HEAPU8.slice(at, at + size) : null;
    Module._free(at);
    Module._free(sizeAt);
    postMessage({bytes: bytes}, bytes ? [bytes.buffer] : []);
  });
};
