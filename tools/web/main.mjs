// Builds the site build/web from the module and the assets, which scripts/build-web has made, and may serve it.
import path from 'node:path';
import { parseArgs } from 'node:util';
import { serve } from './server.mjs';
import { buildSite, ROOT } from './site.mjs';

const USUAL_PORT = 8650;
const OPTIONS = { settings: { type: 'string' }, serve: { type: 'boolean' }, port: { type: 'string' } };

try {
  const { values } = parseArgs({ options: OPTIONS });
  const site = path.join(ROOT, 'build/web');
  buildSite(site, { settings: values.settings });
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
