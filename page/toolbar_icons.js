// The pictures of the toolbar's buttons, linked in as an Emscripten JS library beside
// toolbar.js: one path of a 24x24 picture a control, by the control's id.

mergeInto(LibraryManager.library, {
  $vvIcons: {
    // 24x24 pictures, drawn in the text's colour, by the control's id.
    paths: {
      'dist1-down': 'M5 11h14v2H5z',
      'dist1-up': 'M11 5h2v6h6v2h-6v6h-2v-6H5v-2h6z',
      'pause': 'M6 5h4v14H6zM14 5h4v14h-4z',
      'resume': 'M7 5v14l12-7z',
      'step': 'M5 5v14l10-7zM16 5h3v14h-3z',
      'step-back': 'M19 5v14L9 12zM5 5h3v14H5z',
      'slower': 'M11 6v12L3 12zM20 6v12l-8-6z',
      'faster': 'M4 6v12l8-6zM13 6v12l8-6z',
      'save': 'M11 3h2v9.2l3.3-3.3 1.4 1.4-5.7 5.7-5.7-5.7 1.4-1.4 3.3 3.3zM4 18h16v3H4z',
      'save-loop': 'M4 4h16v11H4zm2 2v7h12V6zm3 1.5v4l4-2zM11 16h2v3.2l1.3-1.3 1.4 1.4-3.7 ' +
          '3.7-3.7-3.7 1.4-1.4 1.3 1.3z',
      'fit': 'M3 5h18v14H3zm2 2v10h14V7zm2 2h4v2H9v2H7zm10 6h-4v-2h2v-2h2z',
      'fullscreen': 'M3 3h7v2H5v5H3zm11 0h7v7h-2V5h-5zM3 14h2v5h5v2H3zm16 0h2v7h-7v-2h5z',
      'keys': 'M2 6h20v12H2zm2 2v8h16V8zm1 1h2v2H5zm3 0h2v2H8zm3 0h2v2h-2zm3 0h2v2h-2zm3 ' +
          '0h2v2h-2zM7 13h10v2H7z',
      'sine-fit': 'M2 3h2v16h18v2H2zM5 11C7 4 9 4 11 11S15 18 17 11L17 13C15 20 13 20 11 13C9 ' +
          '6 7 6 5 13z',
      'overlay-comparison': 'M11 2h2v20h-2zM3.6 7.4L8.2 12l-4.6 4.6 1.4 1.4 6-6-6-6zM20.4 7.4 ' +
          '15.8 12l4.6 4.6-1.4 1.4-6-6 6-6z',
      'save-drawing': 'M3 21V3l18 18zm2-4.8V19h2.8zM5 8v5.4L10.6 19H16zM15 3h2v5l2-2 1.4 1.4L16 ' +
          '11.8l-4.4-4.4L13 6l2 2z',
      'share': 'M18 3a3 3 0 1 0 0 6 3 3 0 0 0 0-6zM6 9a3 3 0 1 0 0 6 3 3 0 0 0 0-6zm12 6a3 3 ' +
          '0 1 0 0 6 3 3 0 0 0 0-6zM8.3 9.9L15 6.6l.7 1.4-6.7 3.4zM9 12.6l6.7 3.3-.7 1.5-6.7-3.4z',
    },

    // The picture of the control `id`, as an SVG element in the text's colour that a screen
    // reader passes over (the button says its name).
    svg: function(id) {
      var svgNs = 'http://www.w3.org/2000/svg';
      var svg = document.createElementNS(svgNs, 'svg');
      svg.setAttribute('viewBox', '0 0 24 24');
      svg.setAttribute('aria-hidden', 'true');
      var path = document.createElementNS(svgNs, 'path');
      path.setAttribute('d', vvIcons.paths[id]);
      path.setAttribute('fill-rule', 'evenodd');
      svg.appendChild(path);
      return svg;
    },
  },
});
