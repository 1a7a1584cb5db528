// Every instrument by the name that recipes use. An instrument is `defaults`, which are all the settings it
// takes, and `play(settings, random)`, which gives one signal; `settings.pitch` is a function of progress.
import * as air from './air.mjs';
import * as machines from './machines.mjs';
import * as struck from './struck.mjs';
import * as voices from './voices.mjs';
import * as water from './water.mjs';

export const INSTRUMENTS = new Map(Object.entries({ ...air, ...machines, ...struck, ...voices, ...water }));
