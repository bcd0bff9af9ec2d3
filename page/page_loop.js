// The page side of the page's loop maker (page/page_loop.cpp), linked in as an Emscripten
// JS library beside web/canvas_backend.js.

mergeInto(LibraryManager.library, {
  // The loop the r key keeps: made by the page's worker (loop_worker.js) beside the
  // animation, then offered as a download; `state` as page_loop.cpp numbers it.
  $vvLoop__deps: ['$vvPage'],
  $vvLoop: {
    worker: null,
    state: 0,  // idle, making, downloaded, failed

    make: function(job, fileName) {
      if (!vvLoop.worker) vvLoop.worker = new Worker('loop_worker.js');
      vvLoop.state = 1;
      if (Module.note) Module.note('Making the loop of Dist1 ' + job.dist1 + '...');
      vvLoop.worker.onmessage = function(event) {
        if (event.data.bytes) {
          vvPage.download(event.data.bytes, fileName, 'image/gif');
          vvLoop.state = 2;
        } else {
          vvLoop.state = 3;
        }
        // The program hears of it at its next key poll (paused, at its next key).
      };
      vvLoop.worker.onerror = function() { vvLoop.state = 3; };
      vvLoop.worker.postMessage(job);
    },

    stop: function() {
      if (vvLoop.worker) vvLoop.worker.terminate();
      vvLoop.worker = null;
      vvLoop.state = 0;
    },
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
});
