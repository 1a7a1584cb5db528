// A thread of the sound build: takes a recipe or a tune, and answers with its Ogg file or its fault.
import { parentPort } from 'node:worker_threads';
import { faultOf } from './checks.mjs';
import { renderEffect } from './effect.mjs';
import { MUSIC, renderTune, tuneLoops } from './music.mjs';
import { decodeOgg, encodeOgg, SoundFault } from './programs.mjs';
import { FAMILIES } from './recipes.mjs';

function render({ recipe, abc }) {
  const sound = recipe ? renderEffect(recipe) : renderTune(abc);
  const check = (heard) => {
    const fault = faultOf(heard, recipe ? recipe.loop > 0 : tuneLoops(abc));
    if (fault) throw new SoundFault(fault);
  };
  check(sound);
  const ogg = encodeOgg(sound, (recipe ? FAMILIES[recipe.family] : MUSIC).quality);
  // The encoder can overshoot or smear an edge, and what the player hears is what counts.
  check(decodeOgg(ogg, sound.length));
  return ogg;
}

parentPort.on('message', (source) => {
  try {
    parentPort.postMessage({ ogg: render(source) });
  } catch (error) {
    if (!(error instanceof SoundFault)) throw error;
    parentPort.postMessage({ fault: error.message, line: error.line });
  }
});
