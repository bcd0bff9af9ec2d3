// Sharing the page, linked in as an Emscripten JS library beside toolbar.js, whose "Share"
// uses it: the page's address, which says Dist1 (and the other keys of the run).

mergeInto(LibraryManager.library, {
  $vvShare: {
    // The page's address, which says Dist1: to the system's share sheet where the browser has
    // one (phones), else to the clipboard, with a note that it went there.
    share: function() {
      var address = location.href;
      var note = Module.note || function() {};
      if (navigator.share) {
        navigator.share({title: document.title, url: address}).catch(function() {});
      } else if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(address).then(function() {
          note('The address is copied to the clipboard: ' + address);
        }, function() {
          note('The address could not be copied; it is ' + address);
        });
      } else {
        note('The address of this picture is ' + address);
      }
    },
  },
});
