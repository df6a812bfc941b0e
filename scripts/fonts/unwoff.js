#!/usr/bin/env node
// Writes a WOFF font out as the plain TrueType file it wraps: each table inflated, the table
// directory rebuilt. FreeType would otherwise inflate the whole font every time it opens it,
// which the client does at start-up.
//     node unwoff.js in.woff out.ttf
'use strict';
const fs = require('fs');
const zlib = require('zlib');

const [input, output] = process.argv.slice(2);
if (!input || !output) {
    console.error('usage: unwoff.js in.woff out.ttf');
    process.exit(2);
}
const woff = fs.readFileSync(input);
if (woff.length < 44 || woff.toString('latin1', 0, 4) !== 'wOFF') {
    console.error(`${input}: not a WOFF font`);
    process.exit(1);
}
const flavor = woff.readUInt32BE(4);
const count = woff.readUInt16BE(12);
const tables = [];
for (let i = 0; i < count; ++i) {
    const at = 44 + 20 * i;
    const tag = woff.toString('latin1', at, at + 4);
    const offset = woff.readUInt32BE(at + 4);
    const packed = woff.readUInt32BE(at + 8);
    const length = woff.readUInt32BE(at + 12);
    const checksum = woff.readUInt32BE(at + 16);
    const stored = woff.subarray(offset, offset + packed);
    const data = packed < length ? zlib.inflateSync(stored) : stored;
    if (data.length !== length) {
        console.error(`${input}: table ${tag} holds ${data.length} bytes, not ${length}`);
        process.exit(1);
    }
    tables.push({tag, checksum, data});
}
tables.sort((a, b) => (a.tag < b.tag ? -1 : a.tag > b.tag ? 1 : 0));

const padded = (n) => (n + 3) & ~3;
let power = 1;
let log = 0;
while (power * 2 <= count) {
    power *= 2;
    ++log;
}
const header = Buffer.alloc(12 + 16 * count);
header.writeUInt32BE(flavor, 0);
header.writeUInt16BE(count, 4);
header.writeUInt16BE(power * 16, 6);
header.writeUInt16BE(log, 8);
header.writeUInt16BE(count * 16 - power * 16, 10);
let offset = header.length;
const parts = [header];
tables.forEach((table, i) => {
    const record = 12 + 16 * i;
    header.write(table.tag, record, 'latin1');
    header.writeUInt32BE(table.checksum, record + 4);
    header.writeUInt32BE(offset, record + 8);
    header.writeUInt32BE(table.data.length, record + 12);
    const body = Buffer.alloc(padded(table.data.length));
    table.data.copy(body);
    parts.push(body);
    offset += body.length;
});
fs.writeFileSync(output, Buffer.concat(parts));
