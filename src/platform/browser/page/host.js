// The browser's storage and links, and the hosting page's side of the game. See docs/browser.md.
const KEY_PREFIX = 'kibbo/';

let hold = null;
const requests = [];
let storageHasFailed = false;

/** What the hosting page's scripts see of the game. */
window.kibbo = {
  setHold: (service) => void (hold = service),
};

/** Blocked or full storage costs the saving, and one line on the console. */
function withStorage(action) {
  try {
    return action(localStorage);
  } catch (error) {
    if (!storageHasFailed) console.warn(`kibbo: progress cannot be saved: ${error.message}`);
    storageHasFailed = true;
    return null;
  }
}

/** Calls the function with a dotted name inside `root`. Gives false when there is none that this page may reach. */
function callIn(root, dottedName, ...values) {
  const names = dottedName.split('.');
  const last = names.pop();
  let owner;
  try {
    owner = names.reduce((object, name) => object?.[name], root);
    if (typeof owner?.[last] !== 'function') return false;
  } catch {
    return false;
  }
  try {
    owner[last](...values);
  } catch (error) {
    console.warn(`kibbo: the page's ${dottedName} failed:`, error);
  }
  return true;
}

export function hostImports(module) {
  const keyOf = (name) => KEY_PREFIX + module.text(name);
  return {
    load: (name) => module.give(withStorage((storage) => storage.getItem(keyOf(name)))),
    save: (name, text) => withStorage((storage) => storage.setItem(keyOf(name), module.text(text))),
    setAside: (name) =>
      withStorage((storage) => {
        storage.setItem(`${keyOf(name)}.damaged`, storage.getItem(keyOf(name)));
        storage.removeItem(keyOf(name));
      }),

    locale: () => module.give(navigator.language),
    address: () => module.give(location.href),
    today() {
      const date = new Date();
      return date.getFullYear() * 10000 + (date.getMonth() + 1) * 100 + date.getDate();
    },
    open: (address) => void window.open(module.text(address), '_blank', 'noopener'),
    leave: () => history.back(),

    call(name, argument) {
      const values = Number.isNaN(argument) ? [] : [argument];
      [window, parent].some((root) => callIn(root, module.text(name), ...values));
    },
    offer(address, offered) {
      const name = module.text(address);
      window.kibbo[name] = () => void (offered && requests.push(name));
    },
    nextRequest: () => module.give(requests.shift()),
    setGameListId: (id) => void (window.kibbo._Qorta_function_gameList_id = module.text(id)),
    hasGameList: () => Boolean(hold),
    showGameList: () => callIn(hold, 'showGameList'),
  };
}
