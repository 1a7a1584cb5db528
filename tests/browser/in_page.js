// Runs in the page before the game. It gives the test the screen's refreshes, so that the game's time passes only when
// the test says so, however busy the machine is; and it lets the test ask the probe.
(() => {
  const FRAME_MS = 1000 / 24;
  let time = 0;
  let waiting = [];

  const realRefresh = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => waiting.push(callback);
  Math.random = () => 0.5;

  let exports;
  let offered;
  const { instantiate } = WebAssembly;
  WebAssembly.instantiate = async (code, imports) => {
    const { copyOut } = imports.module;
    imports.module.copyOut = (to) => {
      if (offered) new Uint8Array(exports.memory.buffer).set(offered, to);
      else copyOut(to);
      offered = null;
    };
    const result = await instantiate(code, imports);
    exports = result.instance.exports;
    return result;
  };

  window.probe = {
    isRunning: () => waiting.length > 0,
    refresh(count = 1, ms = FRAME_MS) {
      for (let i = 0; i < count; i++) {
        time += ms;
        for (const callback of waiting.splice(0)) callback(time);
        exports.observe();
      }
    },
    /** Follows the real screen for a time. Gives the number of new pictures, and their rate. */
    async measure(seconds) {
      let pictures = 0;
      const start = await new Promise(realRefresh);
      let now = start;
      while (now < start + 1000 * seconds) {
        const [before, frame] = [now, exports.frameCount()];
        now = await new Promise(realRefresh);
        this.refresh(1, now - before);
        if (exports.frameCount() > frame) pictures++;
      }
      return { pictures, rate: (1000 * pictures) / (now - start) };
    },
    ask(name, text = '', ...values) {
      offered = new TextEncoder().encode(text);
      const answer = exports[name](offered.length, ...values);
      offered = null;
      return answer;
    },
    /** In the window's pixels. */
    locate(target, dx, dy) {
      const at = this.ask('locate', target, dx, dy);
      const share = new Float64Array(exports.memory.buffer, at, 2);
      const { x, y, width, height } = document.getElementById('picture').getBoundingClientRect();
      return at && { x: x + share[0] * width, y: y + share[1] * height };
    },
  };
})();
