/** A fault in a source file. The build prints it as "file:line: reason", without a stack. */
export class AssetError extends Error {
  constructor(file, line, reason) {
    super(`${file}:${line}: ${reason}`);
    Object.assign(this, { file, line, reason });
  }
}

/** Reports several faults at once, so that one run shows all there is to mend. */
export function throwAll(errors) {
  if (errors.length) throw new AggregateError(errors);
}

/** The lines to show for whatever a build step threw. */
export function describe(error) {
  if (error instanceof AggregateError) return [...new Set(error.errors.flatMap(describe))];
  return [error instanceof AssetError ? error.message : error.stack];
}
