// Serves a folder of static files, as `make serve` and the browser tests need: on this machine's loopback address
// unless another is asked for. Where the folder holds a compressed copy of a file (FILE.br, FILE.gz) that the browser
// accepts, the copy is sent instead, with its encoding.
//   node serve.mjs FOLDER [PORT [HOST]]    (port 0 takes any free one; host 0.0.0.0 lets a tablet on the network in)
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

/// The encodings of the compressed copies, the better first.
const encodings = [['br', '.br'], ['gzip', '.gz']];

/// The file or its best compressed copy that the request accepts: its bytes, and its encoding if it is a copy.
async function bestCopy(file, accepted) {
  const taken = new Set(accepted.split(',').map((part) => part.trim().split(';')).filter(([, q]) => !/^\s*q=0(\.0*)?$/.test(q ?? ''))
    .map(([name]) => name.trim()));
  const accepts = (encoding) => taken.has(encoding) || taken.has('*');
  for (const [encoding, suffix] of encodings) {
    if (!accepts(encoding)) continue;
    try {
      return { body: await readFile(file + suffix), encoding };
    } catch {
      // No such copy.
    }
  }
  return { body: await readFile(file), encoding: null };
}

const kinds = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webp': 'image/webp',
  '.ogg': 'audio/ogg',
};

/// Starts serving and resolves to the server and its address, such as http://127.0.0.1:8090/. Tests may watch what
/// is sent (`sent(path, bytes)`) and refuse a request (`refuse(path)` true answers 503).
export function serve(folder, { port = 0, host = '127.0.0.1', sent = () => {}, refuse = () => false } = {}) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    if (refuse(path)) {
      response.writeHead(503, { 'Content-Type': 'text/plain' }).end('not now\n');
      return;
    }
    try {
      const { body, encoding } = await bestCopy(file, request.headers['accept-encoding'] ?? '');
      const headers = { 'Content-Type': kinds[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache', Vary: 'Accept-Encoding' };
      if (encoding) headers['Content-Encoding'] = encoding;
      response.writeHead(200, headers);
      response.end(body);
      sent(path, body.length);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    }
  });
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, host, () => done({ server, address: `http://${host}:${server.address().port}/` }));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder = 'build/web', port = '8090', host = '127.0.0.1'] = process.argv.slice(2);
  const { address } = await serve(folder, { port: Number(port), host });
  const reach = host === '127.0.0.1' ? 'this machine only' : "reach it by this machine's address on the network";
  console.log(`Serving ${folder} at ${address} (${reach}; Ctrl-C ends it)`);
}
