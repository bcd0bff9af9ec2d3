// The layers the program lays over the canvas (web/canvas_backend.cpp, Backend::showLayers),
// linked in as an Emscripten JS library: each a canvas of the page's own over the picture,
// kept while it is off the page, with the pixels and the place the program gives it. A panel
// shows at the device's own pixels, aligned and inset along the picture's sides as the program
// says; a layer in the picture's pixels lies over the rectangle of the picture it covers and
// is scaled as the picture is. Taps, clicks and the wheel go through them (page.css).

mergeInto(LibraryManager.library, {
  // The layers' canvases by name, each with the place it was last given, and the names laid
  // since the last vv_page_layers_laid.
  $vvLayers__deps: ['$vvPage'],
  $vvLayers: {
    canvases: {},
    laid: [],

    // The canvas named `name`, made the first time, saying `label` to a screen reader (none: it
    // decorates the picture only); a label that changed with the picture is said anew.
    canvasOf: function(name, label) {
      var canvas = vvLayers.canvases[name];
      if (!canvas) {
        canvas = document.createElement('canvas');
        canvas.id = name;
        canvas.className = 'picture-layer';
        vvLayers.canvases[name] = canvas;
      }
      if (label && canvas.getAttribute('aria-label') !== label) {
        canvas.setAttribute('role', 'img');
        canvas.setAttribute('aria-label', label);
        canvas.removeAttribute('aria-hidden');
      } else if (!label) {
        canvas.setAttribute('aria-hidden', 'true');
      }
      return canvas;
    },

    // Where `length` goes along a side of `room` from `start`, aligned 0 (start), 1 (centre) or
    // 2 (end), `inset` from the edge it is aligned to.
    along: function(align, start, room, length, inset) {
      if (align === 0) return start + inset;
      if (align === 1) return start + (room - length) / 2;
      return start + room - length - inset;
    },

    // Lays each canvas on the page over the picture as the picture lies now. A panel's pixels
    // are whole blocks of the device's, no larger than the picture's own blocks, unless so
    // little fits that whole blocks would leave it less than 60% of the room (a phone's dense
    // screen) or none fits (a narrow viewport): then it is scaled to fit the room above the
    // toolbar, filtered. Its place is the program's, in picture pixels from the picture's
    // edges, moved back into the viewport where that leaves it short.
    place: function() {
      var canvas = Module.canvas;
      var pictureScale = vvPage.pictureScale;  // CSS px per pixel, as the canvas was laid out
      var pictureLeft = parseFloat(canvas.style.left);
      var pictureTop = parseFloat(canvas.style.top);
      var ratio = window.devicePixelRatio || 1;
      var margin = 8;
      var viewWidth = document.documentElement.clientWidth;
      var viewHeight = document.documentElement.clientHeight - vvPage.reservedBottom;
      Object.keys(vvLayers.canvases).forEach(function(name) {
        var layer = vvLayers.canvases[name];
        if (!layer.isConnected) return;
        var place = layer.place;
        if (place.onPicture) {
          layer.style.left = pictureLeft + place.x * pictureScale + 'px';
          layer.style.top = pictureTop + place.y * pictureScale + 'px';
          layer.style.width = layer.width * pictureScale + 'px';
          layer.style.height = layer.height * pictureScale + 'px';
          layer.style.imageRendering = canvas.style.imageRendering;
          return;
        }
        var fit = Math.min((viewWidth - 2 * margin) * ratio / layer.width,
            (viewHeight - 2 * margin) * ratio / layer.height);
        var factor = fit;  // device pixels per panel pixel
        if (fit >= 1 && Math.floor(fit) >= 0.6 * fit) {
          factor = Math.min(Math.floor(fit), Math.max(1, Math.floor(pictureScale * ratio)));
          // Under a finger (a phone), where the picture is shrunk, a panel that fits at a CSS
          // pixel a pixel takes that much, so that its 8x8 text stays readable.
          var coarse = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
          if (coarse && Math.floor(fit) >= ratio) factor = Math.max(factor, Math.floor(ratio));
        }
        var width = layer.width * factor / ratio;
        var height = layer.height * factor / ratio;
        var left = vvLayers.along(place.across, pictureLeft, canvas.width * pictureScale, width,
            place.insetAcross * pictureScale);
        var pictureBottom = pictureTop + canvas.height * pictureScale;
        var top = vvLayers.along(place.down, pictureTop, canvas.height * pictureScale, height,
            place.insetDown * pictureScale);
        // A panel at the picture's foot goes below it where the viewport has room there (an
        // upright phone), leaving the picture it speaks of in sight.
        if (place.down === 2 && viewHeight - margin - pictureBottom >= height + margin) {
          top = pictureBottom + margin;
        }
        left = Math.max(margin, Math.min(left, viewWidth - margin - width));
        top = Math.max(margin, Math.min(top, viewHeight - margin - height));
        layer.style.left = left + 'px';
        layer.style.top = top + 'px';
        layer.style.width = width + 'px';
        layer.style.height = height + 'px';
        layer.style.imageRendering = factor === Math.floor(factor) ? 'pixelated' : 'auto';
      });
    },

    // Takes every layer off the page.
    close: function() {
      Object.keys(vvLayers.canvases).forEach(function(name) {
        vvLayers.canvases[name].remove();
      });
      vvLayers.laid = [];
    },
  },

  // Makes the canvas of a layer named `name` (with `label`), width x height, ahead of its first
  // showing, which then costs what any showing does.
  vv_page_prepare_layer__deps: ['$vvLayers'],
  vv_page_prepare_layer: function(name, label, width, height) {
    var layer = vvLayers.canvasOf(UTF8ToString(name), UTF8ToString(label));
    if (!width || !height) return;  // a size to come with its first showing
    layer.width = width;
    layer.height = height;
    layer.getContext('2d').putImageData(new ImageData(width, height), 0, 0);
  },

  // Lays the layer `name` (with `label`) over the picture: width x height RGBA pixels at `rgba`
  // in the program's memory, read at once. On the picture (onPicture 1), at the picture's pixel
  // x, y; otherwise a panel aligned across and down (0 start, 1 centre, 2 end), inset by
  // insetAcross and insetDown picture pixels from the edges it is aligned to.
  vv_page_lay__deps: ['$vvLayers'],
  vv_page_lay: function(name, label, rgba, width, height, onPicture, across, down, insetAcross,
                        insetDown, x, y) {
    var layer = vvLayers.canvasOf(UTF8ToString(name), UTF8ToString(label));
    if (!layer.isConnected) document.body.appendChild(layer);
    // A new size gives the canvas new pixels; the same size keeps them, all overwritten.
    if (layer.width !== width) layer.width = width;
    if (layer.height !== height) layer.height = height;
    layer.getContext('2d').putImageData(
        new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, 4 * width * height), width,
            height), 0, 0);
    layer.place = {onPicture: onPicture !== 0, across: across, down: down,
      insetAcross: insetAcross, insetDown: insetDown, x: x, y: y};
    vvLayers.laid.push(layer.id);
  },

  // The layers laid since the last call are all that show: the others go, each placed.
  vv_page_layers_laid__deps: ['$vvLayers'],
  vv_page_layers_laid: function() {
    Object.keys(vvLayers.canvases).forEach(function(name) {
      if (vvLayers.laid.indexOf(name) < 0) vvLayers.canvases[name].remove();
    });
    vvLayers.laid = [];
    vvLayers.place();
  },
});
