// The browser side of the web front end (declared in web_bridge.h): pointer and page events,
// SVG and text rasterised by the browser into WebGL textures, Web Audio, local storage.
mergeInto(LibraryManager.library, {
  $TW: {
    canvas: null,
    sprites: [],
    pending: 0,
    fontFamily: 'sans-serif',
    fontPending: 0,
    metrics: null,
    audio: null,
    scratch: null,
    oneShotLimit: 24,

    // A WebGL texture from a canvas, under a name the C++ side can bind and delete.
    upload: function (canvas) {
      var gl = GLctx;
      var texture = gl.createTexture();
      var id = GL.getNewId(GL.textures);
      texture.name = id;
      GL.textures[id] = texture;
      gl.bindTexture(gl.TEXTURE_2D, texture);
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, canvas);
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      return id;
    },

    // A fresh canvas for each texture: reusing one let the last picture show through in the
    // next (seen in Chromium, whatever the clearing).
    scratchCanvas: function (width, height) {
      TW.scratch = document.createElement('canvas');
      TW.scratch.width = width;
      TW.scratch.height = height;
      return TW.scratch.getContext('2d');
    },

    // Web Audio may only start after the player's first gesture; until then it is suspended.
    unlockAudio: function () {
      var audio = TW.audio;
      if (!audio || audio.unlocked || document.hidden) return;
      audio.unlocked = true;
      audio.context.resume();
    },
  },

  tw_page_start__deps: ['$TW'],
  tw_page_start: function () {
    var canvas = document.getElementById('canvas');
    TW.canvas = canvas;
    var pointerId = null;
    function report(held, event) {
      var box = canvas.getBoundingClientRect();
      var x = (event.clientX - box.left) * canvas.width / Math.max(box.width, 1);
      var y = (event.clientY - box.top) * canvas.height / Math.max(box.height, 1);
      Module['_tessellia_pointer'](held ? 1 : 0, x, y);
    }
    // The first finger or the mouse's left button is the game's pointer until it lifts; other
    // fingers are ignored, as on the desktop.
    canvas.addEventListener('pointerdown', function (event) {
      TW.unlockAudio();
      if (pointerId !== null || !event.isPrimary || event.button !== 0) return;
      pointerId = event.pointerId;
      try { canvas.setPointerCapture(event.pointerId); } catch (e) {}
      report(true, event);
      event.preventDefault();
    });
    canvas.addEventListener('pointermove', function (event) {
      if (pointerId !== null ? event.pointerId !== pointerId : !event.isPrimary) return;
      report(pointerId !== null, event);
    });
    function lift(event) {
      if (event.pointerId !== pointerId) return;
      pointerId = null;
      if (event.type === 'pointercancel') {
        Module['_tessellia_cancel_press']();
      } else {
        report(false, event);
      }
    }
    canvas.addEventListener('pointerup', lift);
    canvas.addEventListener('pointercancel', lift);
    canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
    // A press whose release the page never sees (the window lost the focus) is let go.
    window.addEventListener('blur', function () {
      if (pointerId === null) return;
      pointerId = null;
      Module['_tessellia_cancel_press']();
    });
    window.addEventListener('keydown', function (event) {
      TW.unlockAudio();
      if (event.key === 'Escape' && !event.repeat && Module['_tessellia_back']()) event.preventDefault();
    });
    document.addEventListener('visibilitychange', function () {
      if (document.hidden && pointerId !== null) {
        pointerId = null;
        Module['_tessellia_cancel_press']();
      }
      var audio = TW.audio;
      if (audio && audio.unlocked) {
        if (document.hidden) audio.context.suspend(); else audio.context.resume();
      }
      Module['_tessellia_visibility'](document.hidden ? 0 : 1);
    });
  },

  tw_page_language: function () {
    var tag = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    return allocateUTF8(tag);
  },

  tw_page_query: function () {
    return allocateUTF8(window.location.search.replace(/^\?/, ''));
  },

  tw_page_fail: function (message) {
    var note = document.getElementById('status');
    if (note) {
      note.textContent = UTF8ToString(message);
      note.className = 'failed';
    }
  },

  tw_page_first_frame: function () {
    var note = document.getElementById('status');
    if (note) note.className = 'hidden';
    if (!Module['firstFrameMs']) Module['firstFrameMs'] = performance.now();
  },

  tw_page_open_url: function (url) {
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
  },

  tw_page_share: function (text) {
    var value = UTF8ToString(text);
    // The clipboard API needs a secure page (https or localhost); elsewhere an old-style copy.
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(value).catch(function (error) {
        console.warn('Clipboard not set: ' + error);
      });
      return;
    }
    var field = document.createElement('textarea');
    field.value = value;
    document.body.appendChild(field);
    field.select();
    try { document.execCommand('copy'); } catch (error) { console.warn('Clipboard not set: ' + error); }
    document.body.removeChild(field);
  },

  tw_sprite_load__deps: ['$TW'],
  tw_sprite_load: function (index, name, bytes, length) {
    var image = new Image();
    var sprite = { image: image, state: 0, name: UTF8ToString(name) };
    TW.sprites[index] = sprite;
    TW.pending++;
    var blob = new Blob([HEAPU8.slice(bytes, bytes + length)], { type: 'image/svg+xml' });
    var url = URL.createObjectURL(blob);
    function settle(state) {
      if (sprite.state !== 0) return;
      sprite.state = state;
      TW.pending--;
      URL.revokeObjectURL(url);
    }
    image.onload = function () { settle(1); };
    image.onerror = function () { settle(-1); };
    image.src = url;
  },

  tw_sprite_pending__deps: ['$TW'],
  tw_sprite_pending: function () { return TW.pending; },

  tw_sprite_state__deps: ['$TW'],
  tw_sprite_state: function (index) {
    var sprite = TW.sprites[index];
    return sprite ? sprite.state : -1;
  },

  tw_sprite_texture__deps: ['$TW', '$GL'],
  tw_sprite_texture: function (index, width, height) {
    var sprite = TW.sprites[index];
    if (!sprite || sprite.state !== 1) return 0;
    try {
      // The browser draws the SVG as vectors at the size asked for: sharp at any scale.
      var context = TW.scratchCanvas(width, height);
      context.drawImage(sprite.image, 0, 0, width, height);
      return TW.upload(TW.scratch);
    } catch (error) {
      console.warn('Sprite could not be rasterised: ' + sprite.name + ': ' + error);
      return 0;
    }
  },

  tw_font_load__deps: ['$TW'],
  tw_font_load: function (path) {
    var file = UTF8ToString(path);
    var bytes;
    try { bytes = FS.readFile(file); } catch (error) { return 0; }
    if (typeof FontFace === 'undefined') return 0;
    TW.fontPending = 1;
    var face = new FontFace('TesselliaGame', bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length));
    face.load().then(function (loaded) {
      document.fonts.add(loaded);
      TW.fontFamily = 'TesselliaGame';
      TW.metrics = null;
      TW.fontPending = 0;
    }, function (error) {
      console.warn('The game font could not be loaded (' + error + '); text uses the browser\'s sans-serif');
      TW.fontPending = 0;
    });
    return 1;
  },

  tw_font_pending__deps: ['$TW'],
  tw_font_pending: function () { return TW.fontPending; },

  tw_text_texture__deps: ['$TW', '$GL'],
  tw_text_texture: function (text, pixelHeight, fill, outline, outlinePixels, align, widthOut, heightOut) {
    var lines = UTF8ToString(text).split('\n');
    var context = TW.scratchCanvas(1, 1);
    if (!TW.metrics) {
      // Font size per pixel of line height (ascent and descent together), measured once.
      context.font = 'bold 100px ' + TW.fontFamily;
      var probe = context.measureText('Hg');
      var ascent = probe.fontBoundingBoxAscent || 80;
      var descent = probe.fontBoundingBoxDescent || 20;
      TW.metrics = { sizePerPixel: 100 / (ascent + descent), ascent: ascent / (ascent + descent) };
    }
    var font = 'bold ' + (pixelHeight * TW.metrics.sizePerPixel).toFixed(2) + 'px ' + TW.fontFamily;
    context.font = font;
    var widths = lines.map(function (line) { return context.measureText(line).width; });
    var inner = Math.ceil(Math.max.apply(null, widths));
    var width = Math.max(1, inner + 2 * outlinePixels);
    var height = Math.max(1, lines.length * pixelHeight + 2 * outlinePixels);
    context = TW.scratchCanvas(width, height);
    context.font = font;
    context.textBaseline = 'alphabetic';
    context.lineJoin = 'round';
    function colour(rgb) { return '#' + (rgb | 0x1000000).toString(16).slice(1); }
    for (var pass = outlinePixels > 0 ? 0 : 1; pass < 2; pass++) {
      for (var i = 0; i < lines.length; i++) {
        var x = outlinePixels + (align === 0 ? 0 : align === 1 ? (inner - widths[i]) / 2 : inner - widths[i]);
        var y = outlinePixels + i * pixelHeight + TW.metrics.ascent * pixelHeight;
        if (pass === 0) {
          context.strokeStyle = colour(outline);
          context.lineWidth = 2 * outlinePixels;
          context.strokeText(lines[i], x, y);
        } else {
          context.fillStyle = colour(fill);
          context.fillText(lines[i], x, y);
        }
      }
    }
    HEAP32[widthOut >> 2] = width;
    HEAP32[heightOut >> 2] = height;
    return TW.upload(TW.scratch);
  },

  tw_audio_source__deps: ['$TW'],
  tw_audio_source: function () {
    if (!TW.audio) {
      var Context = window.AudioContext || window.webkitAudioContext;
      var context = null;
      try { context = Context ? new Context() : null; } catch (error) { context = null; }
      if (!context) console.warn('Sound is off: the browser gives no Web Audio');
      TW.audio = { context: context, unlocked: false, clips: {}, sources: [], oneShots: [] };
    }
    TW.audio.sources.push({ volume: 1, node: null, gain: null, endsAt: 0, loop: false });
    return TW.audio.sources.length - 1;
  },

  tw_audio_clip__deps: ['$TW'],
  tw_audio_clip: function (name, samples, count, rate) {
    var audio = TW.audio;
    if (!audio || !audio.context || count <= 0) return;
    var buffer = audio.context.createBuffer(1, count, rate);
    var channel = buffer.getChannelData(0);
    var start = samples >> 1;
    for (var i = 0; i < count; i++) channel[i] = HEAP16[start + i] / 32768;
    audio.clips[UTF8ToString(name)] = buffer;
  },

  tw_audio_play__deps: ['$TW'],
  tw_audio_play: function (index, clip, volume, loop, oneShot) {
    var audio = TW.audio;
    var source = audio && audio.sources[index];
    if (!source) return;
    if (!oneShot) source.volume = volume;
    var buffer = audio.context && audio.clips[UTF8ToString(clip)];
    var now = performance.now();
    if (!oneShot) {
      if (source.node) { try { source.node.stop(); } catch (e) {} source.node = null; }
      source.loop = !!loop && !!buffer;
      source.endsAt = buffer ? now + buffer.duration * 1000 : 0;
    }
    // Before the first gesture nothing plays; the music is started then (a loop waits in the
    // suspended context), a one-shot or a short clip would sound late and is dropped.
    if (!buffer || (!audio.unlocked && !loop)) return;
    var context = audio.context;
    var node = context.createBufferSource();
    node.buffer = buffer;
    node.loop = !!loop;
    var gain = context.createGain();
    gain.gain.value = Math.max(0, Math.min(1, volume));
    node.connect(gain);
    gain.connect(context.destination);
    node.start();
    if (oneShot) {
      // A source's volume scales its one-shots that are still sounding, as on the desktop.
      var shot = { source: index, node: node, gain: gain, scale: source.volume > 0 ? volume / source.volume : 1 };
      audio.oneShots.push(shot);
      node.onended = function () {
        var at = audio.oneShots.indexOf(shot);
        if (at >= 0) audio.oneShots.splice(at, 1);
      };
      if (audio.oneShots.length > TW.oneShotLimit) {
        var oldest = audio.oneShots.shift();
        try { oldest.node.stop(); } catch (e) {}
      }
    } else {
      source.node = node;
      source.gain = gain;
      node.onended = function () { if (source.node === node) source.node = null; };
    }
  },

  tw_audio_stop__deps: ['$TW'],
  tw_audio_stop: function (index) {
    var audio = TW.audio;
    var source = audio && audio.sources[index];
    if (!source) return;
    if (source.node) { try { source.node.stop(); } catch (e) {} source.node = null; }
    source.endsAt = 0;
    source.loop = false;
    audio.oneShots = audio.oneShots.filter(function (shot) {
      if (shot.source !== index) return true;
      try { shot.node.stop(); } catch (e) {}
      return false;
    });
  },

  tw_audio_volume__deps: ['$TW'],
  tw_audio_volume: function (index, volume) {
    var audio = TW.audio;
    var source = audio && audio.sources[index];
    if (!source) return;
    source.volume = volume;
    if (source.gain) source.gain.gain.value = Math.max(0, Math.min(1, volume));
    audio.oneShots.forEach(function (shot) {
      if (shot.source === index) shot.gain.gain.value = Math.max(0, Math.min(1, volume * shot.scale));
    });
  },

  tw_audio_playing__deps: ['$TW'],
  tw_audio_playing: function (index) {
    var source = TW.audio && TW.audio.sources[index];
    if (!source) return 0;
    return source.loop || performance.now() < source.endsAt ? 1 : 0;
  },

  tw_storage_available: function () {
    try {
      var probe = 'tessellia.probe';
      window.localStorage.setItem(probe, '1');
      window.localStorage.removeItem(probe);
      return 1;
    } catch (error) {
      return 0;
    }
  },

  tw_storage_read: function (name) {
    var text = null;
    try { text = window.localStorage.getItem(UTF8ToString(name)); } catch (error) { text = null; }
    return text === null ? 0 : allocateUTF8(text);
  },

  tw_storage_write: function (name, text) {
    try {
      window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
      return 0;
    } catch (error) {
      return allocateUTF8(String(error && error.name || error));
    }
  },

  tw_storage_remove: function (name) {
    try { window.localStorage.removeItem(UTF8ToString(name)); } catch (error) {}
  },
});
