// The game's side of the page, run inside the game's module before it starts (it is
// linked in with --pre-js): the saved progress in the browser's storage, the on-screen
// keyboard for the game's text fields, and the notes the page shows over the canvas.
// index.html sets Module.wildmaneStorage ("persistent" or "scratch") and Module.note.

(function () {
  // Where the game keeps its progress (the data folder it is given in the browser).
  const dataFolder = '/data';
  const page = (Module.wildmanePage = Module.wildmanePage || {});
  let persistent = false;
  let syncing = false;
  let syncAgain = false;
  let saveFailed = false;

  function note(text) {
    if (Module.note) Module.note(text);
  }

  function storageRefused(reason) {
    persistent = false;
    console.warn('wildmane: the browser keeps no files for this page: ' + reason);
    note('This browser keeps no saved games for this page (private browsing, or no space left), ' +
         'so this game is played without saving: your progress is lost when the page closes.');
  }

  // The data folder on IndexedDB, read in before the game starts; where the browser
  // refuses it, a folder in memory.
  function mountData() {
    FS.mkdir(dataFolder);
    if (Module.wildmaneStorage === 'scratch') return;
    let opened;
    try {
      // IDBFS needs IndexedDB; a browser that hides it or refuses it throws here or fails below.
      if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('no IndexedDB');
      FS.mount(IDBFS, {}, dataFolder);
      opened = true;
    } catch (e) {
      storageRefused(String(e && e.message || e));
      return;
    }
    if (!opened) return;
    addRunDependency('wildmane-data');
    FS.syncfs(true, function (error) {
      if (error) {
        try { FS.unmount(dataFolder); } catch (e) { /* already gone */ }
        try { FS.mkdir(dataFolder); } catch (e) { /* still there */ }
        storageRefused(String(error && error.message || error));
      } else {
        persistent = true;
      }
      removeRunDependency('wildmane-data');
    });
  }

  Module.preRun = [].concat(Module.preRun || [], mountData);

  // Copies the data folder to IndexedDB; one copy at a time, and one more when asked
  // during it, so that the last write always reaches the storage.
  function keepData() {
    if (!persistent) return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = page.syncing = true;
    FS.syncfs(false, function (error) {
      syncing = page.syncing = false;
      if (error && !saveFailed) {
        saveFailed = true;
        console.warn('wildmane: progress could not be saved in the browser: ' + (error && error.message || error));
        note('Your progress cannot be saved: the browser refuses to store it (no space left?). ' +
             'You can play on, but what you do now may be lost when the page closes.');
      }
      if (!error) saveFailed = false;
      if (syncAgain) {
        syncAgain = false;
        keepData();
      }
    });
  }

  // A text field of the game takes typing: a hidden text box over it takes the focus, so
  // that a phone shows its keyboard. Keys that SDL reads as keys (a desktop keyboard) never
  // reach the box; what a phone's keyboard types arrives as input and goes to the game.
  const sentinel = '\u00a0';
  let textBox = null;
  function makeTextBox() {
    textBox = document.createElement('input');
    textBox.type = 'text';
    textBox.id = 'wildmane-text';
    textBox.autocomplete = 'off';
    textBox.setAttribute('autocapitalize', 'words');
    textBox.setAttribute('autocorrect', 'off');
    textBox.spellcheck = false;
    textBox.setAttribute('aria-label', 'Text for the game');
    textBox.style.cssText = 'position:fixed;opacity:0;border:0;padding:0;margin:0;font-size:16px;' +
      'background:transparent;color:transparent;caret-color:transparent;z-index:1;';
    textBox.value = sentinel;
    textBox.addEventListener('input', function () {
      const value = textBox.value;
      if (value.startsWith(sentinel)) {
        const typed = value.slice(sentinel.length);
        if (typed) page.type(typed);
      } else {
        // The sentinel is gone: the phone's backspace.
        page.key('Backspace');
      }
      textBox.value = sentinel;
    });
    textBox.addEventListener('keydown', function (event) {
      // The phone's Enter; a desktop's arrives at SDL as a key as well.
      if (event.key === 'Enter' && event.keyCode === 229) page.key('Enter');
    });
    document.body.appendChild(textBox);
  }

  function textInput(typing, x, y, width, height) {
    if (!textBox) makeTextBox();
    const canvas = Module.canvas;
    if (typing) {
      const box = canvas.getBoundingClientRect();
      textBox.style.left = (box.left + x * box.width) + 'px';
      textBox.style.top = (box.top + y * box.height) + 'px';
      textBox.style.width = Math.max(1, width * box.width) + 'px';
      textBox.style.height = Math.max(1, height * box.height) + 'px';
      textBox.value = sentinel;
      textBox.focus({preventScroll: true});
    } else if (document.activeElement === textBox) {
      textBox.blur();
    }
  }

  Module.wildmane = {
    keepData: keepData,
    quitRefused: function () {
      if (page.quitRefused) page.quitRefused(persistent);
    },
    textInput: textInput,
    firstFrame: function () {
      if (page.firstFrame) page.firstFrame();
    },
    // For the page's tests: whether the progress lives in the browser's storage.
    persistent: function () {
      return persistent;
    },
  };

  // What a phone's keyboard types, given to the game as SDL's text and key events.
  page.type = function (text) {
    Module.ccall('wildmane_type', null, ['string'], [text]);
  };
  page.key = function (name) {
    Module.ccall('wildmane_key', null, ['string'], [name]);
  };
})();
