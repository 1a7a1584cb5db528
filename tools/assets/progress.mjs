// What the asset build is making, for whoever waits on it. Products that come from the cache go unmentioned, so a
// build with nothing to do says nothing. The steps run side by side and share one line on a terminal.

const EVERY_MS = 5000; // between lines, where the output is not a terminal

const running = new Set();
const out = process.stdout;
let said = 0;

function say(final) {
  const counts = [...running].map(({ kind, made, total }) => `${kind} ${made}/${total}`).join(', ');
  if (!out.isTTY) out.write(`assets: ${counts}\n`);
  else if (final) out.write(`\rassets: ${final}\x1b[K\n${running.size ? `assets: ${counts}` : ''}`);
  else out.write(`\rassets: ${counts}\x1b[K`);
}

/** Counts `total` products of one kind as they are made. */
export function progress(kind, total) {
  const tally = { kind, made: 0, total, start: Date.now() };
  if (!total) return { step() {}, done() {} };
  running.add(tally);
  say();
  return {
    step() {
      tally.made += 1;
      const now = Date.now();
      if (out.isTTY || now - said >= EVERY_MS) {
        said = now;
        say();
      }
    },
    done() {
      if (!running.delete(tally)) return;
      const seconds = ((Date.now() - tally.start) / 1000).toFixed(1);
      const final = `${kind} ${tally.made}/${total} in ${seconds} s`;
      if (out.isTTY) say(final);
      else out.write(`assets: ${final}\n`);
    },
  };
}
