// Expands <template>/<apply> and <for>, and notes on each element in which SVG files its drawings are looked for.
import { fail, required, words } from './xml.mjs';

const MAX_DEPTH = 40;
const FUNCTIONS = ['sin', 'cos', 'abs', 'min', 'max', 'round', 'floor'];

function parameter(node, values, name) {
  return values[name] ?? fail(node, `$${name} has no value`);
}

/** Arithmetic only: every word is a parameter or one of FUNCTIONS. */
function calculate(node, values, formula) {
  if (/^[a-z_]\w*$/i.test(formula)) return parameter(node, values, formula);
  const plain = formula.replace(/\$?([a-z_]\w*)/gi, (_, word) =>
    FUNCTIONS.includes(word) ? `Math.${word}` : `(${Number(parameter(node, values, word))})`,
  );
  try {
    const result = /^[\w\s.,+\-*/%()]*$/.test(plain) ? Function(`return ${plain}`)() : NaN;
    if (Number.isFinite(result)) return String(Number(result.toFixed(4)));
  } catch {
    // Bad syntax is reported like any other formula without a result.
  }
  return fail(node, `cannot work out \${${formula}}`);
}

function substitute(node, values, text) {
  return text.replace(/\$(?:\{([^}]*)\}|([a-z_]\w*))/gi, (_, formula, name) =>
    calculate(node, values, formula ?? name),
  );
}

function loopValues(text) {
  const [, first, last] = /^(-?\d+)\.\.(-?\d+)$/.exec(text) ?? [];
  if (first) return Array.from({ length: Math.max(0, last - first + 1) }, (_, i) => String(Number(first) + i));
  return text.includes('|') ? text.split('|').map((item) => item.trim()) : words(text);
}

function expandLoop(node, attrs, scope) {
  const lists = Object.entries(attrs).map(([name, text]) => [name, loopValues(text)]);
  if (!lists.length || lists.some(([, list]) => list.length !== lists[0][1].length))
    fail(node, '<for> needs lists of one length');
  return lists[0][1].flatMap((_, i) => {
    const values = { ...scope.values, ...Object.fromEntries(lists.map(([name, list]) => [name, list[i]])) };
    return expandAll(node.children, { ...scope, values });
  });
}

function expandTemplate(node, { template: name, ...given }, scope) {
  const template =
    scope.templates.get(name) ?? fail(node, `there is no template "${name ?? required(node, 'template')}"`);
  if (scope.depth > MAX_DEPTH) fail(node, `the template "${name}" applies itself`);
  return expandAll(template.children, {
    templates: scope.templates,
    values: { ...template.attrs, name: undefined, ...given },
    homes: [...words(given.svg), template.home, ...scope.homes],
    callerHomes: [...words(given.svg), ...(scope.callerHomes ?? []), ...scope.homes],
    slot: expandAll(node.children, scope),
    depth: scope.depth + 1,
  });
}

function expand(node, scope) {
  if (node.tag === 'slot') return scope.slot ?? fail(node, '<slot> belongs in a template');
  const filled = (text) => (text.includes('$') ? substitute(node, scope.values, text) : text);
  const given = Object.entries(node.attrs).map(([name, text]) => [name, filled(text)]);
  // An attribute whose parameter is empty counts as left out.
  const attrs = Object.fromEntries(given.filter(([name, text]) => text || !node.attrs[name]));
  if (node.tag === 'for') return expandLoop(node, attrs, scope);
  if (node.tag === 'apply') return expandTemplate(node, Object.fromEntries(given), scope);
  const inner = attrs.svg ? { ...scope, homes: [attrs.svg, ...scope.homes] } : scope;
  // A drawing that a caller names is the caller's, even if the template's file has one of that id.
  const homes = node.attrs.art?.includes('$') ? [...(scope.callerHomes ?? []), ...inner.homes] : inner.homes;
  const text = filled(node.content.filter((item) => typeof item === 'string').join('')).trim();
  return [
    { tag: node.tag, attrs, children: expandAll(node.children, inner), text, homes, file: node.file, line: node.line },
  ];
}

const expandAll = (nodes, scope) => nodes.flatMap((node) => expand(node, scope));

/** What a top-level element stands for. `home` is the base name of its file's SVG. */
export function expandDeclaration(node, home, templates) {
  return expand(node, { templates, values: {}, homes: [home], depth: 0 });
}
