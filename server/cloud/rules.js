// What the boards accept; the game cleans a name the same way before posting it.
const boards = ['HighScore1', 'HighScore2', 'HighScore3', 'HighScore4'];
const MAX_SCORE = 99999999;
const MAX_NAME = 16;

function validScore(v) {
  return typeof v === 'number' && Number.isInteger(v) && v >= 0 && v <= MAX_SCORE;
}

// Control characters and lone surrogates dropped, then at most MAX_NAME characters.
function cleanName(s) {
  return Array.from(s)
    .filter((ch) => {
      const c = ch.codePointAt(0);
      return !(c < 0x20 || (c >= 0x7f && c <= 0x9f) || (c >= 0xd800 && c <= 0xdfff));
    })
    .slice(0, MAX_NAME)
    .join('');
}

module.exports = { boards, MAX_SCORE, MAX_NAME, validScore, cleanName };
