// The page around the game. It sizes the canvas, passes the page's events in, fetches files and paints what the
// program hands it. What the game does is decided in the program; nothing here knows a rule of it.
var zoppelPage = (function () {
  var canvas = null;
  var context = null;
  var atlases = [];
  var finger = null;  // The one pointer that is followed; other fingers and a palm are let be.
  var guarded = false;
  var wakeLock = null;
  var running = false;

  function element(id) { return document.getElementById(id); }
  function show(id, on) { var e = element(id); if (e) e.hidden = !on; }
  function call(name) {
    var f = Module['_' + name];
    return running && f ? f.apply(null, Array.prototype.slice.call(arguments, 1)) : 0;
  }

  // The canvas fills the page at the device's own pixels, so that the picture is sharp.
  function size() {
    var ratio = window.devicePixelRatio || 1;
    var width = window.innerWidth;
    var height = window.innerHeight;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    var w = Math.max(1, Math.round(width * ratio));
    var h = Math.max(1, Math.round(height * ratio));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    call('zoppel_resized', w, h);
  }

  // Hidden, or held upright, the game is away: it pauses as it does when a phone leaves an app.
  function activity() {
    var upright = window.innerHeight > window.innerWidth;
    show('turn', upright);
    call('zoppel_active', document.visibilityState === 'visible' && !upright ? 1 : 0);
  }

  function at(event) {
    var box = canvas.getBoundingClientRect();
    return [(event.clientX - box.left) * canvas.width / box.width, (event.clientY - box.top) * canvas.height / box.height];
  }

  function pointer(action, event) {
    var p = at(event);
    call('zoppel_pointer', action, p[0], p[1], event.pointerType === 'mouse' ? 0 : 1);
  }

  // The browser's back comes as a step back in the page's own history, which the game then takes as its back key.
  function guard() {
    if (guarded) return;
    history.pushState({ zoppel: true }, '');
    guarded = true;
  }

  function listen() {
    canvas.addEventListener('pointerdown', function (event) {
      event.preventDefault();
      if (finger !== null || !event.isPrimary || (event.pointerType === 'mouse' && event.button !== 0)) return;
      finger = event.pointerId;
      // So that the pointer's release is heard even off the canvas.
      if (canvas.setPointerCapture) canvas.setPointerCapture(finger);
      pointer(0, event);
    });
    canvas.addEventListener('pointermove', function (event) {
      // A mouse moves the pointer without a button down; a finger only while it touches.
      if (finger === null ? event.pointerType !== 'mouse' : event.pointerId !== finger) return;
      pointer(1, event);
    });
    canvas.addEventListener('pointerup', function (event) {
      if (event.pointerId !== finger) return;
      finger = null;
      pointer(2, event);
      guard();
    });
    var letGo = function (event) {
      if (event.pointerId === finger) finger = null;
    };
    canvas.addEventListener('pointercancel', letGo);
    canvas.addEventListener('lostpointercapture', letGo);

    window.addEventListener('keydown', function (event) {
      if (event.repeat) return;
      var back = event.key === 'Escape' || event.key === 'GoBack' || event.key === 'BrowserBack';
      if (back) event.preventDefault();
      call('zoppel_key', back ? 1 : 0);
    });
    window.addEventListener('popstate', function () {
      if (!guarded) return;
      guarded = false;
      // Where the game does not take the back key, or has ended, the page is left, as an app is.
      if (!running || call('zoppel_key', 1)) history.back();
      else guard();
    });

    // Some browsers let sound start only at the very end of a touch, after the pointer has been let go.
    document.addEventListener('touchend', function () { if (running) page.soundRunning(true); });

    document.addEventListener('visibilitychange', activity);
    window.addEventListener('resize', function () { size(); activity(); });
    window.addEventListener('orientationchange', function () { size(); activity(); });

    // No scrolling, zooming, selecting or menu under a long press.
    var stop = function (event) { event.preventDefault(); };
    document.addEventListener('touchmove', stop, { passive: false });
    document.addEventListener('gesturestart', stop);
    document.addEventListener('dblclick', stop);
    document.addEventListener('contextmenu', stop);
    document.addEventListener('selectstart', stop);
  }

  function decode(blob) {
    if (window.createImageBitmap) return createImageBitmap(blob);
    return new Promise(function (resolve, reject) {
      var image = new Image();
      image.onload = function () { resolve(image); };
      image.onerror = reject;
      image.src = URL.createObjectURL(blob);
    });
  }

  // The backdrop and the foreground: what stands still, composed once, at the canvas's size (painter.hpp).
  var layers = [null, null];
  function layer(which) {
    var l = layers[which];
    if (!l || l.canvas.width !== canvas.width || l.canvas.height !== canvas.height) {
      var c = document.createElement('canvas');
      c.width = canvas.width;
      c.height = canvas.height;
      l = layers[which] = { canvas: c, context: c.getContext('2d', { alpha: which === 1 }) };
    }
    return l;
  }

  // How a picture is sampled, by the painter's code for it (painter.hpp).
  var samplings = ['low', 'medium', 'high'];

  function paintInto(c, commands, from, to) {
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.lineCap = 'round';
    c.lineJoin = 'round';
    // Set only when it changes: the pictures of one character mostly share it.
    var sampling = null;
    for (var i = from; i < to;) {
      var command = commands[i];
      if (command === 0) {
        var atlas = atlases[commands[i + 1]];
        if (sampling !== commands[i + 2]) {
          sampling = commands[i + 2];
          c.imageSmoothingQuality = samplings[sampling];
        }
        c.globalAlpha = commands[i + 3];
        c.setTransform(commands[i + 4], commands[i + 5], commands[i + 6], commands[i + 7], commands[i + 8], commands[i + 9]);
        var width = commands[i + 12];
        var height = commands[i + 13];
        if (atlas && atlas.picture) c.drawImage(atlas.picture, commands[i + 10], commands[i + 11], width, height, 0, 0, width, height);
        i += 14;
        continue;
      }
      if (command >= 3) {
        c.setTransform(1, 0, 0, 1, 0, 0);
        c.globalAlpha = 1;
      }
      if (command === 6) {
        // Until the unclip, only a region that the picture changes is painted: the canvas keeps the rest.
        c.save();
        c.beginPath();
        c.rect(commands[i + 1], commands[i + 2], commands[i + 3], commands[i + 4]);
        c.clip();
        i += 5;
        continue;
      }
      if (command === 7) {
        c.restore();
        sampling = null;
        i += 1;
        continue;
      }
      if (command === 3) {
        c.fillStyle = '#ffffff';
        c.fillRect(0, 0, canvas.width, canvas.height);
        i += 1;
        continue;
      }
      if (command === 4) {
        var composed = layer(commands[i + 1]);
        var count = commands[i + 2];
        var into = composed.context;
        into.setTransform(1, 0, 0, 1, 0, 0);
        into.globalAlpha = 1;
        if (commands[i + 1] === 0) {
          into.fillStyle = '#ffffff';
          into.fillRect(0, 0, canvas.width, canvas.height);
        } else {
          into.clearRect(0, 0, canvas.width, canvas.height);
        }
        paintInto(into, commands, i + 3, i + 3 + count);
        i += 3 + count;
        continue;
      }
      if (command === 5) {
        var shown = layers[commands[i + 1]];
        var x = commands[i + 2], y = commands[i + 3], w = commands[i + 4], h = commands[i + 5];
        // The backdrop is opaque, and so covers what is under it; the foreground lies over it.
        if (shown && w > 0 && h > 0) c.drawImage(shown.canvas, x, y, w, h, x, y, w, h);
        i += 6;
        continue;
      }
      var line = command === 2;
      var colour = '#' + ('00000' + commands[i + 1].toString(16)).slice(-6);
      c.globalAlpha = commands[i + 2];
      c.lineWidth = line ? commands[i + 3] : 1;
      i += line ? 4 : 3;
      var points = commands[i++];
      c.setTransform(1, 0, 0, 1, 0, 0);
      c.beginPath();
      for (var k = 0; k < points; ++k, i += 2) c.lineTo(commands[i], commands[i + 1]);
      if (line) {
        c.strokeStyle = colour;
        c.stroke();
      } else {
        c.fillStyle = colour;
        c.fill();
      }
    }
  }

  function fetched(url, how) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ' answered ' + response.status);
      return response[how]();
    });
  }

  var page = {
    start: function () {
      canvas = element('canvas');
      context = canvas.getContext('2d', { alpha: false });
      running = true;
      listen();
      size();
      activity();
    },

    fetchAtlas: function (index, url, wanted) {
      fetched(url, 'blob').then(function (blob) {
        atlases[index] = { blob: blob, picture: null };
        if (wanted) page.decodeAtlas(index);
        else call('zoppel_arrived', 0, index, 1);
      }, function () { call('zoppel_arrived', 0, index, 0); });
    },
    decodeAtlas: function (index) {
      var atlas = atlases[index];
      decode(atlas.blob).then(function (picture) {
        atlas.picture = picture;
        call('zoppel_arrived', 0, index, 2);
      }, function () {
        atlases[index] = null;
        call('zoppel_arrived', 0, index, 0);
      });
    },
    dropAtlas: function (index) {
      var atlas = atlases[index];
      if (!atlas || !atlas.picture) return;
      if (atlas.picture.close) atlas.picture.close();
      atlas.picture = null;
    },
    fetchFile: function (index, url, path) {
      fetched(url, 'arrayBuffer').then(function (bytes) {
        FS.writeFile(path, new Uint8Array(bytes));
        return 1;
      }, function () { return 0; }).then(function (answer) { call('zoppel_arrived', 1, index, answer); });
    },

    paint: function (commands) {
      paintInto(context, commands, 0, commands.length);
    },
    // The contexts of the browser's OpenAL, held while the page is away.
    soundRunning: function (run) {
      for (var id in AL.contexts) {
        var audio = AL.contexts[id].audioCtx;
        if (run && audio.state !== 'running') audio.resume().catch(function () {});
        if (!run && audio.state === 'running') audio.suspend().catch(function () {});
      }
    },
    setCursor: function (shown, hand) {
      canvas.style.cursor = shown ? (hand ? 'pointer' : 'default') : 'none';
    },

    showGame: function () {
      show('waiting', false);
      // For whoever measures what the page needs before it shows anything.
      if (window.performance && performance.mark) performance.mark('zoppel-shown');
    },
    showTrouble: function () {
      show('waiting', false);
      show('trouble', true);
    },
    retry: function () {
      show('trouble', false);
      // Before the program runs there is nothing to try again but the whole page.
      if (running) call('zoppel_retry');
      else location.reload();
    },
    showEnd: function () {
      running = false;
      canvas.hidden = true;
      show('ended', true);
      if (wakeLock) wakeLock.release().catch(function () {});
      var leave = document.exitFullscreen || document.webkitExitFullscreen;
      if (leave && (document.fullscreenElement || document.webkitFullscreenElement)) {
        var left = leave.call(document);
        if (left && left.catch) left.catch(function () {});
      }
    },

    openLink: function (url) {
      var opened = window.open(url, '_blank');
      if (!opened) return 0;
      try { opened.opener = null; } catch (e) { /* Another origin's window may refuse. */ }
      return 1;
    },
    keepAwake: function () {
      if (!navigator.wakeLock || document.visibilityState !== 'visible' || (wakeLock && !wakeLock.released)) return;
      navigator.wakeLock.request('screen').then(function (lock) { wakeLock = lock; }, function () {});
    },
    enterFullScreen: function () {
      var lock = function () {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(function () {});
      };
      var root = document.documentElement;
      var request = root.requestFullscreen || root.webkitRequestFullscreen;
      if (!request || document.fullscreenElement || document.webkitFullscreenElement) return lock();
      var asked = request.call(root, { navigationUI: 'hide' });
      if (asked && asked.then) asked.then(lock, function () {});
    },
  };
  return page;
})();

Module['onAbort'] = function () { zoppelPage.showTrouble(); };
