// A small static web server for the built page, on this machine only (127.0.0.1):
//
//   node web/serve.mjs FOLDER [PORT]      (PORT 0 or none: a free one)
//
// Prints "serving http://127.0.0.1:PORT/" once it listens. Files go out gzip-compressed
// to a browser that takes it, as a hosting server would send them. Only files inside
// FOLDER are served; nothing is listed.
import {createServer} from 'node:http';
import {readFile, realpath, stat} from 'node:fs/promises';
import {extname, join, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.png': 'image/png',
  '.css': 'text/css; charset=utf-8',
};

const [folderArg, portArg] = process.argv.slice(2);
if (!folderArg) {
  console.error('usage: node web/serve.mjs FOLDER [PORT]');
  process.exit(2);
}
const root = await realpath(resolve(folderArg));
const zipped = new Map(); // path -> {modified, body}

async function fileFor(urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath.split('?')[0]);
  } catch {
    return null;
  }
  if (path.endsWith('/')) path += 'index.html';
  const file = resolve(join(root, path));
  if (file !== root && !file.startsWith(root + sep)) return null;
  try {
    const real = await realpath(file);
    if (!real.startsWith(root + sep)) return null;
    const info = await stat(real);
    return info.isFile() ? {file: real, info} : null;
  } catch {
    return null;
  }
}

const server = createServer(async (request, response) => {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, {Allow: 'GET, HEAD'}).end();
    return;
  }
  const found = await fileFor(request.url || '/');
  if (!found) {
    response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
    return;
  }
  const headers = {
    'Content-Type': types[extname(found.file)] || 'application/octet-stream',
    'Cache-Control': 'no-cache',
    'X-Content-Type-Options': 'nosniff',
  };
  let body = await readFile(found.file);
  if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
    const known = zipped.get(found.file);
    if (known && known.modified === found.info.mtimeMs) body = known.body;
    else {
      const gz = gzipSync(body, {level: 9});
      zipped.set(found.file, {modified: found.info.mtimeMs, body: gz});
      body = gz;
    }
    headers['Content-Encoding'] = 'gzip';
    headers['Vary'] = 'Accept-Encoding';
  }
  headers['Content-Length'] = body.length;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : body);
});

server.listen(Number(portArg || 0), '127.0.0.1', () => {
  console.log(`serving http://127.0.0.1:${server.address().port}/`);
  console.log('(stop it with Ctrl-C)');
});
