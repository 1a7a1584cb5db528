import { once } from 'node:events';
import os from 'node:os';
import { Worker } from 'node:worker_threads';

/** Threads that each answer one message at a time. None starts until there is work for it. */
export class WorkerPool {
  #script;
  #waiting = [];
  #running = [];
  #free = Number(process.env.CMAKE_BUILD_PARALLEL_LEVEL) || Math.min(os.cpus().length || 1, 8);

  constructor(script) {
    this.#script = script;
  }

  ask(message) {
    return new Promise((resolve, reject) => {
      this.#waiting.push({ message, resolve, reject });
      if (this.#free > 0) this.#running.push(this.#work());
    });
  }

  /** Waits for every thread to end. */
  close() {
    return Promise.all(this.#running);
  }

  async #work() {
    this.#free--;
    let worker = null;
    for (let job; (job = this.#waiting.shift()); ) {
      worker ??= new Worker(this.#script);
      worker.postMessage(job.message);
      try {
        job.resolve((await once(worker, 'message'))[0]);
      } catch (error) {
        job.reject(error);
        worker = null; // An uncaught error has ended that thread.
      }
    }
    this.#free++;
    await worker?.terminate();
  }
}
