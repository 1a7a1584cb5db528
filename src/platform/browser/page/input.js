// Hands the window's pointer, keys and focus to the game, and keeps the browser's own gestures out of its way.

/** The codes of engine/display/input_events.h. Tab is left to the browser, so that the game is no trap. */
const NAMED_KEYS = {
  Backspace: 8,
  Enter: 13,
  Escape: 27,
  Space: 32,
  End: 35,
  Home: 36,
  ArrowLeft: 37,
  ArrowUp: 38,
  ArrowRight: 39,
  ArrowDown: 40,
  Delete: 46,
  NumpadEnter: 108,
};

function keyCodeOf({ key, code }) {
  if (/^[a-z0-9]$/i.test(key)) return key.toUpperCase().charCodeAt(0);
  // On a keyboard of another alphabet a letter is known by its place.
  return /^Key[A-Z]$/.test(code) ? code.charCodeAt(3) : NAMED_KEYS[code];
}

/**
 * `game` has the functions of ../main.cpp. The game is active while the page has the focus and shows, and in the phone
 * layout only while the phone lies on its side: held upright, it asks to be turned.
 */
export function connectInput(game, speaker, isPhone) {
  const upright = matchMedia('(orientation: portrait)');
  const isUpright = () => isPhone && upright.matches;
  const setActive = (active) => game.setActive(active && !isUpright() && !document.hidden);
  const turn = () => {
    document.getElementById('turn').hidden = !isUpright();
    setActive(true);
  };
  upright.addEventListener('change', turn);

  const on = (type, handler) => addEventListener(type, handler, { passive: false });
  const onPointer = (type, handler) =>
    on(type, (event) => {
      if (!event.isPrimary || isUpright()) return;
      const { clientX, clientY, pointerType } = event;
      handler(event, [clientX * devicePixelRatio, clientY * devicePixelRatio], pointerType === 'touch');
    });

  onPointer('pointermove', (event, point, isFinger) => game.pointerMove(...point, isFinger));
  onPointer('pointerdown', (event, point) => {
    if (event.button !== 0 || event.target.closest('#failure')) return;
    // A finger's press counts for sound only when it ends.
    if (event.pointerType === 'mouse') speaker.wake();
    window.focus();
    setActive(true);
    document.body.setPointerCapture(event.pointerId);
    game.pointerDown(...point);
  });
  onPointer('pointerup', (event, point, isFinger) => {
    speaker.wake();
    game.pointerUp(...point, isFinger);
  });
  // Let go outside the window, so that nothing is clicked.
  onPointer('pointercancel', () => game.pointerUp(-1, -1, true));
  document.documentElement.addEventListener('mouseleave', () => game.pointerLeave());

  const onKey = (event) => {
    const code = keyCodeOf(event);
    if (!code || event.metaKey || event.altKey) return;
    if (!event.ctrlKey) event.preventDefault();
    if (!event.repeat) game.key(code, event.ctrlKey, event.shiftKey, event.type === 'keydown');
  };
  on('keydown', onKey);
  on('keyup', onKey);

  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'dblclick', 'gesturestart', 'touchmove', 'wheel']) {
    on(type, (event) => event.preventDefault());
  }

  on('focus', () => setActive(true));
  on('blur', () => game.setActive(false));
  document.addEventListener('visibilitychange', () => {
    setActive(true);
    speaker.setHidden(document.hidden);
  });
  if (isUpright()) turn();
}
