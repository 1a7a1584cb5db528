// Builds art_fixture into the folder that the argument names, for the tests of the clip library.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildArt } from '../../tools/assets/art/index.mjs';

const out = process.argv[2];
await buildArt({
  root: fileURLToPath(new URL('art_fixture', import.meta.url)),
  out,
  cacheDir: path.join(out, 'cache'),
});
