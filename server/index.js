// The ranking board's server: Parse Server on PostgreSQL, on loopback. scripts/server.sh starts
// it with its settings in the environment; the master key comes from the data folder and is
// never given to the game.
const express = require('express');
const { ParseServer } = require('parse-server');
const { boards } = require('./cloud/rules');

const env = (name, def) => process.env[name] || def;
const port = Number(env('SKYBAT_SERVER_PORT', '56337'));
const host = env('SKYBAT_SERVER_HOST', '127.0.0.1');
const mount = '/parse';
const serverURL = `http://${host}:${port}${mount}`;
const masterKey = process.env.SKYBAT_SERVER_MASTER_KEY;
if (!masterKey || masterKey.length < 32) {
  console.error('SKYBAT_SERVER_MASTER_KEY is missing or too short');
  process.exit(2);
}

const anyone = { '*': true };
const signedIn = { requiresAuthentication: true };
const none = {};

// Each board: anyone reads it; a signed-in player creates and updates records (the ACL keeps
// each record its owner's); nobody deletes or adds fields.
const boardClass = (className) => ({
  className,
  fields: { Score: { type: 'Number', required: true, defaultValue: 0 }, Name: { type: 'String' } },
  classLevelPermissions: {
    find: anyone, count: anyone, get: anyone,
    create: signedIn, update: signedIn, delete: none, addField: none,
    protectedFields: { '*': [] },
  },
});

// The version record the title reads: its administrator writes it with the master key.
const versionClass = {
  className: 'AppVersion',
  fields: { versionNum: { type: 'String' } },
  classLevelPermissions: {
    find: none, count: none, get: anyone,
    create: none, update: none, delete: none, addField: none,
    protectedFields: { '*': [] },
  },
};

const writesPerMinute = Number(env('SKYBAT_SERVER_WRITES_PER_MINUTE', '60'));
const signUpsPerMinute = Number(env('SKYBAT_SERVER_SIGNUPS_PER_MINUTE', '600'));

const api = new ParseServer({
  appId: env('SKYBAT_CLOUD_APP_ID', 'skybat'),
  clientKey: env('SKYBAT_CLOUD_KEY', ''),
  masterKey,
  masterKeyIps: ['127.0.0.1', '::1'],
  databaseURI: process.env.SKYBAT_SERVER_DATABASE_URI,
  serverURL,
  cloud: `${__dirname}/cloud/main.js`,
  allowClientClassCreation: false,
  enableAnonymousUsers: true,
  allowExpiredAuthDataToken: false,
  enforcePrivateUsers: true,
  encodeParseObjectInCloudFunction: true,
  maxLimit: 1000,
  logLevel: env('SKYBAT_SERVER_LOG_LEVEL', 'warn'),
  logsFolder: env('SKYBAT_SERVER_LOGS', './logs'),
  // Players' writes are bounded per session (each installation holds one); sign-ups per address.
  // Loopback counts too: the limits hold behind a proxy on the same machine.
  rateLimit: [
    {
      requestPath: '/classes/*',
      requestMethods: ['POST', 'PUT', 'DELETE'],
      requestTimeWindow: 60 * 1000,
      requestCount: writesPerMinute,
      zone: 'session',
      includeInternalRequests: true,
      errorResponseMessage: 'Too many writes, try again later.',
    },
    {
      requestPath: '/users',
      requestMethods: ['POST'],
      requestTimeWindow: 60 * 1000,
      requestCount: signUpsPerMinute,
      zone: 'ip',
      includeInternalRequests: true,
      errorResponseMessage: 'Too many sign-ups, try again later.',
    },
  ],
  schema: {
    definitions: [...boards.map(boardClass), versionClass],
    lockSchemas: true,
    strict: false,
    deleteExtraFields: false,
    recreateModifiedFields: false,
  },
});

// An index per board keeps the rank count and the top 20 fast as the boards grow.
async function indexBoards(appId) {
  const Config = require('parse-server/lib/Config');
  const db = Config.get(appId).database.adapter._client;
  for (const className of boards) {
    await db.none('CREATE INDEX IF NOT EXISTS $1:name ON $2:name ($3:name DESC, "createdAt")',
      [`${className}_score_desc`, className, 'Score']);
  }
}

async function main() {
  await api.start();
  await indexBoards(api.config.appId);
  const app = express();
  app.use(mount, api.app);
  app.get('/health', (req, res) => res.json({ status: 'ok' }));
  app.listen(port, host, () => console.log(`skybat ranking server on ${serverURL}`));
}

main().catch((e) => {
  console.error('the ranking server did not start:', e);
  process.exit(1);
});
