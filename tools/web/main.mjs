// Builds a part's site from the module and the assets, which scripts/build-web has made, and may serve it.
import path from 'node:path';
import { parseArgs } from 'node:util';
import { serve } from './server.mjs';
import { buildSite, ROOT } from './site.mjs';

const USUAL_PORT = 8650;
const OPTIONS = {
  settings: { type: 'string' },
  serve: { type: 'boolean' },
  port: { type: 'string' },
  part: { type: 'string', default: '4' },
  out: { type: 'string' },
  develop: { type: 'boolean' },
};

try {
  const { values } = parseArgs({ options: OPTIONS });
  const part = Number(values.part);
  if (!/^[1-5]$/.test(values.part)) throw new Error(`there is no part ${values.part}`);
  const site = path.resolve(values.out ?? path.join(ROOT, 'build/web'));
  const { beforeMenu, total } = buildSite(site, { settings: values.settings, part, develop: values.develop });
  const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
  console.log(`Part ${part}: ${megabytes(beforeMenu)} (gzip) before the menu, ${megabytes(total)} in all`);
  if (values.serve) {
    const server = await (values.port
      ? serve(site, Number(values.port))
      : serve(site, USUAL_PORT).catch(() => serve(site, 0)));
    console.log(`Kibbo is at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops the server)`);
  }
} catch (error) {
  console.error(`build-web: ${error.message}`);
  process.exitCode = 2;
}
