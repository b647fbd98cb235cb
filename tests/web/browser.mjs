// Where the Chromium of the browser tests and benchmarks is.
import { accessSync, constants } from 'node:fs';
import { join } from 'node:path';

export function chromiumOnPath() {
  if (process.env.ZOPPEL_CHROMIUM) return process.env.ZOPPEL_CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      try {
        accessSync(join(folder, name), constants.X_OK);
        return join(folder, name);
      } catch {
        // Not in this folder.
      }
    }
  }
  throw new Error('no chromium on PATH; set ZOPPEL_CHROMIUM');
}
