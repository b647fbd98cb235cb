// The server of `make serve` sends the compressed copy of a file that the browser takes, with its encoding.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { get } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { brotliCompressSync, brotliDecompressSync, gunzipSync, gzipSync } from 'node:zlib';

import { serve } from '../../src/platform/web/serve.mjs';

function fetchRaw(url, acceptEncoding) {
  return new Promise((done, failed) => {
    get(url, { headers: { 'accept-encoding': acceptEncoding } }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => done({ headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', failed);
  });
}

test('a compressed copy goes to a browser that takes its encoding, and the plain file to the others', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'zoppel-serve-'));
  const text = 'var game = 1;\n'.repeat(200);
  writeFileSync(join(folder, 'zoppel.js'), text);
  writeFileSync(join(folder, 'zoppel.js.gz'), gzipSync(text));
  writeFileSync(join(folder, 'zoppel.js.br'), brotliCompressSync(text));
  writeFileSync(join(folder, 'art.webp'), 'pixels');
  const { server, address } = await serve(folder);
  try {
    const unpack = { br: brotliDecompressSync, gzip: gunzipSync, undefined: (body) => body };
    const cases = [
      ['zoppel.js', 'gzip, deflate, br', 'br'],
      ['zoppel.js', 'gzip', 'gzip'],
      ['zoppel.js', 'br;q=0, gzip;q=0.5', 'gzip'],
      ['zoppel.js', 'identity', undefined],
      ['zoppel.js', '', undefined],
      ['art.webp', 'gzip, br', undefined],
    ];
    for (const [file, accepted, encoding] of cases) {
      const { headers, body } = await fetchRaw(address + file, accepted);
      assert.equal(headers['content-encoding'], encoding, `${file} for "${accepted}"`);
      assert.equal(headers.vary, 'Accept-Encoding');
      assert.equal(unpack[encoding](body).toString(), file === 'art.webp' ? 'pixels' : text);
    }
    assert.match((await fetchRaw(address + 'zoppel.js', 'br')).headers['content-type'], /^text\/javascript/);
  } finally {
    server.close();
    rmSync(folder, { recursive: true });
  }
});
