import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import { listFiles, writeAtomically } from '../../tools/assets/cache.mjs';
import { describe } from '../../tools/assets/errors.mjs';
import { buildLevels } from '../../tools/assets/levels.mjs';

const PROJECT = fileURLToPath(new URL('../..', import.meta.url));
const WORLD = '<world backFrame="79" title="t"';

/** Builds the project's levels with these files in place of Osmir's second entry; gives the document or the faults. */
async function buildWith(files) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'kibbo-levels-'));
  try {
    for (const file of listFiles(path.join(PROJECT, 'assets'), /\/levels\/.*\.xml$/)) {
      if (file.includes('osmir/levels/02_')) continue;
      writeAtomically(path.join(root, path.relative(PROJECT, file)), fs.readFileSync(file));
    }
    for (const [name, text] of Object.entries(files)) writeAtomically(path.join(root, 'assets/osmir/levels', name), text);
    await buildLevels({ root, out: root });
    return fs.readFileSync(path.join(root, 'levels.xml'), 'utf8');
  } catch (error) {
    return describe(error).join('\n');
  } finally {
    fs.rmSync(root, { recursive: true });
  }
}

test('an entry takes its place without its comments and with its values unharmed', async () => {
  const document = await buildWith({
    '02_t.xml': `<!-- idea -->${WORLD} music=""><!-- why --><generator gen='a|id="2"' text="я &amp; b"></generator></world>`,
  });
  const entries = document.split('<world ').slice(1);
  assert.equal(entries.length, 145);
  assert.equal(
    entries[89],
    'backFrame="79" title="t" music="">\n<generator gen="a|id=&quot;2&quot;" text="я &amp; b"/>\n</world>\n',
  );
});

test('an entry still to be made is marked planned, and may hold nothing', async () => {
  const entries = (await buildWith({ '02_planned.xml': `${WORLD}/>` })).split('<world ').slice(1);
  assert.equal(entries[89], 'backFrame="79" title="t" planned="1">\n</world>\n');
  assert.doesNotMatch(entries[88], /planned/);
});

test('a fault is told with its file and line', async () => {
  const cases = [
    [{}, /osmir\/levels:1: no file for entry 2$/],
    [{ '02_t.xml': `${WORLD}>\n<a x="1" x="2"/></world>` }, /02_t.xml:2: duplicate attribute/],
    [{ '02_t.xml': `${WORLD}>\n\n<a><b/></a></world>` }, /02_t.xml:3: <a> cannot hold other elements/],
    [{ '02_t.xml': `${WORLD}>stray</world>` }, /02_t.xml:1: text outside a comment/],
    [{ '02_t.xml': `${WORLD} musik="x"/>` }, /02_t.xml:1: a <world> has no attribute musik/],
    [{ '02_t.xml': '<world title="t"/>' }, /02_t.xml:1: a <world> begins with backFrame and title/],
    [{ '02_a.xml': `${WORLD}/>`, '02_b.xml': `${WORLD}/>` }, /02_b.xml:1: entry 2 is also in .*02_a.xml/],
    [{ '20_t.xml': `${WORLD}/>` }, /20_t.xml:1: this world has no entry 20/],
    [{ '02_planned.xml': `\n${WORLD}>\n<tip x="1"/></world>` }, /02_planned.xml:2: a planned entry has no records/],
    [{ '02_t.xml': `\n${WORLD}>\n<minigameBoatOsmir x="0" y="0"/><tip x="1"/></world>` }, /02_t.xml:2: a minigame is the only/],
    [{ '02_t.xml': `${WORLD}>\n<tip x="1"/><m_minigameRushCamvel x="0" y="0"/></world>` }, /02_t.xml:1: a minigame is the only/],
    [{ '02_t.xml': `${WORLD}><minigameBoatOsmir x="0" y="0" id="1"/></world>` }, /02_t.xml:1: a minigame has x and y and nothing/],
    [{ '02_t.xml': `${WORLD}><minigameTamagochiOsmir x="0"/></world>` }, /02_t.xml:1: a minigame has x and y and nothing/],
  ];
  for (const [files, fault] of cases) assert.match(await buildWith(files), fault);
});
