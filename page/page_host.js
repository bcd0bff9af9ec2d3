// The page side of the page's host (page/page_host.cpp, page/page_loop.cpp), linked in as an
// Emscripten JS library beside web/canvas_backend.js: downloads, the loop maker in the page's
// worker, a slip in the page's address as the program words it, and the program's end.

mergeInto(LibraryManager.library, {
  $vvHost: {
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
  },

  // Offers size bytes at `bytes` in the program's memory as the download fileName.
  vv_page_download__deps: ['$vvHost'],
  vv_page_download: function(bytes, size, fileName) {
    vvHost.download(HEAPU8.slice(bytes, bytes + size), UTF8ToString(fileName), 'image/png');
  },

  vv_page_program_ended: function(status) {
    if (Module.onProgramEnd) Module.onProgramEnd(status);
  },

  // The loop the r key keeps: made by the page's worker (loop_worker.js) beside the
  // animation, then offered as a download; `state` is one of `states`, numbered as the
  // program tells (vv_page_set_loop_states) before it asks for a loop.
  $vvLoop__deps: ['$vvHost'],
  $vvLoop: {
    worker: null,
    states: {idle: 0, making: 0, downloaded: 0, failed: 0},
    state: null,

    make: function(job, fileName) {
      if (!vvLoop.worker) vvLoop.worker = new Worker('loop_worker.js');
      vvLoop.state = vvLoop.states.making;
      if (Module.note) Module.note('Making the loop of Dist1 ' + job.dist1 + '...');
      vvLoop.worker.onmessage = function(event) {
        if (event.data.bytes) {
          vvHost.download(event.data.bytes, fileName, 'image/gif');
          vvLoop.state = vvLoop.states.downloaded;
        } else {
          vvLoop.state = vvLoop.states.failed;
        }
        // The program hears of it at its next key poll (paused, at its next key).
      };
      vvLoop.worker.onerror = function() { vvLoop.state = vvLoop.states.failed; };
      vvLoop.worker.postMessage(job);
    },

    stop: function() {
      if (vvLoop.worker) vvLoop.worker.terminate();
      vvLoop.worker = null;
      vvLoop.state = vvLoop.states.idle;
    },
  },

  vv_page_set_loop_states__deps: ['$vvLoop'],
  vv_page_set_loop_states: function(idle, making, downloaded, failed) {
    vvLoop.states = {idle: idle, making: making, downloaded: downloaded, failed: failed};
  },

  vv_page_make_loop__deps: ['$vvLoop'],
  vv_page_make_loop: function(dist1, width, height, ovalAspect, fileName) {
    vvLoop.make({dist1: dist1, width: width, height: height, ovalAspect: ovalAspect},
        UTF8ToString(fileName));
  },

  vv_page_stop_loop__deps: ['$vvLoop'],
  vv_page_stop_loop: function() { vvLoop.stop(); },

  vv_page_loop_state__deps: ['$vvLoop'],
  vv_page_loop_state: function() { return vvLoop.state; },

  // A value of the page's address was refused (page_host.cpp): the key that slipped and why,
  // in the address's words.
  vv_page_address_slip: function(key, reason) {
    if (Module.onAddressSlip) {
      Module.onAddressSlip({key: UTF8ToString(key), reason: UTF8ToString(reason)});
    }
  },
});
