// Checks every save to a board: a whole score in range, a clean name, the record its owner's.
const { boards, validScore, cleanName } = require('./rules');

const fail = (msg) => {
  throw new Parse.Error(Parse.Error.VALIDATION_ERROR, msg);
};

for (const className of boards) {
  Parse.Cloud.beforeSave(className, (req) => {
    const o = req.object;
    if (!req.master && !req.user) {
      throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'Sign in first.');
    }
    for (const key of Object.keys(o.attributes)) {
      if (!['Score', 'Name', 'ACL', 'createdAt', 'updatedAt', 'objectId'].includes(key) && o.dirty(key)) {
        fail(`No field ${key} on the board.`);
      }
    }
    if (o.isNew() || o.dirty('Score')) {
      if (!validScore(o.get('Score'))) fail('Score must be a whole number from 0 to 99,999,999.');
    }
    if (o.isNew() || o.dirty('Name')) {
      const name = o.get('Name');
      if (name === undefined || name === null) {
        o.set('Name', '');
      } else if (typeof name !== 'string') {
        fail('Name must be text.');
      } else {
        o.set('Name', cleanName(name));
      }
    }
    if (req.master) return;
    if (o.isNew()) {
      // Public read, owner write, whatever the client asked for.
      const acl = new Parse.ACL(req.user);
      acl.setPublicReadAccess(true);
      acl.setPublicWriteAccess(false);
      o.setACL(acl);
    } else if (o.dirty('ACL')) {
      fail('A record keeps its permissions.');
    }
  });

  Parse.Cloud.beforeDelete(className, (req) => {
    if (!req.master) throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'Records are not deleted.');
  });
}
